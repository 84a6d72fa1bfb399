#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/physics/layer_mask.h"
#include "game/data/incremental_value.h"

namespace Zarvo::Game {

// The motor of a map: a wheel spinning at the remote base speed plus the speed upgrade, whose
// ball casts contact rays every physics step and sets off the gear it touches.
class Starter : public Engine::Component {
 public:
  float m_BaseSpeed = 100.0F;  // degrees per second of game time; replaced by the remote value
  float m_RayDistance = 0.2F;
  Engine::Ref<Engine::SceneObject> m_RotateObj;
  Engine::Ref<Engine::SceneObject> m_Ball;
  Engine::Ref<Engine::FeedbackSequence> m_TurnedFeedbacks;
  float m_CurrentSpeed = 100.0F;
  // Despite the name: the real-time seconds of one revolution.
  float m_TurnedPerSecond = 3.6F;
  float m_LastHitTime = 0.0F;  // real time of the last contact feedback

  void CheckRay();
  void OnPropertyUpgraded(const std::string& _id, IncrementalIdle::IncrementalValue _value);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  void UpdateRevolutionLength();

  Engine::LayerMask m_BallLayers;  // the "GearBall" layer, found when enabled
  std::uint64_t m_UpgradeSubscription = 0;
};

}  // namespace Zarvo::Game
