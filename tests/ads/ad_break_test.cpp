/*
 * Drives the break popup by hand, raising the notice and reporting the interstitial's closing
 * directly, so that no real ad has to play. The fixture turns automatic showing on but makes the
 * cooldown too long to run out, which leaves the opening to the tests. Several tests overwrite the
 * promised income once the popup is open, so that the payment can be checked against a known
 * amount.
 */
#include <gtest/gtest.h>

#include "game/economy/ad_break.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/empty_board.h"

using Zarvo::UI::AdBreak;

namespace {

struct AdBreakFixture : Zarvo::Testing::AdsFixture {
  AdBreak* adBreak = nullptr;
  void SetUp() override {
    Boot();
    PastTheTutorial();
    Ads().SetInterstitialStartLevel(1);
    // Interstitials show by themselves (so a break may open), but not within these tests.
    Ads().SetInterAutoShow(true);
    Ads().SetInterstitialCooldown(1e9F);
    adBreak = tw.World().FindFirstOfType<AdBreak>();
    ASSERT_NE(adBreak, nullptr);
  }
  // The flag and the container must agree: a popup flagged as showing but with an inactive
  // container does not count.
  bool Shown() { return adBreak->m_isShowing && adBreak->m_Container->IsActiveSelf(); }
  // The break falls due; its card opens through the popup queue, at the end of the next frame's
  // updates.
  void Announce() {
    Ads().onAdBreakOpened.Raise();
    tw.StepFrame();
  }
  // Gives zero when there is no controller or no active map.
  static float BoardIncomePerSecond() {
    const auto* controller = Zarvo::Game::MapController::Find();
    const auto* map = controller ? controller->GetActiveMap() : nullptr;
    return map ? map->GetTotalIncomePerSecond() : 0.0F;
  }
};

}  // namespace

TEST(AdBreakText, ThePromiseIsTheWholeCoinsItPaysAbbreviated) {
  // The fraction is cut, not rounded: 12.56 gives 12 and 623.5 gives 623. Large amounts are
  // shortened, so 1234567 becomes 1.2M.
  EXPECT_EQ(AdBreak::IncomeText(12.56F), "+12");
  EXPECT_EQ(AdBreak::IncomeText(623.5F), "+623");
  EXPECT_EQ(AdBreak::IncomeText(0.0F), "+0");
  EXPECT_EQ(AdBreak::IncomeText(1234567.0F), "+1.2M");
}

TEST_F(AdBreakFixture, StartsClosedAndOpensOnceWithTheBonusOfTheMomentItOpens) {
  EXPECT_FALSE(adBreak->m_isShowing);
  EXPECT_FALSE(adBreak->m_Container->IsActiveSelf());
  Announce();
  ASSERT_TRUE(Shown());
  const float promised = BoardIncomePerSecond() * Parameters().m_AdBreakIncomeMultiplier;
  EXPECT_FLOAT_EQ(adBreak->m_LastIncome, promised);
  EXPECT_EQ(adBreak->m_IncomeText->GetText(), AdBreak::IncomeText(promised));
  adBreak->m_LastIncome = 12.56F;  // a second notice neither reopens nor recomputes
  Announce();
  EXPECT_FLOAT_EQ(adBreak->m_LastIncome, 12.56F);
}

TEST_F(AdBreakFixture, PaysTheWholeCoinsOfThePromiseTheCloseDelayAfterTheInterstitialClosesInRealTime) {
  Announce();
  // Set after the opening, which computes the income itself and would overwrite it.
  adBreak->m_LastIncome = 12.56F;
  const std::int64_t coins = Coins();
  // With game time running three times as fast, a close delay counted in game time would end too
  // early for the first check below.
  tw.Time().SetTimeScale(3.0F);
  Ads().OnInterstitialClosed();
  tw.StepRealSeconds(Parameters().m_AdBreakCloseDelay - 0.1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Coins(), coins);
  tw.StepRealSeconds(0.2);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Coins(), coins + 12);
  bool reported = false;
  // The same 12 coins must also be reported, with the break as their source.
  for (const auto& line : Zarvo::Testing::LinesOfKind(AnalyticsLines(), "transaction"))
    reported |= line.value("source", "") == "ad_break" && line.value("amount", 0) == 12;
  EXPECT_TRUE(reported);
}

TEST_F(AdBreakFixture, AnInterstitialClosingWithNoBreakOnScreenPaysNothingMore) {
  Zarvo::Testing::ClearActiveBoard();  // only the break pays here
  tw.StepFrame();
  Announce();
  adBreak->m_LastIncome = 40.0F;
  const std::int64_t coins = Coins();
  Ads().OnInterstitialClosed();
  tw.StepRealSeconds(0.5);
  Ads().OnInterstitialClosed();  // a second one within the delay
  // The first closing has already started the delay when the second arrives 0.5 seconds later, and
  // together they pay 40 once, not 80.
  tw.StepRealSeconds(Parameters().m_AdBreakCloseDelay + 0.1);
  EXPECT_EQ(Coins(), coins + 40);
  Ads().OnInterstitialClosed();  // and one with the popup closed
  tw.StepRealSeconds(Parameters().m_AdBreakCloseDelay + 0.1);
  EXPECT_EQ(Coins(), coins + 40);
}

TEST_F(AdBreakFixture, SwitchedOffTheBreakNeitherOpensNorCloses) {
  Announce();
  // The switch is turned off with the popup already open, so the closing is ignored too and the
  // test has to close it by hand before trying another notice.
  Parameters().m_AdBreakActiveAndroid = false;
  Ads().OnInterstitialClosed();
  tw.StepRealSeconds(Parameters().m_AdBreakCloseDelay + 0.1);
  EXPECT_TRUE(Shown());
  adBreak->Close();
  Announce();
  EXPECT_FALSE(Shown());
}

TEST_F(AdBreakFixture, OnlyABreakAnInterstitialCanFollowOpens) {
  // Level index 0 is the first level, below a start level of 2. Index 1, set further down, is the
  // second level and removes this obstacle.
  Ads().SetInterstitialStartLevel(2);  // the first level has no interstitials
  Announce();
  EXPECT_FALSE(Shown());
  Zarvo::Managers::GameManager::SetCurrentLevelIndex(1);
  // Each block clears the obstacle before it and sets one of its own, so a popup that stays closed
  // has a single cause: the level, then ads switched off, then automatic showing.
  Ads().DisableAds();
  Announce();
  EXPECT_FALSE(Shown());
  Ads().EnableAds();
  Ads().SetInterAutoShow(false);  // as a remote answer that leaves the key out
  Announce();
  EXPECT_FALSE(Shown()) << "no interstitial would follow: the popup would never close";
  Ads().SetInterAutoShow(true);
  Announce();
  EXPECT_TRUE(Shown());
}
