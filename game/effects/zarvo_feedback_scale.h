/*
 * Declares a feedback step whose public fields are its settings and whose private fields hold the
 * state of a play. The settings are read when a play starts, and some, such as Offset, Mode and
 * the axis switches, are read during it too, so changing them mid-play can alter a running
 * animation.
 */
#pragma once

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_step.h"
#include "engine/tween/keyed_curve.h"

namespace Zarvo::Feedbacks {

// Scales one object along per-axis curves (absolute or added to its scale) or towards a
// destination scale.
class ZarvoFeedbackScale : public Engine::FeedbackStep {
 public:
  enum class Modes { Absolute = 0, Additive = 1, ToDestination = 2 };
  enum class TimeScales { Scaled = 0, Unscaled = 1 };

  ZarvoFeedbackScale();

  Modes Mode = Modes::Absolute;
  TimeScales TimeScale = TimeScales::Scaled;
  Engine::Ref<Engine::SceneObject> AnimateScaleTarget;
  float AnimateScaleDuration = 0.2F;
  // Scales that curve values 0 and 1 map to; in Additive mode they are amounts added to the
  // starting scale.
  float RemapCurveZero = 1.0F;
  float RemapCurveOne = 2.0F;
  float Offset = 0.0F;
  bool AnimateX = true;
  bool AnimateY = true;
  bool AnimateZ = true;
  // Must stay declared before the Y and Z curves, which the constructor copies from it.
  Engine::KeyedCurve AnimateScaleX;
  Engine::KeyedCurve AnimateScaleY;
  Engine::KeyedCurve AnimateScaleZ;
  bool AllowAdditivePlays = false;
  glm::vec3 DestinationScale{0.5F};

  float FeedbackDuration() const override { return ApplyTimeMultiplier(AnimateScaleDuration); }

  virtual Engine::Routine ScaleToDestination();
  // The curves are passed as pointers and read on every frame, so they must outlive the routine.
  virtual Engine::Routine AnimateScale(Engine::Ref<Engine::SceneObject> _target, glm::vec3 _vector, float _duration,
                                       const Engine::KeyedCurve* _curveX, const Engine::KeyedCurve* _curveY,
                                       const Engine::KeyedCurve* _curveZ, float _remapZero, float _remapOne);

 protected:
  void OnInitialization(Engine::SceneObject& _owner) override;
  void OnPlay(const glm::vec3& _position, float _intensity) override;
  void OnReset() override;
  void OnDisable() override;

 private:
  bool IsAnimating() const;
  bool HasCurves() const;
  float FrameTime() const;
  // The scale of a curve animation at normalised time _percent.
  glm::vec3 CurveScale(const Engine::SceneObject& _target, const glm::vec3& _initial, float _percent,
                       const Engine::KeyedCurve* const (&_curves)[3], float _remapZero, float _remapOne) const;

  // Scale taken at initialization and written back by OnReset; it stays at 1 if no target was set
  // then.
  glm::vec3 m_InitialScale{1.0F};
  glm::vec3 m_NewScale{1.0F};
  Engine::RoutineHandle m_Coroutine;  // the running recorded animation
};

}  // namespace Zarvo::Feedbacks
