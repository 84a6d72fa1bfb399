/*
 * Animates the local scale of one target object over time, either along per-axis curves or towards
 * a fixed destination. OnPlay picks the routine by Mode, and each routine then rewrites the
 * target's scale once per frame until its journey leaves the range from zero to the duration,
 * forwards or backwards. AnimateScale gets its values from CurveScale, while ScaleToDestination
 * does its own blending. The handle in m_Coroutine lets OnPlay ignore a play while a recorded one
 * is still running. OnInitialization must run while the target is set for OnReset to restore that
 * object's own scale.
 */
#include "game/effects/zarvo_feedback_scale.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Zarvo::Feedbacks {

// The Y and Z curves are copies of X, which works because members are built in declaration order
// and AnimateScaleX is declared first.
ZarvoFeedbackScale::ZarvoFeedbackScale()
    : AnimateScaleX(Engine::KeyedCurve::Through({{0.0F, 0.0F}, {0.3F, 1.5F}, {1.0F, 0.0F}})),
      AnimateScaleY(AnimateScaleX),
      AnimateScaleZ(AnimateScaleX) {
  m_Label = "Scale";
}

bool ZarvoFeedbackScale::IsAnimating() const {
  // An id of zero means no handle is recorded, so the routine list is asked only about a real one.
  return m_Coroutine.m_Id != 0 && GetWorld().GetRoutines().IsRunning(m_Coroutine);
}

bool ZarvoFeedbackScale::HasCurves() const {
  return !AnimateScaleX.IsEmpty() && !AnimateScaleY.IsEmpty() && !AnimateScaleZ.IsEmpty();
}

float ZarvoFeedbackScale::FrameTime() const {
  return TimeScale == TimeScales::Unscaled ? GetWorld().GetTime().UnscaledDeltaTime() : GetFeedbackFrameTime();
}

void ZarvoFeedbackScale::OnInitialization(Engine::SceneObject& /*_owner*/) {
  if (!m_Active) return;
  if (const Engine::SceneObject* target = AnimateScaleTarget.Get()) m_InitialScale = target->GetTransform().GetLocalScale();
}

void ZarvoFeedbackScale::OnPlay(const glm::vec3& /*_position*/, float _intensity) {
  if (!AnimateScaleTarget) return;
  // The factor scales both remap bounds, so a k of 0.5 turns the default 1 to 2 into 0.5 to 1.
  const float k = EffectiveIntensity(_intensity);
  const float duration = ApplyTimeMultiplier(AnimateScaleDuration);
  if (Mode == Modes::ToDestination) {
    if (AllowAdditivePlays || !IsAnimating()) StartRoutine(ScaleToDestination());
    return;
  }
  if (AllowAdditivePlays || !IsAnimating())
    m_Coroutine = StartRoutine(AnimateScale(AnimateScaleTarget, m_NewScale, duration, &AnimateScaleX, &AnimateScaleY,
                                            &AnimateScaleZ, RemapCurveZero * k, RemapCurveOne * k));
}

glm::vec3 ZarvoFeedbackScale::CurveScale(const Engine::SceneObject& _target, const glm::vec3& _initial, float _percent,
                                         const Engine::KeyedCurve* const (&_curves)[3], float _remapZero,
                                         float _remapOne) const {
  const bool animated[3] = {AnimateX, AnimateY, AnimateZ};
  glm::vec3 scale = _target.GetTransform().GetLocalScale();
  for (int axis = 0; axis < 3; ++axis) {
    // An axis that is switched off keeps the target's current scale, read anew on each call, so
    // changes made elsewhere to that axis survive.
    if (!animated[axis]) continue;
    // Offset shifts the curve value before the remap. With the default bounds a value of 0 gives
    // scale 1 and a value of 1 gives scale 2.
    scale[axis] = Remap(_curves[axis]->Evaluate(_percent) + Offset, 0.0F, 1.0F, _remapZero, _remapOne);
    // Additive mode builds on the scale at the start of the play, not on the last frame's, so the
    // sum does not grow from frame to frame.
    if (Mode == Modes::Additive) scale[axis] += _initial[axis];
  }
  return scale;
}

