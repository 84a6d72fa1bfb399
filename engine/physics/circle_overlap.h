#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_math.h>

namespace Engine {

// Whether two circles overlap, answered as Box2D's b2TestOverlap answers it (the distance between
// the centres less both radii, under ten epsilons) but without its general distance routine: the
// same operations on the same numbers, for the many ball-against-ball checks of a board.
inline bool CirclesOverlap(const b2CircleShape& _a, const b2Transform& _xfA, const b2CircleShape& _b,
                           const b2Transform& _xfB) {
  const float distance = b2Distance(b2Mul(_xfA, _a.m_p), b2Mul(_xfB, _b.m_p));
  const float radii = _a.m_radius + _b.m_radius;
  if (!(distance > radii && distance > b2_epsilon)) return true;  // the routine reports touching as 0
  return distance - radii < 10.0F * b2_epsilon;
}

}  // namespace Engine
