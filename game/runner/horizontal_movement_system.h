#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/camera_system.h"
#include "engine/input/finger.h"
#include "game/runner/base_movement_system.h"

namespace Zarvo::RunnerGenerator {

// Steering: the finger's sideways movement sets a target x within limits, which the movement
// container approaches by a fraction of the distance every frame; the rotation container leans
// towards the side the finger moves to.
class HorizontalMovementSystem : public BaseMovementSystem {
 public:
  // The screen width the steering speed is tuned for: a drag moves the target by
  // m_HorizontalMoveSpeed × 0.01 per pixel of a screen this wide.
  static constexpr float kReferenceScreenWidth = Engine::CameraSystem::kDefaultScreenSize.x;

  float m_HorizontalMoveSpeed = 1.0F;
  float m_HorizontalSmoothing = 0.2F;
  glm::vec2 m_HorizontalLimits{-3.0F, 3.0F};
  bool m_RotateActive = true;
  float m_RotateSpeed = 10.0F;
  float m_MaxRotateAngle = 30.0F;  // degrees

  float HorizontalPos = 0.0F;
  float RotationY = 0.0F;

  virtual void OnGesture(const std::vector<Engine::Finger>& _fingers);
  virtual void OnFingerUp(const Engine::Finger& _finger);
  virtual void Move();
  virtual void Rotate();

  // The shortest signed angle in degrees from _from to _to, in -180 to 180.
  static float DeltaAngle(float _from, float _to);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  std::uint64_t m_GestureConnection = 0;
  std::uint64_t m_FingerUpConnection = 0;
};

}  // namespace Zarvo::RunnerGenerator
