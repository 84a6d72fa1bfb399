#pragma once

#include "engine/feedback/feedback_step.h"
#include "engine/feedback/feedback_tween_settings.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_property.h"

namespace Engine {

// Fades an interface element or group: any component with GetAlpha/SetAlpha, or with
// GetColor/SetColor (its alpha channel). Played reversed, it fades back to the start alpha.
class FeedbackFade final : public FeedbackStep {
 public:
  FeedbackFade() { m_Label = "Fade"; }

  template <class C>
  void SetTarget(C& _target) {
    m_Target = AlphaOf(_target);
  }

  FeedbackTweenSettings m_Settings;
  float m_FromAlpha = 0.0F;
  float m_ToAlpha = 1.0F;
  bool m_FromCurrent = true;  // start from the alpha the target has, not m_FromAlpha

  float FeedbackDuration() const override { return ApplyTimeMultiplier(m_Settings.m_Duration); }

 protected:
  void OnInitialization(SceneObject& _owner) override;
  void OnPlay(const glm::vec3& _position, float _intensity) override;
  void OnStop(const glm::vec3& _position, float _intensity) override;
  void OnReset() override;

 private:
  bool HasTarget() const { return m_Target.m_Get && ObjectRegistry::Resolve(m_Target.m_Owner) != nullptr; }

  TweenProperty<float> m_Target;
  Ref<Tween> m_Tween;
  float m_InitialAlpha = 1.0F;
};

}  // namespace Engine
