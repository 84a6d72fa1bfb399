/*
 * Animates one aspect of a transform, chosen by m_Kind, through a tween. Initialisation records
 * the starting transform, which a reset restores and a reversed play may head for, so it has to
 * run before the first tween moves the target. A new play, a stop or a reset of an active step
 * kills the tween still running.
 */
#include "engine/feedback/feedback_transform_tween.h"

#include "engine/tween/tween_service.h"

namespace Engine {

SceneObject* FeedbackTransformTween::Target() const {
  if (m_Target.IsSet()) return m_Target.Get();
  return GetOwner();
}

glm::vec3 FeedbackTransformTween::Read(const SceneObject& _target) const {
  const Transform& t = _target.GetTransform();
  switch (m_Kind) {
    case TransformTween::Kind::LocalMove: return t.GetLocalPosition();
    case TransformTween::Kind::Move: return t.GetPosition();
    case TransformTween::Kind::LocalRotate: return t.GetLocalEulerAngles();
    // A turn by degrees is relative, so it has no absolute value to return to.
    case TransformTween::Kind::LocalRotateBy: return glm::vec3(0.0F);
    case TransformTween::Kind::LocalScale: return t.GetLocalScale();
  }
  return glm::vec3(0.0F);
}

void FeedbackTransformTween::OnInitialization(SceneObject& /*_owner*/) {
  const SceneObject* target = Target();
  if (target == nullptr) return;
  const Transform& t = target->GetTransform();
  m_InitialLocalPosition = t.GetLocalPosition();
  m_InitialLocalRotation = t.GetLocalRotation();
  m_InitialLocalScale = t.GetLocalScale();
  m_InitialValue = Read(*target);
}

void FeedbackTransformTween::OnPlay(const glm::vec3& /*_position*/, float /*_intensity*/) {
  SceneObject* target = Target();
  if (target == nullptr) return;
  if (Tween* running = m_Tween.Get()) running->Kill();
  const bool reversed = IsReversed();
  glm::vec3 to = m_To;
  // A turn by 90 degrees reverses as a turn by -90, while a scale from 1 to 2 reverses by heading
  // for 1.
  if (reversed) to = m_Kind == TransformTween::Kind::LocalRotateBy ? -m_To : (m_FromCurrent ? m_InitialValue : m_From);
  auto& tween = TweenService::Of(GetWorld()).TweenTransform(*target, m_Kind, to, ApplyTimeMultiplier(m_Settings.m_Duration));
  if (!m_FromCurrent && m_Kind != TransformTween::Kind::LocalRotateBy) tween.From(reversed ? m_To : m_From);
  m_Settings.ApplyTo(tween);
  m_Tween = &tween;
}

void FeedbackTransformTween::OnStop(const glm::vec3& /*_position*/, float /*_intensity*/) {
  if (Tween* running = m_Tween.Get()) running->Kill();
}

void FeedbackTransformTween::OnReset() {
  if (!m_Active) return;
  if (Tween* running = m_Tween.Get()) running->Kill();
  SceneObject* target = Target();
  if (target == nullptr) return;
  Transform& t = target->GetTransform();
  // All three parts are restored whatever m_Kind is, so changes made to the others since
  // initialisation are undone as well.
  t.SetLocalPosition(m_InitialLocalPosition);
  t.SetLocalRotation(m_InitialLocalRotation);
  t.SetLocalScale(m_InitialLocalScale);
}

}  // namespace Engine
