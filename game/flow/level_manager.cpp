/*
 * Moves a level between its idle board, a duel and the view of a rival's board, and lets other
 * code ask which one is on. Every switch runs through SetState, which stores the state, then
 * toggles the scene objects, and raises ChangeState last, so a listener finds the switch finished.
 * The view is entered by the ViewModeActive event, the duel by StartDuel, and OnStart applies the
 * start state before the remote look settings. The static queries go through the singleton and
 * have a set answer for when there is none.
 */
#include "game/flow/level_manager.h"

#include <algorithm>
#include <cmath>

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "game/core/utilities.h"
#include "game/data/remote_variables.h"
#include "game/data/rival_rank.h"
#include "game/flow/duel_entry.h"
#include "game/flow/game_manager.h"
#include "game/flow/shape_level_board.h"

namespace Zarvo::Managers {

void LevelManager::SetState(State _state) {
  m_CurrentState = _state;
  Engine::SceneObject* map = m_MapControllerObject.Get();
  Engine::SceneObject* duel = m_DuelControllerObject.Get();
  // View matches neither branch, so the map and duel objects stay as they were: a rival viewed
  // from the idle board leaves the map active.
  if (_state == State::Duel) {
    if (map) map->SetActive(false);
    if (duel) duel->SetActive(true);
  } else if (_state == State::Clicker) {
    if (map) map->SetActive(true);
    if (duel) duel->SetActive(false);
  }
  // The view board pays while it is enabled: only while a rival is viewed.
  if (ShapeLevelBoard* view = m_GridController_ViewState.As<ShapeLevelBoard>().Get())
    view->GetObject().SetActive(_state == State::View);
  if (RivalBoard* view = m_RivalBoard.Get()) view->GetObject().SetActive(_state == State::View);
  EventManager::TriggerEvent(Events::ChangeState, MakePayload({{std::string(Events::Keys::StateKey), BoxEnum(_state)}}));
}

void LevelManager::OnEnable() {
  EventManager::StartListening(Events::ViewModeActive, EventListener::Of(this, &LevelManager::OnViewModeActive));
}

void LevelManager::OnDisable() {
  EventManager::StopListening(Events::ViewModeActive, EventListener::Of(this, &LevelManager::OnViewModeActive));
}

namespace {
// Toward zero; an offset that is not a number adds nothing.
int WholeOffset(float _offset) {
  constexpr float kLimit = 1.0e9F;
  // The clamp has to come before the cast, because converting a float outside the range of int is
  // undefined. 12.9 gives 12, -12.9 gives -12 and 5e9 gives 1000000000.
  return std::isfinite(_offset) ? static_cast<int>(std::clamp(_offset, -kLimit, kLimit)) : 0;
}
}  // namespace

void LevelManager::OnViewModeActive(const EventPayload& _payload) {
  const auto* rank = GetRecord<Data::RivalRank>(_payload, std::string(Events::Keys::Rank));
  if (rank == nullptr) return;
  const float offset = GetFloat(_payload, std::string(Events::Keys::IncomeOffset));
  const ShapeLevelBoard* board = m_GridController.As<ShapeLevelBoard>().Get();
  RivalBoard* gears = m_RivalBoard.Get();
  // The shape board is asked first and the gear board only without one; with neither, the level
  // counts as 0.
  const int level = board != nullptr ? board->GetTotalLevel() : gears != nullptr ? gears->GetPlayerTotalLevel() : 0;
  // Without a board to view the view shows the level as it is.
  SetState(State::View);
  // Filled only after SetState has activated the board's object. A total level of 40 with an
  // offset of -3.7 shows 40 + (-3) = 37.
  if (ShapeLevelBoard* view = m_GridController_ViewState.As<ShapeLevelBoard>().Get();
      view != nullptr && board != nullptr)
    view->ShowRival(level + WholeOffset(offset));
  else if (gears != nullptr)
    gears->Setup(level + WholeOffset(offset));
}

RivalBoard* LevelManager::GearRivalBoard() {
  const LevelManager* level = Instance();
  return level != nullptr ? level->m_RivalBoard.Get() : nullptr;
}

bool LevelManager::HasRivalView() {
  const LevelManager* level = Instance();
  if (level == nullptr) return false;
  // A shape level needs both boards, since OnViewModeActive measures the level on one and shows
  // the rival on the other; a gear level's rival board does both jobs.
  return (level->m_GridController.As<ShapeLevelBoard>().Get() != nullptr &&
          level->m_GridController_ViewState.As<ShapeLevelBoard>().Get() != nullptr) ||
         level->m_RivalBoard.Get() != nullptr;
}

bool LevelManager::InDuel() {
  const LevelManager* level = Instance();
  return level != nullptr && level->m_CurrentState == State::Duel;
}

bool LevelManager::IsBoardPlayed() {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr || game->m_State != GameManager::State::Playing) return false;
  const LevelManager* level = Instance();
  // Without a level manager the game state alone decides, so the board still counts as played
  // while the game is Playing.
  return level == nullptr || level->m_CurrentState == State::Clicker;
}

