/*
 * Declares a step that switches an object's active state, with separate choices for play, stop and
 * reset; by default only a play changes anything.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_step.h"

namespace Engine {

// Activates or deactivates an object. Played reversed, it does the opposite.
class FeedbackSetActive final : public FeedbackStep {
 public:
  // Toggle flips whatever state it finds, so its result depends on earlier changes.
  enum class State { Unchanged, Active, Inactive, Toggle };

  FeedbackSetActive() { m_Label = "Set Active"; }

  Ref<SceneObject> m_TargetObject;
  State m_StateOnPlay = State::Active;
  State m_StateOnStop = State::Unchanged;
  State m_StateOnReset = State::Unchanged;

 protected:
  void OnPlay(const glm::vec3& _position, float _intensity) override;
  void OnStop(const glm::vec3& _position, float _intensity) override;
  void OnReset() override;

 private:
  void Apply(State _state, bool _reversed);
};

}  // namespace Engine
