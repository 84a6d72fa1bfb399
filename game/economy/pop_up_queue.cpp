/*
 * Opens waiting popups one at a time, when the player is not busy. A request goes to the back of
 * the list and is tried at once; after that the frame update retries, so one that cannot open yet
 * simply stays. The touch handlers and the frame update keep the time of the last touch and the
 * play time since the last closing, which the opening step checks. A request held by its own
 * conditions does not block those behind it.
 */
#include "game/economy/pop_up_queue.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "game/core/logger.h"
#include "game/economy/ads_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/drag_controller.h"
#include "game/gearboard/gear.h"
#include "game/services/rewarded_ads.h"

namespace Zarvo::UI {

namespace {

// In play on the gear board, with no ad on screen.
bool IsInPlay() {
  // A missing level or ads manager is no obstacle, but without a game manager nothing counts as
  // play.
  const Managers::GameManager* game = Managers::GameManager::Instance();
  const Managers::LevelManager* level = Managers::LevelManager::Instance();
  const Managers::AdsManager* ads = Managers::AdsManager::Instance();
  return game != nullptr && game->m_State == Managers::GameManager::State::Playing &&
         (level == nullptr || level->m_CurrentState == Managers::LevelManager::State::Clicker) &&
         (ads == nullptr || !ads->m_isAdShowing);
}

bool IsCarrying(Engine::World& _world) {
  for (const Game::DragController* drag : _world.FindAllOfType<Game::DragController>())
    if (drag->m_DraggingGear) return true;
  return false;
}

}  // namespace

PopUpQueue& PopUpQueue::Of(Engine::World& _world) {
  if (auto* queue = _world.GetService<PopUpQueue>()) return *queue;
  return _world.AddService<PopUpQueue>(_world);
}

PopUpQueue::PopUpQueue(Engine::World& _world) : m_World(&_world) {
  // Both services live as long as the world.
  auto& gestures = Engine::GestureInput::Of(_world);
  gestures.FingerDown().Connect(nullptr, [this](const Engine::Finger&) { m_LastTouch = Now(); });
  gestures.FingerUp().Connect(nullptr, [this](const Engine::Finger&) { m_LastTouch = Now(); });
}

double PopUpQueue::Now() const { return m_World->GetTime().RealTime(); }

void PopUpQueue::Ask(Request _request) {
  // An owner whose popup is already open may ask again, because its request left the list on
  // opening.
  if (!_request.m_Open || IsWaiting(_request.m_Owner)) return;
  m_Waiting.push_back(std::move(_request));
  // On a free board it opens at once, in the moment it was asked for.
  TryOpenNext();
}

void PopUpQueue::Withdraw(const void* _owner) {
  std::erase_if(m_Waiting, [&](const Request& _r) { return _r.m_Owner == _owner; });
}

bool PopUpQueue::IsWaiting(const void* _owner) const {
  return std::any_of(m_Waiting.begin(), m_Waiting.end(), [&](const Request& _r) { return _r.m_Owner == _owner; });
}

bool PopUpQueue::IsCurrentOpen() const { return m_CurrentIsOpen && m_CurrentIsOpen(); }

bool PopUpQueue::IsAnyOpen() const { return IsCurrentOpen(); }

bool PopUpQueue::IsBoardFree() const {
  Engine::World& world = *m_World;
  const Engine::GestureInput& gestures = Engine::GestureInput::Of(world);
  return IsInPlay() && gestures.GetFingers().empty() && !gestures.IsMouseHeld() && !IsCarrying(world) &&
         !(m_IsInterfaceBusy && m_IsInterfaceBusy(world));
}

// After a finger lifts at 10.0 the board is quiet from 10.5, provided it is still free then.
bool PopUpQueue::IsBoardQuiet() const { return IsBoardFree() && Now() - m_LastTouch >= kAfterTouchSeconds; }

void PopUpQueue::OnAfterUpdate(Engine::World& _world) {
  // A held mouse button is a touch until it is let go, even one the gestures no longer follow.
  if (Engine::GestureInput::Of(_world).IsMouseHeld()) m_LastTouch = Now();
  if (IsCurrentOpen()) return;
  // A callback that is set but answers false means the popup has just closed. Clearing it makes
  // the play time restart once; otherwise it would restart every frame and never reach the pause
  // needed.
  if (m_CurrentIsOpen) {
    m_CurrentIsOpen = nullptr;
    m_PlaySinceClosed = 0.0;
  }
  // Time out of play pauses the count without resetting it.
  if (IsInPlay()) m_PlaySinceClosed += _world.GetTime().UnscaledDeltaTime();
  TryOpenNext();
}

void PopUpQueue::TryOpenNext() {
  if (IsCurrentOpen() || m_Waiting.empty() || m_PlaySinceClosed < kBetweenSeconds || !IsBoardQuiet()) return;
  const double now = Now();
  const bool video = Managers::RewardedAds::CanShow(*m_World);
  const auto next = std::find_if(m_Waiting.begin(), m_Waiting.end(), [&](const Request& _r) {
    // With a video at hand only the earliest time matters. Without one, a request waiting for
    // video until 105 is held at 100 and may open at 105, while one that needs a video stays.
    return _r.m_NotBefore <= now && (video || (!_r.m_NeedsVideo && now >= _r.m_WaitForVideoUntil));
  });
  if (next == m_Waiting.end()) return;
  // Taken out of the list before it opens, so that its callback can ask or withdraw without
  // disturbing an iterator in use here.
  Request request = std::move(*next);
  m_Waiting.erase(next);
  m_CurrentIsOpen = request.m_IsOpen;
  Core::Logger::Log("PopUps", "Opened " + request.m_Name);
  request.m_Open();
}

}  // namespace Zarvo::UI
