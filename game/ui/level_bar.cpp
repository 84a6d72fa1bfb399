/*
 * Writes the saved level's number into a label on enabling and whenever the saved index differs
 * from the one last written.
 */
#include "game/ui/level_bar.h"

#include <string>

#include "game/core/next_index.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

void LevelBar::OnCreate() {
  if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Initialization();
}

void LevelBar::OnEnable() { Write(); }

void LevelBar::OnUpdate() {
  if (Managers::GameManager::SavedLevelIndex() != m_ShownIndex) Write();
}

void LevelBar::Write() {
  // Remembered even when there is no label, so OnUpdate does not try again on each update.
  m_ShownIndex = Managers::GameManager::SavedLevelIndex();
  if (Engine::UI::Text* text = m_LevelText.Get()) text->SetText("Level " + std::to_string(Core::NextIndex(m_ShownIndex)));
}

void LevelBar::OnDisable() {
  if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Reset();
}

}  // namespace Zarvo::UI
