#include "game/ui/level_bar.h"

#include <string>

#include "game/flow/game_manager.h"

namespace Zarvo::UI {

void LevelBar::OnCreate() {
  if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Initialization();
}

void LevelBar::OnEnable() {
  if (Engine::UI::Text* text = m_LevelText.Get())
    text->SetText("Level " + std::to_string(Managers::GameManager::m_CurrentLevelIndex() + 1));
}

void LevelBar::OnDisable() {
  if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Reset();
}

}  // namespace Zarvo::UI
