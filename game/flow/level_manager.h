#pragma once

#include <cstdint>

#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "game/core/event_payload.h"
#include "game/core/singleton_component.h"
#include "game/flow/rival_board.h"

namespace Engine {
class CameraTargetGroup;
}
namespace Zarvo::Game {
class ColumnMultiplierController;
class GridController;
class GridController_ViewState;
}

namespace Zarvo::Managers {

// Owns the board state of the level scene: the idle gear board, the duel, or the view of a rival's
// board. Switches the map and duel controllers, announces every change, and applies the remote
// look settings when the level starts.
class LevelManager : public Core::Utilities::SingletonComponent<LevelManager> {
 public:
  enum class State : std::int32_t { Clicker = 0, Duel = 1, View = 2 };

  State m_StartState = State::Clicker;
  // The objects of the map controller and the duel controller, switched on and off by the state.
  Engine::Ref<Engine::SceneObject> m_MapControllerObject;
  Engine::Ref<Engine::SceneObject> m_DuelControllerObject;
  // The shape board's camera frames every unlocked crossing through this group.
  Engine::Ref<Engine::CameraTargetGroup> m_CameraTargetGroup;
  // The shape board of a level of that kind; empty on the other levels.
  Engine::Ref<Game::GridController> m_GridController;
  // The shape board's column multipliers, on the levels that have a shape board.
  Engine::Ref<Game::ColumnMultiplierController> m_ColumnMultiplierController;
  // The board a viewed rival's shapes are shown on; its object is active only in the view state.
  Engine::Ref<Game::GridController_ViewState> m_GridController_ViewState;
  // On a gear level, the active map's rival board; its object is active only in the view state.
  Engine::Ref<RivalBoard> m_RivalBoard;
  State m_CurrentState = State::Clicker;

  // Stores the state, switches the controllers and raises "ChangeState", also for the same state.
  void SetState(State _state);
  void StartClicker() { SetState(State::Clicker); }
  // The level's board state is the duel (false without a level manager).
  static bool InDuel();
  // Whether this level can show a rival's board: a shape board's view board, or the active gear
  // map's.
  static bool HasRivalView();
  // The active gear map's rival board; null on a level without one.
  static RivalBoard* GearRivalBoard();
  // The idle board is being played: the game is playing and the board is neither in a duel nor
  // showing a rival's.
  static bool IsBoardPlayed();
  // Switches to the duel and starts its match; nothing while a match runs or without a duel.
  void StartDuel();
  // After _delay seconds of game time (the next frame at the earliest), _cam gets priority 1 and
  // every other virtual camera of the loaded scenes 0; a camera not in the scenes leaves all at 0.
  static void SelectCamera(Engine::VirtualCamera* _cam, float _delay);

  // The background colour the level asked for ("#RRGGBB" of the remote parameter), if it parses.
  static bool ParseHtmlColor(const std::string& _text, float (&_rgb)[3]);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  // A rival's row of the rank panel was opened: the view board shows the rival's, worth the
  // board's total level plus the rival's income offset (cut to a whole number): on a shape board
  // the shapes' levels, on a gear board the gears'. Subscribed while the manager is enabled.
  void OnViewModeActive(const EventPayload& _payload);
};

}  // namespace Zarvo::Managers