void LevelManager::StartDuel() {
  const Engine::SceneObject* object = m_DuelControllerObject.Get();
  DuelEntry* duel = object != nullptr ? object->GetComponent<DuelEntry>() : nullptr;
  // Checked before SetState, so a level without a duel keeps its current board instead of losing
  // its map.
  if (duel == nullptr) {
    Core::Logger::LogWarning("LevelManager", "This level has no duel to start");
    return;
  }
  // A second press while a match runs would start it over with fresh armies.
  if (duel->IsInMatch()) return;
  SetState(State::Duel);
  duel->DuelStart();
}

// Takes exactly '#' and six hex digits in either case. Each pair becomes one channel from 0 to 1:
// "#FF8000" gives 255 / 255 = 1, 128 / 255 = about 0.502, and 0. A bad digit in a later pair fails
// after earlier channels were written, so _rgb holds a colour only when the result is true.
bool LevelManager::ParseHtmlColor(const std::string& _text, float (&_rgb)[3]) {
  if (_text.size() != 7 || _text[0] != '#') return false;
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    for (int d = 0; d < 2; ++d) {
      const char c = _text[1 + static_cast<std::size_t>(i) * 2 + static_cast<std::size_t>(d)];
      int digit = -1;
      if (c >= '0' && c <= '9') digit = c - '0';
      if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    _rgb[i] = static_cast<float>(value) / 255.0F;
  }
  return true;
}

void LevelManager::SelectCamera(Engine::VirtualCamera* _cam, float _delay) {
  // The call runs later, so it captures a Ref instead of the raw pointer and looks up the world
  // and its cameras only then.
  Engine::Ref<Engine::VirtualCamera> chosen(_cam);
  Core::Utilities::Utilities::DelayedCall(_delay, [chosen] {
    Engine::World* world = Engine::World::Current();
    if (world == nullptr) return;
    for (Engine::VirtualCamera* cam : world->FindAllOfType<Engine::VirtualCamera>(true))
      cam->SetPriority(chosen.IsSet() && cam == chosen.Get() ? 1 : 0);
  });
}

void LevelManager::OnStart() {
  // Comes before the lookups below, so the start state is applied and announced even when the game
  // manager or the remote variables are missing.
  SetState(m_StartState);
  GameManager* game = GameManager::Instance();
  const auto* remote = Data::RemoteVariables::Instance();
  if (game == nullptr || remote == nullptr) return;
  float rgb[3];
  // The parameter is expected without its '#', which is added here. rgb starts uninitialised and
  // is read only after a successful parse.
  if (ParseHtmlColor("#" + remote->m_Parameters.m_BGColor, rgb)) {
    if (Engine::Camera* cam = game->m_MainCam.Get()) cam->SetBackgroundColor({rgb[0], rgb[1], rgb[2], 1.0F});
  } else {
    Core::Logger::LogWarning("LevelManager", "Background colour \"" + remote->m_Parameters.m_BGColor + "\" is not RRGGBB");
  }
  if (Engine::PostProcessVolume* volume = game->m_Volume.Get()) volume->SetEnabled(remote->m_Parameters.m_UsePostProcessing);
}

}  // namespace Zarvo::Managers
