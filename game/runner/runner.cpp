/*
 * Drives the runner's character from play events, upward swipes and keys. Starting and stopping
 * pass through StartMove and StopMove, which switch the movement system and then trigger the
 * matching animation, while jumps and flights are handed to their own systems. The state given to
 * the last stop is kept, so that GroundState can answer with it for as long as the runner stands
 * still.
 */
#include "game/runner/runner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/camera/camera_system.h"
#include "engine/input/gesture_input.h"
#include "engine/input/keyboard_input.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/runner/base_movement_system.h"
#include "game/runner/fly_system.h"
#include "game/runner/jump_system.h"
#include "game/runner/speed_system.h"

namespace Zarvo::RunnerGenerator {

namespace {

// Indexed by the numeric value of AnimationState, so the order must match the enum. The names are
// also the animator's triggers.
constexpr std::array<std::string_view, 9> kStateNames = {"Idle",    "Walking", "Running", "Death", "Jumping",
                                                         "Flying",  "Falling", "Landing", "Dance"};

}  // namespace

std::string_view Runner::StateName(AnimationState _state) {
  const auto index = static_cast<std::size_t>(_state);
  // The cast to an unsigned type turns a negative value into a huge index, so out-of-range states
  // on both sides fall back to "Idle".
  return index < kStateNames.size() ? kStateNames[index] : std::string_view("Idle");
}

bool Runner::IsAirborne(AnimationState _state) {
  return _state == AnimationState::Jumping || _state == AnimationState::Flying || _state == AnimationState::Falling ||
         _state == AnimationState::Landing;
}

void Runner::OnEnable() {
  m_SwipeConnection = Engine::GestureInput::Of(GetWorld()).FingersMoved().Connect(
      this, [this](const std::vector<Engine::Finger>& _fingers) { OnFingersMoved(_fingers); });
  // Without a bus the runner never starts on its own; it is driven by hand then.
  if (!Managers::EventManager::Exists()) return;
  Managers::EventManager::StartListening(Events::PlayStart, Managers::EventListener::Of(this, &Runner::OnPlayStart));
  Managers::EventManager::StartListening(Events::PlayEnd, Managers::EventListener::Of(this, &Runner::OnPlayEnd));
  m_Listening = true;
}

void Runner::OnDisable() {
  Engine::GestureInput::Of(GetWorld()).FingersMoved().Disconnect(m_SwipeConnection);
  m_SwipeConnection = 0;
  // Set only when OnEnable found a bus, so a runner enabled without one has nothing to
  // unsubscribe.
  if (!m_Listening) return;
  m_Listening = false;
  if (!Managers::EventManager::Exists()) return;
  Managers::EventManager::StopListening(Events::PlayStart, Managers::EventListener::Of(this, &Runner::OnPlayStart));
  Managers::EventManager::StopListening(Events::PlayEnd, Managers::EventListener::Of(this, &Runner::OnPlayEnd));
}

void Runner::OnPlayStart(const Managers::EventPayload& /*_payload*/) { StartMove(); }
void Runner::OnPlayEnd(const Managers::EventPayload& /*_payload*/) { StopIdle(); }

void Runner::OnFingersMoved(const std::vector<Engine::Finger>& _fingers) {
  if (_fingers.empty() || !IsMoving()) return;
  const Engine::Finger& finger = _fingers.front();
  // The start time serves as the touch's identity: once it has caused a jump, further movement of
  // the same finger is ignored until a new touch begins.
  if (finger.m_StartTime == m_LastSwipeStart || finger.m_Age > kSwipeSeconds) return;
  const float height = Engine::GestureInput::Of(GetWorld()).ScreenSize().y;
  if (height <= 0.0F) return;
  // Scaled by height on both axes, so the direction of the swipe is kept. On a window twice the
  // reference height, 240 pixels count as 120.
  const glm::vec2 moved =
      (finger.m_ScreenPosition - finger.m_StartScreenPosition) * (Engine::CameraSystem::kDefaultScreenSize.y / height);
  // The rise must be at least twice the sideways travel, which keeps steering drags from jumping:
  // 50 across and 130 up passes, 70 across and 130 up does not.
  if (moved.y < kSwipeUpPixels || moved.y < 2.0F * std::abs(moved.x)) return;
  m_LastSwipeStart = finger.m_StartTime;
  if (auto* jump = m_JumpSystem.Get()) jump->Jump();
}

void Runner::OnUpdate() {
  // Development keys: jump, fly, land.
  const Engine::KeyboardInput& keys = Engine::KeyboardInput::Of(GetWorld());
  if (keys.GetKeyDown("A"))
    if (auto* jump = m_JumpSystem.Get()) jump->Jump();
  if (keys.GetKeyDown("W"))
    if (auto* fly = m_FlySystem.Get()) fly->Fly();
  if (keys.GetKeyDown("S"))
    if (auto* fly = m_FlySystem.Get()) fly->Land();
}

void Runner::StartMove() {
  if (auto* movement = m_MovementSystem.Get()) movement->StartMove();
  ChangeAnimation(AnimationState::Running);
}

void Runner::StopMove(AnimationState _animationState) {
  // A speed change under way would otherwise bring the speed back after its wait.
  if (auto* speed = m_SpeedSystem.Get()) speed->StopChange();
  if (auto* movement = m_MovementSystem.Get()) movement->StopMove();
  // Stored for GroundState, so that a height routine ending after the stop returns to death or
  // dance instead of running.
  m_StopState = _animationState;
  ChangeAnimation(_animationState);
}

void Runner::ChangeAnimation(AnimationState _state) {
  m_AnimState = _state;
  if (auto* animator = m_Animator.Get()) animator->SetTrigger(StateName(_state));
}

void Runner::UpdateSplineSettings() {
  auto* follower = m_SplineController.Get();
  if (follower == nullptr) return;
  follower->m_Offset.y = m_OffsetY;
  // The follower takes a share of the path, so m_OffsetZ is read as 0 to 1: 0.25 places the runner
  // a quarter along, and 3 ends up at 1.
  follower->SetPercent(std::clamp(static_cast<double>(m_OffsetZ), 0.0, 1.0));
}

bool Runner::IsMoving() const {
  const auto* movement = m_MovementSystem.Get();
  return movement != nullptr && movement->m_Active;
}

Runner::AnimationState Runner::GroundState(AnimationState _remembered) const {
  if (!IsMoving()) return m_StopState;
  // While moving, any remembered state other than walking becomes running, airborne ones included.
  return _remembered == AnimationState::Walking ? AnimationState::Walking : AnimationState::Running;
}

}  // namespace Zarvo::RunnerGenerator
