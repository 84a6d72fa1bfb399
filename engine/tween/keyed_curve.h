#pragma once

#include <initializer_list>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/record_fields.h"

namespace Engine {

// A curve drawn by keys, as a designer edits one: each key has a time, a value and the slopes on
// its two sides; between keys the curve is a cubic Hermite segment. Before the first key and after
// the last one the curve holds the end values. Used as a custom ease by tweens and as the value
// curves of feedback steps.
class KeyedCurve {
 public:
  struct Key {
    float m_Time = 0.0F;
    float m_Value = 0.0F;
    float m_InTangent = 0.0F;  // an infinite tangent makes the segment hold its left value (a step)
    float m_OutTangent = 0.0F;
    ENGINE_FIELDS(m_Time, m_Value, m_InTangent, m_OutTangent)
  };
  // How tangents are made for keys given as plain points.
  enum class Tangents {
    Smooth,  // slopes that follow the neighbours without overshooting; flat at extrema and at the ends
    Linear,  // straight segments
    Flat,    // zero slopes everywhere
  };

  KeyedCurve() = default;
  explicit KeyedCurve(std::vector<Key> _keys) : m_Keys(std::move(_keys)) {}
  // A curve through (time, value) points, with tangents made as asked.
  static KeyedCurve Through(std::initializer_list<glm::vec2> _points, Tangents _tangents = Tangents::Smooth);

  // The value at _time; 0 for a curve without keys. Keys are expected in time order; keys out of
  // order give odd shapes but never fail.
  float Evaluate(float _time) const;

  bool IsEmpty() const { return m_Keys.empty(); }
  const std::vector<Key>& GetKeys() const { return m_Keys; }
  void SetKeys(std::vector<Key> _keys) { m_Keys = std::move(_keys); }
  // Recomputes every key's tangents from the key values.
  void MakeTangents(Tangents _tangents);

  ENGINE_FIELDS(m_Keys)

 private:
  std::vector<Key> m_Keys;
};

}  // namespace Engine