Engine::Routine ZarvoFeedbackScale::AnimateScale(Engine::Ref<Engine::SceneObject> _target, glm::vec3 _vector,
                                                 float _duration, const Engine::KeyedCurve* _curveX,
                                                 const Engine::KeyedCurve* _curveY, const Engine::KeyedCurve* _curveZ,
                                                 float _remapZero, float _remapOne) {
  const bool curvesSet = _curveX != nullptr && _curveY != nullptr && _curveZ != nullptr && !_curveX->IsEmpty() &&
                         !_curveY->IsEmpty() && !_curveZ->IsEmpty();
  // A zero duration would divide by zero in the percent below.
  if (!_target || !curvesSet || _duration == 0.0F) co_return;
  const Engine::KeyedCurve* const curves[3] = {_curveX, _curveY, _curveZ};
  const bool reversed = IsReversed();
  float journey = reversed ? _duration : 0.0F;
  const glm::vec3 initial = _target->GetTransform().GetLocalScale();
  // With a duration of 0.2 and frames of 0.06 the samples fall at 0, 0.06, 0.12 and 0.18; the next
  // step, 0.24, ends the loop. The write after the loop therefore supplies the end pose.
  while (journey >= 0.0F && journey <= _duration) {
    Engine::SceneObject* target = _target.Get();
    // The object can go away between frames, so the reference is resolved again after each wait.
    if (target == nullptr) {
      m_Coroutine = {};
      co_return;
    }
    _vector = CurveScale(*target, initial, std::clamp(journey / _duration, 0.0F, 1.0F), curves, _remapZero, _remapOne);
    m_NewScale = _vector;
    target->GetTransform().SetLocalScale(_vector);
    journey += reversed ? -FrameTime() : FrameTime();
    co_await Engine::NextFrame{};
  }
  if (Engine::SceneObject* target = _target.Get()) {
    m_NewScale = CurveScale(*target, initial, FinalNormalizedTime(), curves, _remapZero, _remapOne);
    target->GetTransform().SetLocalScale(m_NewScale);
  }
  m_Coroutine = {};
}

Engine::Routine ZarvoFeedbackScale::ScaleToDestination() {
  const Engine::Ref<Engine::SceneObject> ref = AnimateScaleTarget;
  const float duration = ApplyTimeMultiplier(AnimateScaleDuration);
  if (!ref || !HasCurves() || duration == 0.0F) co_return;
  const Engine::KeyedCurve* const curves[3] = {&AnimateScaleX, &AnimateScaleY, &AnimateScaleZ};
  const bool animated[3] = {AnimateX, AnimateY, AnimateZ};
  const bool reversed = IsReversed();
  float journey = reversed ? duration : 0.0F;
  const glm::vec3 initial = ref->GetTransform().GetLocalScale();
  while (journey >= 0.0F && journey <= duration) {
    Engine::SceneObject* target = ref.Get();
    if (target == nullptr) {
      m_Coroutine = {};
      co_return;
    }
    const float percent = std::clamp(journey / duration, 0.0F, 1.0F);
    glm::vec3 scale = target->GetTransform().GetLocalScale();
    for (int axis = 0; axis < 3; ++axis) {
      if (!animated[axis]) continue;
      // Blends from the starting scale to the destination by the curve value: from 1 to 0.5 at a
      // value of 0.5 gives 0.75, which then goes through the remap.
      const float v = initial[axis] + (DestinationScale[axis] - initial[axis]) * (curves[axis]->Evaluate(percent) + Offset);
      scale[axis] = Remap(v, 0.0F, 1.0F, RemapCurveZero, RemapCurveOne);
    }
    m_NewScale = scale;
    target->GetTransform().SetLocalScale(scale);
    journey += reversed ? -FrameTime() : FrameTime();
    co_await Engine::NextFrame{};
  }
  // Lands on the exact end scale, since the last frame rarely falls exactly on the duration.
  if (Engine::SceneObject* target = ref.Get()) target->GetTransform().SetLocalScale(reversed ? initial : DestinationScale);
  m_Coroutine = {};
}

void ZarvoFeedbackScale::OnReset() {
  if (!m_Active) return;
  if (Engine::SceneObject* target = AnimateScaleTarget.Get()) target->GetTransform().SetLocalScale(m_InitialScale);
}

void ZarvoFeedbackScale::OnDisable() {
  // Stopped routines never reach their own cleanup, so the handle is cleared here. The target
  // keeps the scale of the last frame written.
  StopAllRoutines();
  m_Coroutine = {};
}

}  // namespace Zarvo::Feedbacks
