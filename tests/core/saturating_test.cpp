/*
 * Checks that turning a double into whole coins and multiplying coin amounts stop at the ends of
 * the 64-bit range, where a plain cast or product would be undefined behaviour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/saturating.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than kMax, so negating it does not fit.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(WholeCoins, TruncatesTowardsZeroAndSaturatesAtBothEnds) {
  struct Case {
    double m_Amount;
    std::int64_t m_Whole;  // WholeCoins
    std::int64_t m_Paid;   // PaidCoins
  };
  // PaidCoins follows WholeCoins but never goes below 0: -12.9 gives -12 and 0. NaN counts as 0 in
  // both. 2^53 + 1 has no double of its own, so the last literal is already 9007199254740992
  // before the call.
  for (const Case& c : {Case{12.9, 12, 12}, Case{0.99, 0, 0}, Case{0.0, 0, 0}, Case{-0.7, 0, 0}, Case{-5.0, -5, 0},
                        Case{-12.9, -12, 0}, Case{std::nan(""), 0, 0}, Case{-std::nan(""), 0, 0},
                        Case{kInf, kMax, kMax}, Case{-kInf, kMin, 0}, Case{1e30, kMax, kMax}, Case{-1e30, kMin, 0},
                        Case{9223372036854775808.0, kMax, kMax}, Case{-9223372036854775808.0, kMin, 0},
                        // the largest double below 2^63 converts exactly
                        Case{9223372036854774784.0, 9223372036854774784, 9223372036854774784},
                        Case{9007199254740993.0, 9007199254740992, 9007199254740992}}) {
    SCOPED_TRACE(c.m_Amount);
    EXPECT_EQ(Zarvo::Core::WholeCoins(c.m_Amount), c.m_Whole);
    EXPECT_EQ(Zarvo::Core::PaidCoins(c.m_Amount), c.m_Paid);
  }
}

TEST(SaturatingMul, ClampsAProductBeyondTheRangeToTheEndOfItsSign) {
  struct Case {
    std::int64_t m_A, m_B, m_Product;
  };
  // kMax / 2 + 1 is 2^62, and twice that is 2^63, one beyond kMax. kMin times -1 passes the end by
  // the same one, while kMin times 1 still fits.
  for (const Case& c : {Case{1250, 3, 3750}, Case{0, kMax, 0}, Case{-4, 5, -20}, Case{kMax / 2 + 1, 2, kMax},
                        Case{kMax, -2, kMin}, Case{kMin, -1, kMax}, Case{kMin, 1, kMin}}) {
    SCOPED_TRACE(testing::Message() << c.m_A << " x " << c.m_B);
    EXPECT_EQ(Zarvo::Core::SaturatingMul(c.m_A, c.m_B), c.m_Product);
  }
}

}  // namespace
