/*
 * Evaluates a curve from its keys and makes tangents for keys given as plain points. Through
 * builds keys with zero slopes and hands them to MakeTangents; Evaluate finds the segment around a
 * time and blends its two keys. Keys are used in the order given, as nothing here sorts them.
 */
#include "engine/tween/keyed_curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

KeyedCurve KeyedCurve::Through(std::initializer_list<glm::vec2> _points, Tangents _tangents) {
  std::vector<Key> keys;
  keys.reserve(_points.size());
  for (const glm::vec2& p : _points) keys.push_back(Key{p.x, p.y, 0.0F, 0.0F});
  KeyedCurve curve(std::move(keys));
  curve.MakeTangents(_tangents);
  return curve;
}

void KeyedCurve::MakeTangents(Tangents _tangents) {
  const std::size_t n = m_Keys.size();
  auto slope = [this](std::size_t _a, std::size_t _b) {
    const float dt = m_Keys[_b].m_Time - m_Keys[_a].m_Time;
    return dt > 0.0F ? (m_Keys[_b].m_Value - m_Keys[_a].m_Value) / dt : 0.0F;
  };
  for (std::size_t i = 0; i < n; ++i) {
    Key& k = m_Keys[i];
    switch (_tangents) {
      case Tangents::Flat: k.m_InTangent = k.m_OutTangent = 0.0F; break;
      case Tangents::Linear:
        k.m_InTangent = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0.0F);
        k.m_OutTangent = i + 1 < n ? slope(i, i + 1) : k.m_InTangent;
        break;
      case Tangents::Smooth: {
        float m = 0.0F;
        if (i > 0 && i + 1 < n) {
          const float left = slope(i - 1, i);
          const float right = slope(i, i + 1);
          if (left * right > 0.0F) {
            // Centred slope, limited so that neither neighbouring segment overshoots its keys.
            m = slope(i - 1, i + 1);
            // With neighbouring slopes of 1 and 10 over equal spans, the centred slope of 5.5 is
            // cut to 3.
            const float limit = 3.0F * std::min(std::abs(left), std::abs(right));
            m = std::clamp(m, -limit, limit);
          }
        }
        k.m_InTangent = k.m_OutTangent = m;
        break;
      }
    }
  }
}

float KeyedCurve::Evaluate(float _time) const {
  if (m_Keys.empty()) return 0.0F;
  if (!(_time > m_Keys.front().m_Time)) return m_Keys.front().m_Value;  // also NaN
  if (_time >= m_Keys.back().m_Time) return m_Keys.back().m_Value;
  // Stops at the first key later than _time, or at the last one. Of two keys at the same time the
  // later in the list applies from that time on, which makes a jump.
  std::size_t i = 1;
  while (i + 1 < m_Keys.size() && m_Keys[i].m_Time <= _time) ++i;
  const Key& a = m_Keys[i - 1];
  const Key& b = m_Keys[i];
  const float dt = b.m_Time - a.m_Time;
  // Keys in time order give a positive dt here; this keeps out-of-order ones from a division by
  // zero.
  if (!(dt > 0.0F)) return b.m_Value;
  if (!std::isfinite(a.m_OutTangent) || !std::isfinite(b.m_InTangent)) return a.m_Value;
  const float s = (_time - a.m_Time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0F * s3 - 3.0F * s2 + 1.0F;
  const float h10 = s3 - 2.0F * s2 + s;
  const float h01 = -2.0F * s3 + 3.0F * s2;
  const float h11 = s3 - s2;
  // Tangents are per unit of time while the basis runs over s, hence the factor dt. Keys (0, 0)
  // and (2, 4) with flat tangents give 0.15625 * 4 = 0.625 at time 0.5.
  return h00 * a.m_Value + h10 * dt * a.m_OutTangent + h01 * b.m_Value + h11 * dt * b.m_InTangent;
}

}  // namespace Engine
