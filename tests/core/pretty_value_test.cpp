/*
 * Checks how amounts are shortened for display: from a thousand up they are divided by a power of
 * a thousand, rounded to one decimal and given K, M, B, T or Q.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/core/custom_utilities.h"
#include "game/core/pretty_value.h"
#include "game/core/utilities.h"

using Zarvo::Core::Utilities::Utilities;

TEST(PrettyValue, IntegerForm) {
  // One decimal is kept and a zero decimal dropped: 1049 is 1.049K and becomes 1K, while 1050 is
  // rounded up to 1.1K.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1K"},
      {1250, "1.3K"},
      {1049, "1K"},
      {1050, "1.1K"},
      {12500, "12.5K"},
      {999999, "1000K"},  // the suffix comes from the logarithm, rounding comes after
      {1500000, "1.5M"},
      {3000000000LL, "3B"},
      {4200000000000LL, "4.2T"},
      {2000000000000000LL, "2Q"},
      // Exact powers of a thousand take their own suffix: the steps work in single precision.
      {999999999LL, "1B"},
      {999999999999LL, "1T"},
      {1000000000000LL, "1T"},
      {1000000000000000LL, "1Q"},
      {-1500, "-1500"},  // negative amounts are written in full
      {-1234567891LL, "-1234567891"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::max(), "9223.4Q"},
  };
  // The type of number selects the overload, so these cases must stay 64-bit integers to test the
  // integer form.
  for (const auto& [number, text] : cases) EXPECT_EQ(Utilities::GetPrettyValue(number), text) << number;
}

TEST(PrettyValue, FloatForm) {
  // Unlike the integer form, which writes 0 as "0", this one gives an empty text for what rounds
  // to nothing; the rest is rounded to a whole number below a thousand.
  const std::pair<float, const char*> cases[] = {
      {0.0F, ""}, {0.4F, ""}, {12.6F, "13"}, {12.4F, "12"}, {999.4F, "999"}, {1500.0F, "1.5K"}, {2.5e6F, "2.5M"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(Utilities::GetPrettyValue(number), text) << number;
}

TEST(PrettyValue, OutsideTheTableKeepsTheLastSuffix) {
  EXPECT_EQ(Utilities::GetPrettyValue(std::int64_t{5000000000000000000LL}), "5000Q");
  EXPECT_EQ(Utilities::GetPrettyValue(0.0005F), "");
  // 1e30 divided by Q's 1e15 leaves 1e15, far more digits than a usual amount has.
  EXPECT_EQ(Utilities::GetPrettyValue(1e30F), "1000000000000000Q") << "written out, not overflowing";
  EXPECT_EQ(Utilities::GetPrettyValue(-1e30F), "-1000000000000000000000000000000");
}

TEST(PrettyValue, NumberPartAndSuffix) {
  const auto k = Zarvo::Game::CustomUtilities::PrettyValue(1500);
  EXPECT_EQ(k.Text(), "1.5K");
  EXPECT_FLOAT_EQ(k.Number(), 1.5F);
  EXPECT_EQ(k.Suffix(), "K");
  // Below a thousand there is no division, so Number() is the amount itself and the suffix is
  // empty.
  const Zarvo::Core::Data::PrettyValue small(999);
  EXPECT_FLOAT_EQ(small.Number(), 999.0F);
  EXPECT_EQ(small.Suffix(), "");
}
