/*
 * Expands a ladder formula into its levels. Prices grow geometrically, while values follow a
 * stepped line or, when keys are given, straight segments between them. Problem must have returned
 * an empty text before Expand runs, because Expand relies on the step count, divisor and key order
 * without testing them.
 */
#include "game/data/ladder_formula.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zarvo::IncrementalIdle {

namespace {

constexpr std::int64_t kMaxCost = std::numeric_limits<std::int64_t>::max();

// Step 1 costs _first itself: 100 with growth 1.5 gives 100, 150 and 225 for steps 1 to 3.
std::int64_t CostAt(std::int64_t _first, double _growth, int _step) {
  // Long double keeps every price below 2^63 exact to the coin; beyond it the price holds at the top.
  const long double cost = std::round(static_cast<long double>(_first) *
                                      std::pow(static_cast<long double>(_growth), static_cast<long double>(_step - 1)));
  // Tested before the cast, because converting a value outside the 64-bit range is undefined.
  if (!std::isfinite(cost) || cost >= static_cast<long double>(kMaxCost)) return kMaxCost;
  return static_cast<std::int64_t>(cost);
}

float CurveAt(const std::vector<LadderFormula::Key>& _keys, int _step) {
  if (_step <= _keys.front().m_Step) return _keys.front().m_Value;
  for (std::size_t i = 1; i < _keys.size(); ++i) {
    const LadderFormula::Key& a = _keys[i - 1];
    const LadderFormula::Key& b = _keys[i];
    if (_step > b.m_Step) continue;
    // Keys (0, 1) and (10, 6) give t = 0.4 at step 4, so the value is 3. Strictly rising steps
    // keep the divisor above 0.
    const double t = static_cast<double>(_step - a.m_Step) / static_cast<double>(b.m_Step - a.m_Step);
    return static_cast<float>(a.m_Value + t * (b.m_Value - a.m_Value));
  }
  return _keys.back().m_Value;
}

}  // namespace

std::string LadderFormula::Problem() const {
  if (m_Steps < 1 || m_Steps > kMaxSteps)
    return "m_Steps is " + std::to_string(m_Steps) + ", outside 1 to " + std::to_string(kMaxSteps);
  if (m_FirstCost < 0) return "m_FirstCost is " + std::to_string(m_FirstCost) + ", a price below 0";
  if (!std::isfinite(m_Growth) || m_Growth <= 0.0) return "m_Growth must be a number above 0";
  if (m_ValueEvery < 1) return "m_ValueEvery is " + std::to_string(m_ValueEvery) + ", below 1";
  for (std::size_t i = 1; i < m_ValueCurve.size(); ++i)
    if (m_ValueCurve[i].m_Step <= m_ValueCurve[i - 1].m_Step)
      return "m_ValueCurve[" + std::to_string(i) + "].m_Step must be above the key before it";
  return {};
}

std::vector<IncrementalValue> LadderFormula::Expand() const {
  std::vector<IncrementalValue> values(static_cast<std::size_t>(m_Steps));
  for (int step = 0; step < m_Steps; ++step) {
    IncrementalValue& entry = values[static_cast<std::size_t>(step)];
    entry.m_Cost = step == 0 ? 0 : CostAt(m_FirstCost, m_Growth, step);
    // The integer division holds a value for m_ValueEvery steps: with 3, steps 0 to 2 keep
    // m_FirstValue and step 3 adds one m_ValueStep.
    entry.m_Value = m_ValueCurve.empty()
                        ? m_FirstValue + m_ValueStep * static_cast<float>(step / m_ValueEvery)
                        : CurveAt(m_ValueCurve, step);
  }
  return values;
}

}  // namespace Zarvo::IncrementalIdle
