#include "game/ui/tutorial_screen.h"

#include "game/core/game_events.h"
#include "game/core/level_kind.h"
#include "game/data/player_data.h"
#include "game/flow/level_manager.h"

namespace Zarvo::UI {

TutorialScreen::TutorialScreen() { ShowOn(Events::PlayStart); }

void TutorialScreen::Show(const Managers::EventPayload& /*_payload*/) {
  // A revive resumes a duel: nothing of the board's tutorial belongs over the match.
  if (Managers::LevelManager::InDuel()) return;
  if (!Core::LevelKind::BoardHudShown()) return;  // it teaches the board; it waits for a board level
  const Data::PlayerData* data = Data::PlayerData::Instance();
  if (data != nullptr && !data->m_Data.m_isTutorialCompleted) Show();
}

}  // namespace Zarvo::UI
