/*
 * Shows the play prompt between the start and end events of the wait, and turns a press into the
 * flag that the waiting action carries.
 */
#include "game/ui/tap_to_play_screen.h"

#include "game/core/game_events.h"
#include "game/core/level_loop_state_db.h"
#include "game/flow/actions/action_wait_tap_to_play.h"
#include "game/ui/settings_bar.h"

namespace Zarvo::UI {

TapToPlayScreen::TapToPlayScreen() {
  ShowOn(Events::WaitTapToPlayStart);
  HideOn(Events::WaitTapToPlayEnd);
}

void TapToPlayScreen::OnClickPlayBtn() {
  SettingsBar::Report("btn_taptoplay_tapped");
  const auto* states = LevelLoop::LevelLoopStateDB::Instance();
  const Core::LevelLoop::State* state =
      states != nullptr ? states->GetItem(std::string(Events::States::WaitTapToPlay)) : nullptr;
  if (state == nullptr) return;
  // A state with another kind of action, or with none, gives null here and the press is only
  // reported.
  if (auto* wait = dynamic_cast<LevelLoop::ActionWaitTapToPlay*>(state->m_Action.get()))
    wait->m_IsTapToPlayPassed = true;
}

}  // namespace Zarvo::UI
