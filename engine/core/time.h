#pragma once

#include <cstdint>

namespace Engine {

// Game time is scaled by the time scale; real time is not. Totals are doubles so that long runs keep
// millisecond precision.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02F;
  static constexpr float kMaxRealDelta = 1.0F / 3.0F;

  float DeltaTime() const { return m_InFixedStep ? kFixedDelta : m_DeltaTime; }
  float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
  double GameTime() const { return m_InFixedStep ? m_FixedTime : m_GameTime; }
  double RealTime() const { return m_RealTime; }
  double FixedTime() const { return m_FixedTime; }
  float FixedDeltaTime() const { return kFixedDelta; }
  float TimeScale() const { return m_TimeScale; }
  void SetTimeScale(float _scale) { m_TimeScale = _scale < 0.0F ? 0.0F : _scale; }
  std::uint64_t FrameCount() const { return m_FrameCount; }
  bool InFixedStep() const { return m_InFixedStep; }

 private:
  friend class World;

  float m_DeltaTime = 0.0F;
  float m_UnscaledDeltaTime = 0.0F;
  double m_GameTime = 0.0;
  double m_RealTime = 0.0;
  double m_FixedTime = 0.0;
  double m_FixedAccumulator = 0.0;
  float m_TimeScale = 1.0F;
  std::uint64_t m_FrameCount = 0;
  bool m_InFixedStep = false;
};

}  // namespace Engine
