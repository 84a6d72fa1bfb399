#include <gtest/gtest.h>

#include <limits>

#include "game/shapeboard/earning_clock.h"

namespace {

using Zarvo::Game::TakeDuePayment;

// Both boards pay on this rule: strictly more than a whole period since the last payment, and the
// clock moves to the moment of payment, not by a period (a late frame does not pay twice).
TEST(EarningClock, PaysOnlyAfterAWholePeriodAndRestartsAtThePayment) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double m_Last;
    double m_Now;
    float m_Period;
    bool m_Due;
    double m_LastAfter;
  };
  const Case cases[] = {
      {0.0, 9.99, 10.0F, false, 0.0},          // before the period
      {0.0, 10.0, 10.0F, false, 0.0},          // exactly one period: not yet
      {0.0, 10.02, 10.0F, true, 10.02},        // the first frame past it
      {0.0, 35.0, 10.0F, true, 35.0},          // far behind: one payment, from now on
      {1.0e6, 1.0e6 + 10.01, 10.0F, true, 1.0e6 + 10.01},  // late in a long run the clock keeps its precision
      {0.0, kNaN, 10.0F, false, 0.0},
  };
  for (const Case& c : cases) {
    double last = c.m_Last;
    EXPECT_EQ(TakeDuePayment(last, c.m_Now, c.m_Period), c.m_Due) << c.m_Now;
    EXPECT_EQ(last, c.m_LastAfter) << c.m_Now;
  }
}

}  // namespace
