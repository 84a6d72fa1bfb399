#pragma once

#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_step.h"
#include "engine/feedback/feedback_tween_settings.h"
#include "engine/tween/transform_tween.h"

namespace Engine {

// Tweens a transform: a move, a turn (to angles or by degrees) or a scale, on the target or, if
// none is set, on the sequence's object. Played reversed, it goes back to where it started (a turn
// by degrees turns back by them).
class FeedbackTransformTween final : public FeedbackStep {
 public:
  FeedbackTransformTween() { m_Label = "Transform Tween"; }

  Ref<SceneObject> m_Target;
  TransformTween::Kind m_Kind = TransformTween::Kind::LocalScale;
  glm::vec3 m_To{1.0F};
  glm::vec3 m_From{0.0F};
  bool m_FromCurrent = true;  // start from the value the target has, not m_From
  FeedbackTweenSettings m_Settings;

  float FeedbackDuration() const override { return ApplyTimeMultiplier(m_Settings.m_Duration); }

 protected:
  void OnInitialization(SceneObject& _owner) override;
  void OnPlay(const glm::vec3& _position, float _intensity) override;
  void OnStop(const glm::vec3& _position, float _intensity) override;
  void OnReset() override;

 private:
  SceneObject* Target() const;
  // The target's value of the animated kind: position, Euler angles or scale.
  glm::vec3 Read(const SceneObject& _target) const;

  Ref<Tween> m_Tween;
  glm::vec3 m_InitialLocalPosition{0.0F};
  glm::quat m_InitialLocalRotation{1.0F, 0.0F, 0.0F, 0.0F};
  glm::vec3 m_InitialLocalScale{1.0F};
  glm::vec3 m_InitialValue{0.0F};
};

}  // namespace Engine
