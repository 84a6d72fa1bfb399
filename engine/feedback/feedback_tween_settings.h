#pragma once

#include "engine/tween/easing.h"
#include "engine/tween/keyed_curve.h"
#include "engine/tween/tween.h"

namespace Engine {

// How a tweening feedback step animates: duration, ease (or a drawn curve) and clock.
struct FeedbackTweenSettings {
  float m_Duration = 0.2F;  // before the sequence's duration multiplier
  Easing::Type m_Ease = Easing::Type::InOutQuad;
  KeyedCurve m_Curve;  // replaces the ease when it has keys
  Tween::Clock m_Clock = Tween::Clock::Game;

  void ApplyTo(Tween& _tween) const {
    if (m_Curve.IsEmpty())
      _tween.SetEase(m_Ease);
    else
      _tween.SetEase(m_Curve);
    _tween.SetClock(m_Clock);
  }
};

}  // namespace Engine
