/*
 * Carries each call from the sequence to the hook of the concrete step, adding the shared rules:
 * whether a play is allowed, late initialisation and the initial delay. Direction and duration
 * multiplier are read from the host on each use, and a step without a host plays forwards at its
 * own duration.
 */
#include "engine/feedback/feedback_step.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_sequence.h"

namespace Engine {

float FeedbackStep::Remap(float _x, float _fromA, float _fromB, float _toA, float _toB) {
  const float range = _fromB - _fromA;
  if (range == 0.0F) return _toA;
  // Remap(5, 0, 10, 0, 1) gives 0.5; _x is not clamped, so 20 gives 2.
  return _toA + (_x - _fromA) * (_toB - _toA) / range;
}

FeedbackSequence* FeedbackStep::GetHost() const { return m_Host.Get(); }

void FeedbackStep::Initialization(SceneObject& _owner) {
  m_Owner = &_owner;
  m_Initialized = true;
  OnInitialization(_owner);
}

void FeedbackStep::Play(const glm::vec3& _position, float _intensity) {
  if (!m_Active) return;
  if (!IsActiveAndEnabled() && !HostPlaysOnEnable()) return;
  if (!m_Initialized) Initialization(GetHost() != nullptr ? GetHost()->GetObject() : GetObject());
  if (m_Timing.m_InitialDelay > 0.0F) {
    // The stop count of this moment travels with the routine; a Stop during the wait raises
    // m_Stops, the two no longer match, and the effect is dropped.
    StartRoutine(PlayAfterDelay(_position, _intensity, m_Stops));
    return;
  }
  OnPlay(_position, _intensity);
}

Routine FeedbackStep::PlayAfterDelay(glm::vec3 _position, float _intensity, std::uint64_t _stops) {
  co_await WaitSeconds{m_Timing.m_InitialDelay};
  if (_stops == m_Stops && m_Active) OnPlay(_position, _intensity);
}

void FeedbackStep::Stop(const glm::vec3& _position, float _intensity) {
  ++m_Stops;
  OnStop(_position, _intensity);
}

void FeedbackStep::Reset() { OnReset(); }

bool FeedbackStep::IsReversed() const {
  const FeedbackSequence* host = GetHost();
  return host != nullptr && host->m_Direction == FeedbackSequence::Direction::Reversed;
}

float FeedbackStep::GetFeedbackFrameTime() const { return GetWorld().GetTime().DeltaTime(); }

float FeedbackStep::ApplyTimeMultiplier(float _duration) const {
  const FeedbackSequence* host = GetHost();
  return host != nullptr ? _duration * host->m_DurationMultiplier : _duration;
}

bool FeedbackStep::HostPlaysOnEnable() const {
  const FeedbackSequence* host = GetHost();
  return host != nullptr && host->m_PlayOnEnable;
}

}  // namespace Engine
