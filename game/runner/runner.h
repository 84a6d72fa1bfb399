#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/input/finger.h"
#include "engine/render/drawable.h"
#include "engine/spline/spline_follower.h"
#include "game/core/event_payload.h"

namespace Zarvo::RunnerGenerator {

class BaseMovementSystem;
class FlySystem;
class JumpSystem;
class SpeedSystem;

// The character of a runner level. Its follower carries the root along the path; the systems under
// it steer, speed up and lift two child nodes: the movement container (local x sideways, local y
// height, which points at the camera) and the rotation container (turned about its local y).
class Runner : public Engine::Component {
 public:
  enum class AnimationState { Idle = 0, Walking = 1, Running = 2, Death = 3, Jumping = 4, Flying = 5, Falling = 6,
                              Landing = 7, Dance = 8 };

  Engine::Ref<Engine::SplineFollower> m_SplineController;
  Engine::Ref<Engine::SceneObject> m_MovementContainer;
  Engine::Ref<Engine::SceneObject> m_RotationContainer;
  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<Engine::Ref<Engine::Drawable>> m_Renderers;
  Engine::Ref<BaseMovementSystem> m_MovementSystem;
  Engine::Ref<SpeedSystem> m_SpeedSystem;
  Engine::Ref<JumpSystem> m_JumpSystem;
  Engine::Ref<FlySystem> m_FlySystem;
  AnimationState m_AnimState = AnimationState::Idle;
  float m_OffsetY = 0.0F;
  float m_OffsetZ = 0.0F;

  static std::string_view StateName(AnimationState _state);
  static bool IsAirborne(AnimationState _state);

  virtual void StartMove();
  virtual void StopMove(AnimationState _animationState);
  void StopIdle() { StopMove(AnimationState::Idle); }
  void Die() { StopMove(AnimationState::Death); }
  void Win() { StopMove(AnimationState::Dance); }
  virtual void ChangeAnimation(AnimationState _state);
  void UpdateSplineSettings();
  bool IsMoving() const;
  // The state a height routine returns to on the ground: running (or walking, when it walked) while
  // the runner moves, else the state it was last stopped with (idle, death, dance), never an
  // airborne one.
  AnimationState GroundState(AnimationState _remembered) const;

  // A touch that moves up this far (in pixels of a screen of the reference height), mostly
  // upwards, within kSwipeSeconds of its start, jumps: the phone's jump. Once per touch.
  static constexpr float kSwipeUpPixels = 120.0F;
  static constexpr float kSwipeSeconds = 0.5F;
  void OnFingersMoved(const std::vector<Engine::Finger>& _fingers);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void OnPlayStart(const Managers::EventPayload& _payload);
  void OnPlayEnd(const Managers::EventPayload& _payload);
  bool m_Listening = false;
  AnimationState m_StopState = AnimationState::Idle;
  std::uint64_t m_SwipeConnection = 0;
  double m_LastSwipeStart = -1.0;  // start time of the touch that jumped last
};

}  // namespace Zarvo::RunnerGenerator
