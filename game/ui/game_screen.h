#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "game/core/event_payload.h"
#include "game/economy/base_boost_controller.h"
#include "game/ui/event_screen.h"
#include "game/ui/income_per_second.h"
#include "game/ui/property_btn.h"

namespace Zarvo::UI {

// The layer of play on the idle board: the upgrade buttons, the boosts, the duel button and, in
// debug mode only, the debug buttons.
class GameScreen : public EventScreen<GameScreen> {
 public:
  using EventScreen::Hide;
  using EventScreen::Show;

  Engine::Ref<BaseBoostController> m_BoostController;
  Engine::Ref<IncomePerSecond> m_IncomePerSecond;  // not used by the screen
  // Shown exactly in debug mode (the remote parameter), checked at every show.
  Engine::Ref<Engine::SceneObject> m_DebugButtons;
  // Shown only when the level has a duel controller to start.
  Engine::Ref<Engine::SceneObject> m_DuelButton;
  // What only a gear board uses (legend, boosts, duel button, tap reminder): shown at every show
  // when the level has the board, hidden over the other level kinds.
  std::vector<Engine::Ref<Engine::SceneObject>> m_BoardPieces;
  // The upgrade cards and the income rate, shown where LevelKind::UpgradesShown.
  std::vector<Engine::Ref<Engine::SceneObject>> m_UpgradePieces;
  // The upgrade cards: each shown where the level offers its property (LevelKind::UpgradeOffered).
  std::vector<Engine::Ref<PropertyBtn>> m_UpgradeCards;
  // The coins picked up in this level, shown where the level has no board (the runner).
  std::vector<Engine::Ref<Engine::SceneObject>> m_LevelCoinPieces;

  GameScreen();

  void Show() override;
  // Shows the screen and sets up the boost controller, also when already shown.
  void Show(const Managers::EventPayload& _payload) override;

  // Debug controls.
  void OnClickIncreaseCoin();
  void OnClickDecreaseCoin();
  void OnClickCompleteLevel();
  void OnClickFailLevel();
  void OnClickFinishLevel();
  void OnClickDuel();

 private:
  // The board's pieces as the loaded level's kind wants them; the HUD's shows before play too.
  void FitToLevel();
  void FitToLevel(const Managers::EventPayload& _payload);
};

}  // namespace Zarvo::UI
