#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/record_fields.h"
#include "engine/core/routine.h"

namespace Engine {

class FeedbackSequence;
class SceneObject;

// One effect of a feedback sequence: a move, a fade, a sound, a wait... The sequence drives it
// through four calls (initialise with an owner, play at a position with an intensity, stop,
// reset); a kind of step overrides the matching hooks.
//
// A step plays only while it is active and either enabled or hosted by a sequence that plays
// itself when enabled (that sequence may play before the step's own enable hook has run).
class FeedbackStep : public Component {
 public:
  struct Timing {
    float m_InitialDelay = 0.0F;      // game seconds between the play call and the effect
    bool m_ConstantIntensity = false;  // play every effect at intensity 1
    ENGINE_FIELDS(m_InitialDelay, m_ConstantIntensity)
  };

  bool m_Active = true;
  std::string m_Label;
  Timing m_Timing;

  void Initialization(SceneObject& _owner);
  void Play(const glm::vec3& _position, float _intensity = 1.0F);
  void Stop(const glm::vec3& _position, float _intensity = 1.0F);
  void Reset();

  // Seconds the effect lasts once it has started (after the initial delay).
  virtual float FeedbackDuration() const { return 0.0F; }
  // True for a step that holds back the steps after it for its duration (a wait).
  virtual bool HoldsSequence() const { return false; }

  bool IsInitialized() const { return m_Initialized; }
  SceneObject* GetOwner() const { return m_Owner.Get(); }
  FeedbackSequence* GetHost() const;

  // Linear map of _x from [_fromA, _fromB] to [_toA, _toB]; an empty source range gives _toA.
  static float Remap(float _x, float _fromA, float _fromB, float _toA, float _toB);

 protected:
  virtual void OnInitialization(SceneObject& /*_owner*/) {}
  virtual void OnPlay(const glm::vec3& _position, float _intensity) = 0;
  virtual void OnStop(const glm::vec3& /*_position*/, float /*_intensity*/) {}
  virtual void OnReset() {}

  // Reversed when the host sequence plays in reverse.
  bool IsReversed() const;
  // The game-time step of this frame, by which the steps advance their own animations.
  float GetFeedbackFrameTime() const;
  // Where a finished animation stands: 1 played normally, 0 reversed.
  float FinalNormalizedTime() const { return IsReversed() ? 0.0F : 1.0F; }
  float ApplyTimeMultiplier(float _duration) const;
  bool HostPlaysOnEnable() const;
  float EffectiveIntensity(float _intensity) const { return m_Timing.m_ConstantIntensity ? 1.0F : _intensity; }

 private:
  friend class FeedbackSequence;

  Routine PlayAfterDelay(glm::vec3 _position, float _intensity, std::uint64_t _stops);

  Ref<SceneObject> m_Owner;
  Ref<FeedbackSequence> m_Host;
  std::uint64_t m_Stops = 0;  // a delayed play made before the latest stop does not happen
  bool m_Initialized = false;
};

}  // namespace Engine
