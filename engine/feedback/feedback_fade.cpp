/*
 * Drives one alpha value through a tween. The alpha read at initialisation is what a reset
 * restores and, with m_FromCurrent, what a reversed play returns to. The step keeps a handle to
 * its latest tween and kills it before starting another.
 */
#include "engine/feedback/feedback_fade.h"

#include "engine/tween/tween_service.h"

namespace Engine {

void FeedbackFade::OnInitialization(SceneObject& /*_owner*/) {
  if (HasTarget()) m_InitialAlpha = m_Target.m_Get();
}

void FeedbackFade::OnPlay(const glm::vec3& /*_position*/, float /*_intensity*/) {
  if (!HasTarget()) return;
  if (Tween* running = m_Tween.Get()) running->Kill();
  const bool reversed = IsReversed();
  // With from 0.2, to 1 and m_FromCurrent false, a normal play runs 0.2 to 1, a reversed one 1 to
  // 0.2.
  const float to = reversed ? (m_FromCurrent ? m_InitialAlpha : m_FromAlpha) : m_ToAlpha;
  auto& tween = TweenService::Of(GetWorld()).To(m_Target, to, ApplyTimeMultiplier(m_Settings.m_Duration));
  if (!m_FromCurrent && !reversed) tween.From(m_FromAlpha);
  if (!m_FromCurrent && reversed) tween.From(m_ToAlpha);
  m_Settings.ApplyTo(tween);
  m_Tween = &tween;
}

void FeedbackFade::OnStop(const glm::vec3& /*_position*/, float /*_intensity*/) {
  if (Tween* running = m_Tween.Get()) running->Kill();
}

void FeedbackFade::OnReset() {
  if (!m_Active) return;
  if (Tween* running = m_Tween.Get()) running->Kill();
  if (HasTarget() && m_Target.m_Set) m_Target.m_Set(m_InitialAlpha);
}

}  // namespace Engine
