#pragma once

#include <cstdint>

#include "engine/feedback/feedback_sequence.h"
#include "engine/input/finger.h"
#include "game/core/singleton_component.h"

namespace Zarvo::Game {

// Tap to speed up: while the gear board is played, each tap raises the global time scale for a
// short real time; the speed and auto-click boosts multiply it. It owns the time scale.
class TapTapController : public Core::Utilities::SingletonComponent<TapTapController> {
 public:
  float m_BaseSpeed = 1.0F;
  Engine::Ref<Engine::FeedbackSequence> m_TapFeedbacks;
  float m_CurrentSpeed = 1.0F;
  float m_CurrentTapSpeed = 1.0F;
  float m_BoosterSpeedMultiplier = 1.0F;
  float m_BoosterAutoClickMultiplier = 1.0F;
  float m_Duration = 0.0F;     // real seconds of tap speed left
  float m_LastTapTime = 0.0F;  // game time of the last tap feedback

  // The remote parameters of the same names.
  float TapSpeedDuration() const;
  void SetTapSpeedDuration(float _value);
  float TapSpeedMultiplier() const;
  void SetTapSpeedMultiplier(float _value);

  // The touch-gesture handlers, connected while the controller is enabled.
  void OnFingerTap(const Engine::Finger& _finger);
  void OnFingerUp(const Engine::Finger& /*_finger*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  std::uint64_t m_TapId = 0;
  std::uint64_t m_UpId = 0;
};

}  // namespace Zarvo::Game
