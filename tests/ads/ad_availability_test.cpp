/*
 * Checks how ad availability is read from text, how a fill rate turns into random draws, and which
 * app keys the simulated network accepts. Accepted texts also go through ToText and Parse again,
 * so the written form must keep its meaning.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/ad_availability.h"
#include "engine/ads/simulated_ad_network.h"
#include "engine/core/random.h"

using Engine::AdAvailability;

TEST(AdAvailability, ReadsTheThreeFormsAndRefusesTheRest) {
  struct Case {
    const char* m_Text;
    bool m_Ok;
    AdAvailability::Kind m_Kind;
    float m_Rate;
  };
  // The rate is a share from 0 to 1 with both ends allowed. Refused are values outside it, a
  // missing or non-numeric rate, trailing characters and a keyword in another case.
  const Case cases[] = {
      {"always", true, AdAvailability::Kind::Always, 1.0F},
      {"never", true, AdAvailability::Kind::Never, 0.0F},
      {"fill=0.5", true, AdAvailability::Kind::Fill, 0.5F},
      {"fill=0", true, AdAvailability::Kind::Fill, 0.0F},
      {"fill=1", true, AdAvailability::Kind::Fill, 1.0F},
      {"fill=", false, {}, 0},
      {"fill=1.5", false, {}, 0},
      {"fill=-0.1", false, {}, 0},
      {"fill=half", false, {}, 0},
      {"fill=0.5x", false, {}, 0},
      {"fill=nan", false, {}, 0},
      {"Always", false, {}, 0},
      {"", false, {}, 0},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto parsed = AdAvailability::Parse(c.m_Text, error);
    EXPECT_EQ(parsed.has_value(), c.m_Ok) << c.m_Text;
    if (!parsed) {
      EXPECT_FALSE(error.empty()) << c.m_Text;
      // The error must fit on one line.
      EXPECT_EQ(error.find('\n'), std::string::npos);
      // A refused text leaves no value to compare.
      continue;
    }
    EXPECT_EQ(parsed->m_Kind, c.m_Kind) << c.m_Text;
    EXPECT_FLOAT_EQ(parsed->m_FillRate, c.m_Rate) << c.m_Text;
    std::string again;
    // Round trip: what ToText writes must parse back to the same kind and rate.
    const auto reread = AdAvailability::Parse(parsed->ToText(), again);
    ASSERT_TRUE(reread) << parsed->ToText();
    EXPECT_EQ(reread->m_Kind, parsed->m_Kind);
    EXPECT_FLOAT_EQ(reread->m_FillRate, parsed->m_FillRate);
  }
}

TEST(AdAvailability, AFillRateIsTheShareOfLoadsThatGetAnAdAndFollowsTheSeed) {
  std::string error;
  const auto fill = AdAvailability::Parse("fill=0.3", error);
  ASSERT_TRUE(fill);
  auto draw = [&] {
    int filled = 0;
    for (int i = 0; i < 10000; ++i) filled += fill->DrawFill() ? 1 : 0;
    return filled;
  };
  Engine::Random::Seed(7);
  const int first = draw();
  // 10000 draws at 0.3 should fill about 3000. The standard deviation is about 46, so a margin of
  // 200 leaves room for chance.
  EXPECT_NEAR(first, 3000, 200);
  // Seeding again with the same number must repeat the exact count, which shows that the draws
  // come from the shared generator.
  Engine::Random::Seed(7);
  EXPECT_EQ(draw(), first);

  const auto never = AdAvailability::Parse("fill=0", error);
  const auto always = AdAvailability::Parse("fill=1", error);
  // The ends are exact: a rate of 0 must not fill once and a rate of 1 must not miss once.
  for (int i = 0; i < 1000; ++i) {
    ASSERT_FALSE(never->DrawFill());
    ASSERT_TRUE(always->DrawFill());
  }
}

TEST(AdAvailability, AnAppKeyIsNineLowercaseHexadecimalCharacters) {
  EXPECT_TRUE(Engine::SimulatedAdNetwork::IsValidAppKey("0123abcde"));
  EXPECT_TRUE(Engine::SimulatedAdNetwork::IsValidAppKey("fffffffff"));
  // The keys of 8 and 10 digits fail on length. The last three have nine characters, so only the
  // check of the characters can refuse them.
  for (const char* bad : {"", "12345678", "1234567890", "0123ABCDE", "0123abcdg", "0123 abcd"})
    EXPECT_FALSE(Engine::SimulatedAdNetwork::IsValidAppKey(bad)) << bad;
}
