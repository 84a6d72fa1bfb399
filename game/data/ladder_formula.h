#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/data/incremental_value.h"

namespace Zarvo::IncrementalIdle {

// A ladder written as a rule instead of entry by entry: price of step s (s >= 1) is
// round(m_FirstCost x m_Growth^(s - 1)), held at the 64-bit limit; entry 0 costs nothing (it is never
// charged). The value of step s is m_FirstValue + m_ValueStep x floor(s / m_ValueEvery), or, when
// m_ValueCurve has keys, read off the curve: straight lines between its keys, flat beyond the ends.
struct LadderFormula {
  struct Key {
    int m_Step = 0;
    float m_Value = 0.0F;
    ENGINE_FIELDS(m_Step, m_Value)
  };

  int m_Steps = 0;  // levels of the ladder, the start level included; 0: no formula
  std::int64_t m_FirstCost = 0;
  double m_Growth = 1.0;
  float m_FirstValue = 0.0F;
  float m_ValueStep = 0.0F;
  int m_ValueEvery = 1;
  std::vector<Key> m_ValueCurve;

  ENGINE_FIELDS(m_Steps, m_FirstCost, m_Growth, m_FirstValue, m_ValueStep, m_ValueEvery, m_ValueCurve)

  // A ladder longer than this is refused: each level is a row in memory and on the upgrade card.
  static constexpr int kMaxSteps = 100000;

  bool IsGiven() const { return m_Steps != 0; }
  // What makes the formula unusable ("m_Growth must be above 0"), or empty when it can be expanded.
  std::string Problem() const;
  // The ladder the formula describes; call only when Problem() is empty.
  std::vector<IncrementalValue> Expand() const;
};

}  // namespace Zarvo::IncrementalIdle
