/*
 * Checks the count that a CurrencyBar puts on screen, after two short checks of the screen match
 * value and the income text. The bar is driven in two ways: UpdateCurrency(true) moves one step
 * per call towards the coins in PlayerData, while UpdateCurrency(from, to) starts a count that
 * runs on as the world is stepped. The approach tests register the asset types before they fetch
 * PlayerData and write each balance straight into the save data. The counting tests pass both ends
 * themselves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/ui/text.h"
#include "game/data/player_data.h"
#include "game/kit/screen_fit.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/currency_bar.h"
#include "game/ui/income_per_second.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::UI::ScreenFit;

TEST(ScreenFit, PhonesMatchWidthAndTabletsHeight) {
  struct Case {
    glm::vec2 m_Pixels;
    float m_Dpi;
    float m_Match;
  };
  // The first two rows have diagonals of about 5.0 inches (2203 pixels / 440) and 9.4 inches (3019
  // / 320). A dpi of 0 allows no such division, and that row must still come out as 0.
  const Case cases[] = {
      {{1080, 1920}, 440, 0.0F}, {{1600, 2560}, 320, 1.0F}, {{450, 600}, 100, 1.0F}, {{540, 960}, 0, 0.0F}};
  for (const Case& c : cases) EXPECT_EQ(ScreenFit::MatchValue(c.m_Pixels, c.m_Dpi), c.m_Match) << c.m_Pixels.x;
}

TEST(IncomePerSecond, FormatsOneDecimalWithPostfix) {
  EXPECT_EQ(Zarvo::UI::IncomePerSecond::Format(25.0F, 2.0F, "/s"), "5.0/s");
}

// The bar's approach, frame by frame, from a starting count to the coins.
std::vector<std::int64_t> Approach(Zarvo::UI::CurrencyBar& _bar, Zarvo::Data::PlayerData& _data, std::int64_t _coins,
                                   int _frames) {
  // The bar keeps its count between calls, so a second Approach starts from where the first one
  // stopped.
  _data.m_Data.m_Currencies.m_Coin.m_Value = _coins;
  std::vector<std::int64_t> shown;
  for (int i = 0; i < _frames; ++i) {
    _bar.UpdateCurrency(true);
    shown.push_back(_bar.Currency());
  }
  return shown;
}

TEST(CurrencyBar, ApproachesTheCoinsUpAndDown) {
  Zarvo::Testing::TestWorld tw;
  Zarvo::Game::RegisterGameAssetTypes();
  auto* data = Zarvo::Data::PlayerData::Instance();
  ASSERT_NE(data, nullptr);
  auto& object = tw.Create("Bar");
  auto& text = object.AddComponent<Engine::UI::Text>();
  auto& bar = object.AddComponent<Zarvo::UI::CurrencyBar>();
  bar.m_CurrencyText = &text;
  bar.m_PrettyValue = false;
  bar.m_IncreaseSpeed = 0.5F;
  // From 0 each frame closes half the gap, and a half coin goes towards the target: 75 to 100
  // gives 87.5, shown as 88.
  EXPECT_EQ(Approach(bar, *data, 100, 8), (std::vector<std::int64_t>{50, 75, 88, 94, 97, 99, 100, 100}));
  // Downwards the half goes the other way: 55 to 40 gives 47.5, shown as 47. Rounding in one fixed
  // direction would leave either the rise or the fall stuck one coin short.
  EXPECT_EQ(Approach(bar, *data, 40, 7), (std::vector<std::int64_t>{70, 55, 47, 43, 41, 40, 40}));
  EXPECT_EQ(text.GetText(), "40");
}

TEST(CurrencyBar, TheApproachEndsOnTheExactBalanceForAnyFactor) {
  Zarvo::Testing::TestWorld tw;
  Zarvo::Game::RegisterGameAssetTypes();
  auto* data = Zarvo::Data::PlayerData::Instance();
  ASSERT_NE(data, nullptr);
  auto& object = tw.Create("Bar");
  auto& text = object.AddComponent<Engine::UI::Text>();
  auto& bar = object.AddComponent<Zarvo::UI::CurrencyBar>();
  bar.m_CurrencyText = &text;
  bar.m_PrettyValue = false;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Balances in a row, each approached from the one before.
  const std::int64_t balances[] = {100, 50, 7, 0, 1000000000000LL, 123456789099LL, 123456789012LL, kMax, kMin, 3, -5, 5};
  for (const float factor : {0.01F, 0.1F, 0.25F, 0.3F, 0.5F, 0.9F, 1.0F, 0.0F}) {
    bar.m_IncreaseSpeed = factor;
    for (const std::int64_t balance : balances) {
      data->m_Data.m_Currencies.m_Coin.m_Value = balance;
      const std::int64_t from = bar.Currency();
      // The frame limit keeps a bar that never arrives from hanging the test; the check after the
      // loop then reports it.
      for (int frame = 0; frame < 10000 && bar.Currency() != balance; ++frame) {
        const std::int64_t before = bar.Currency();
        bar.UpdateCurrency(true);
        // The comparison with the previous count is strict, so a frame that makes no progress
        // fails even if the bar would arrive later. This holds for the factor 0 too.
        ASSERT_TRUE(from < balance ? bar.Currency() > before && bar.Currency() <= balance
                                   : bar.Currency() < before && bar.Currency() >= balance)
            << "each frame moves towards the balance, never past it: " << before << " -> " << bar.Currency();
      }
      EXPECT_EQ(bar.Currency(), balance) << "factor " << factor << " from " << from;
      bar.UpdateCurrency(true);
      EXPECT_EQ(bar.Currency(), balance) << "and stays there";
      EXPECT_EQ(text.GetText(), std::to_string(balance));
    }
  }
}

TEST(CurrencyBar, CountsLinearlyAndEndsAfterATenth) {
  Zarvo::Testing::TestWorld tw;
  auto& object = tw.Create("Bar");
  auto& text = object.AddComponent<Engine::UI::Text>();
  auto& bar = object.AddComponent<Zarvo::UI::CurrencyBar>();
  bar.m_CurrencyText = &text;
  bar.m_PrettyValue = false;
  bar.m_AutoUpdate = false;
  bar.m_DataType = Zarvo::Data::PlayerDataType::Specific;
  bar.m_IncreaseSpeed = 1.0F;
  tw.StepFrame();
  bar.UpdateCurrency(1000, 1500);
  EXPECT_EQ(text.GetText(), "1000");
  tw.StepSeconds(0.5);
  const auto half = std::stoll(text.GetText());
  // An even count over one second would stand near 1250 here; the bounds leave room for where the
  // frames fall.
  EXPECT_GT(half, 1400 - 200);
  EXPECT_LT(half, 1500);
  tw.StepSeconds(0.65);
  EXPECT_EQ(text.GetText(), "1500");
  text.SetText("x");
  tw.StepSeconds(0.1);  // the routine has ended: nothing writes any more
  EXPECT_EQ(text.GetText(), "x");
}

TEST(CurrencyBar, ACountEndsOnItsTargetForAnySpeedAndAnyRange) {
  Zarvo::Testing::TestWorld tw;
  auto& object = tw.Create("Bar");
  auto& text = object.AddComponent<Engine::UI::Text>();
  auto& bar = object.AddComponent<Zarvo::UI::CurrencyBar>();
  bar.m_CurrencyText = &text;
  bar.m_PrettyValue = false;
  bar.m_AutoUpdate = false;
  bar.m_DataType = Zarvo::Data::PlayerDataType::Specific;
  tw.StepFrame();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    float m_Speed;
    std::int64_t m_From;
    std::int64_t m_To;
  };
  // A speed of zero or NaN gives no usable duration, and kMax - kMin overflows an int64. Each
  // count must still end on its target within a second.
  for (const Case& c : {Case{0.0F, 10, 500}, Case{std::numeric_limits<float>::quiet_NaN(), 10, 500},
                        Case{2.0F, kMin, kMax}, Case{2.0F, kMax, 0}}) {
    bar.m_IncreaseSpeed = c.m_Speed;
    bar.UpdateCurrency(c.m_From, c.m_To);
    tw.StepSeconds(1.0);
    EXPECT_EQ(text.GetText(), std::to_string(c.m_To)) << c.m_Speed << " from " << c.m_From;
  }
}

}  // namespace
