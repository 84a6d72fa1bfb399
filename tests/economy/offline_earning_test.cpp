/*
 * Checks the coins offered for the time a player was away, from the stored time of the last run to
 * the payment. The game cases write a save and hold the wall clock before booting, because the
 * absence is the gap between those two times, and then tap to reach the board. There the
 * controller works out an income and either opens a popup or settles the absence as too small to
 * offer. The popup pays through the multiply button or the claim button, but not both. Until the
 * absence is settled, the last-run time in the save has to stay as it was, or the absence would be
 * lost.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/ads/ad_service.h"
#include "engine/ads/simulated_ad_network.h"
#include "game/economy/ads_manager.h"
#include "game/flow/level_manager.h"
#include "tests/economy/offline_fixture.h"

namespace Zarvo::Testing {

namespace {

using Outcome = Managers::ScriptedRewardedAds::Outcome;
using Payments = std::vector<std::pair<std::int64_t, std::string>>;

constexpr const char* kNow = "2026-12-25T10:00:00+01:00";
// 300 minutes before kNow, which is beyond the 180 that count. With g at 50 the plain amount is
// therefore 900 and the doubled one 1800, the figures that recur below.
constexpr const char* kFiveHoursAgo = "2026-12-25T05:00:00+01:00";

TEST(OfflineEarning, TheAmountOfAnAbsence) {
  struct Case {
    const char* m_Name;
    OfflineGame::Gears m_Gears;
    const char* m_LastLogin;
    const char* m_Now;
    int m_OfflineStep;  // the upgrade's value is 5 a step
    // The expected values follow minutes * g / 10 + g * v / 100, with the minutes held between 0
    // and 180. For 60 minutes, g 100 and v 10 that is 600 + 10 = 610; with the clock put back the
    // first term is 0 and 10 remains.
    float m_Income;
    // An income has to be above 1 to be offered: 2 minutes at g 5 give exactly 1 and open no
    // popup.
    bool m_Offered;
  };
  // The offset case reads the same hour on both clocks, yet 10:00 at +01:00 is 09:00 at +00:00, so
  // 60 minutes have passed and g 50 earns 300.
  const Case cases[] = {
      {"away 300 min, g 50", OfflineGame::Fifty(), kFiveHoursAgo, kNow, 0, 900.0F, true},
      {"away 181 min pays as 180", OfflineGame::Fifty(), "2026-12-25T06:59:00+01:00", kNow, 0, 900.0F, true},
      {"away 2 min, g 5: not above 1", OfflineGame::Five(), "2026-12-25T09:58:00+01:00", kNow, 0, 1.0F, false},
      {"away 60 min, g 100, v 10", OfflineGame::Hundred(), "2026-12-25T09:00:00+01:00", kNow, 2, 610.0F, true},
      {"clock put 60 min back: only the bonus", OfflineGame::Hundred(), "2026-12-25T11:00:00+01:00", kNow, 2, 10.0F,
       true},
      {"offset changed between the runs", OfflineGame::Fifty(), "2026-12-25T10:00:00+01:00",
       "2026-12-25T10:00:00+00:00", 0, 300.0F, true},
      {"first start: only the bonus", OfflineGame::Fifty(), "", kNow, 2, 5.0F, true},
      {"no gears", {}, kFiveHoursAgo, kNow, 2, 0.0F, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    OfflineGame game;
    game.Play(OfflineGame::Save(c.m_Gears, c.m_LastLogin, c.m_OfflineStep), c.m_Now);
    // A failed ASSERT inside Play returns only from the helper, so the loop has to stop here
    // itself before it reads a game that never got going.
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_FLOAT_EQ(game.Offline().m_Income, c.m_Income);
    EXPECT_EQ(game.Offline().m_isActive, c.m_Offered);
    EXPECT_TRUE(game.Offline().m_isShowed);
    EXPECT_EQ(game.Offline().m_isClaimed, !c.m_Offered);  // too small: settled without a payment
    // An empty stored time is an ordinary first start, so it must not log the warning either.
    EXPECT_EQ(game.tw.Log().Count("The stored time of the last run"), 0);
  }
}

// The first text is no date at all and the third has the right form but names a 30 February. Each
// falls back to the income of a first start: no minutes, and 50 * 10 / 100 = 5 from two steps of
// the upgrade.
TEST(OfflineEarning, AStoredTimeThatCannotBeReadCountsAsNoTimeWithOneWarning) {
  // The second is the form older saves wrote: a local time of unknown zone.
  for (const char* stored : {"yesterday", "2024-03-05 07:08:09", "2026-02-30T10:00:00+01:00"}) {
    SCOPED_TRACE(stored);
    OfflineGame game;
    game.Play(OfflineGame::Save(OfflineGame::Fifty(), stored, 2), kNow);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_FLOAT_EQ(game.Offline().m_Income, 5.0F);  // the upgrade's term alone
    EXPECT_EQ(game.tw.Log().Count("The stored time of the last run"), 1) << game.tw.Log().Dump();
  }
}

TEST_F(OfflineFixture, ThePopupShowsWholeAbbreviatedAmountsAndTheMessageInThePastTense) {
  Play(Save(Fifty(), kFiveHoursAgo), kNow);
  ASSERT_TRUE(Offline().m_isActive);
  EXPECT_EQ(Text(Offline().m_EarnedText), "900");
  EXPECT_EQ(Text(Offline().m_ContentText), "Earned while you were away!\nWant to multiply it by 2?");
  // 900 times the multiplier 2 is 1800, abbreviated to one decimal.
  EXPECT_EQ(Text(Offline().m_RwIncomeText), "1.8K");
  EXPECT_EQ(Text(Offline().m_IncomeText), "900");
  EXPECT_EQ(Text(Offline().m_MultiplierText), "2X");
  for (const auto& text : {Offline().m_EarnedText, Offline().m_RwIncomeText, Offline().m_IncomeText})
    EXPECT_GT(text.Get()->m_Badge.m_Fill.a, 0.0F) << "the coin mark of the HUD";
}

TEST(OfflineEarningTexts, AmountsAreWholeCoinsAndTheMultiplierShort) {
  using Controller = Controllers::OfflineEarningController;
  // Below a thousand the fraction is cut off, so 358.9024 shows as 358 and never promises a coin
  // more than is earned. Abbreviated amounts are rounded to one decimal with halves going up:
  // 1250000 is 1.25M and shows as 1.3M.
  const std::pair<double, const char*> amounts[] = {
      {3528.774, "3.5K"}, {7.059999, "7"}, {358.9024, "358"}, {0.4, "0"}, {1250000.0, "1.3M"}};
  for (const auto& [coins, text] : amounts) EXPECT_EQ(Controller::AmountText("", coins), text) << coins;
  EXPECT_EQ(Controller::ContentText(1.5F), "Earned while you were away!\nWant to multiply it by 1.5?");
  // The button's label rounds to a whole number, halves upward (2.5 gives 3X), while the message
  // above keeps the fraction.
  const std::pair<float, const char*> multipliers[] = {{2.0F, "2X"}, {2.5F, "3X"}, {1.4F, "1X"}, {0.0F, "0X"}};
  for (const auto& [multiplier, text] : multipliers) EXPECT_EQ(Controller::MultiplierText(multiplier), text);
}

TEST_F(OfflineFixture, AWatchedVideoPaysTheMultipliedAmountOnceAndSettlesTheAbsence) {
  Play(Save(Fifty(), kFiveHoursAgo), kNow);
  ScriptAds();
  const std::int64_t before = Coins();
  ASSERT_TRUE(Press("OfflineMultiplyBtn"));
  EXPECT_EQ(Coins(), before + 1800);
  EXPECT_EQ(OfflinePayments(), (Payments{{1800, "offline_earning_yes"}}));
  ASSERT_EQ(m_Ads->m_Requests.size(), 1U);
  EXPECT_EQ(m_Ads->m_Requests[0].m_Placement, "offline_earning");
  EXPECT_FALSE(Offline().m_isActive);
  EXPECT_EQ(SavedTime(), kNow);  // paid and stored together

  // Past the two seconds after which the claim button would have appeared, so a refused press now
  // comes from the settled absence and not from the delay.
  tw.StepSeconds(2.5);
  EXPECT_FALSE(Press("OfflineClaimBtn"));
  EXPECT_FALSE(Press("OfflineMultiplyBtn"));
  EXPECT_EQ(OfflinePayments().size(), 1U);
}

TEST(OfflineEarning, AVideoNotWatchedKeepsThePopupAndThePlainAmountStaysOnOffer) {
  for (Outcome outcome : {Outcome::Skip, Outcome::Fail, Outcome::Unavailable}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    OfflineGame game;
    game.Play(OfflineGame::Save(OfflineGame::Fifty(), kFiveHoursAgo), kNow);
    if (::testing::Test::HasFatalFailure()) return;
    game.ScriptAds().m_Script = {outcome};
    // Taken before the video is tried, so the 900 expected at the end also shows that the failed
    // attempt itself paid nothing.
    const std::int64_t before = game.Coins();
    ASSERT_TRUE(game.Press("OfflineMultiplyBtn"));
    EXPECT_TRUE(game.Offline().m_isActive);
    EXPECT_EQ(game.Coins(), before);
    // The time in memory must not move while the popup is open, because the amount is still owed.
    EXPECT_EQ(game.StoredTime(), kFiveHoursAgo);

    // The claim button appears only after its delay of two seconds, so the press has to wait for
    // it.
    ASSERT_TRUE(game.tw.StepUntil([&] { return game.ClaimShown(); }, 300));
    ASSERT_TRUE(game.Press("OfflineClaimBtn"));
    EXPECT_EQ(game.Coins(), before + 900);
    EXPECT_EQ(game.OfflinePayments(), (Payments{{900, "offline_earning_no"}}));
    EXPECT_FALSE(game.Offline().m_isActive);
  }
}

// A video's success that arrives after the plain amount was taken pays nothing more.
TEST_F(OfflineFixture, TheTwoPaymentsExcludeEachOther) {
  Play(Save(Fifty(), kFiveHoursAgo), kNow);
  auto& network = dynamic_cast<Engine::SimulatedAdNetwork&>(*Engine::AdService::Find(tw.World()));
  // The video stays open with no result of its own, which lets the test deliver the result by hand
  // after the plain amount is taken.
  network.QueueOutcome(Engine::SimulatedAdNetwork::Outcome::StayOpen);
  ASSERT_TRUE(Press("OfflineMultiplyBtn"));
  auto& ads = *Managers::AdsManager::Instance();
  ASSERT_TRUE(ads.m_isAdShowing);
  EXPECT_TRUE(Press("OfflineMultiplyBtn"));  // a second press while the video runs asks for nothing
  ASSERT_TRUE(tw.StepUntil([&] { return ClaimShown(); }, 300));
  const std::int64_t before = Coins();
  ASSERT_TRUE(Press("OfflineClaimBtn"));
  // The late success finds the absence already settled. Were it paid as well, the coins would rise
  // by 900 + 1800 = 2700.
  ads.RewardedAdResultCallback(Managers::AdsManager::RewardedResult::Finished);
  EXPECT_EQ(Coins(), before + 900);
  EXPECT_EQ(OfflinePayments(), (Payments{{900, "offline_earning_no"}}));
}

TEST_F(OfflineFixture, TheClaimButtonComesTwoSecondsOfGameTimeAfterThePopup) {
  Play(Save(Fifty(), kFiveHoursAgo), kNow);
  ASSERT_TRUE(Offline().m_isActive);
  EXPECT_FALSE(ClaimShown());
  tw.StepSeconds(1.9);
  EXPECT_FALSE(ClaimShown());
  EXPECT_FALSE(Press("OfflineClaimBtn"));
  // 1.9 + 0.15 = 2.05 seconds in all, just past the delay.
  tw.StepSeconds(0.15);
  EXPECT_TRUE(ClaimShown());
}

TEST_F(OfflineFixture, TheAmountWaitsForTheBoardHoweverLateThePlayerTaps) {
  WriteSave(Save(Fifty(), kFiveHoursAgo));
  Hold(kNow);
  Boot();
  tw.StepRealSeconds(12.0);  // long past any fixed delay, and past a periodic update of the time
  EXPECT_FALSE(Offline().m_isShowed);
  // The 12 seconds exceed the ten-second interval at which a settled game stores the clock; here
  // nothing is settled, so the old time has to survive.
  EXPECT_EQ(SavedTime(), kFiveHoursAgo);
  Tap();
  ASSERT_TRUE(UntilDealtWith());
  EXPECT_TRUE(Offline().m_isActive);
  EXPECT_FLOAT_EQ(Offline().m_Income, 900.0F);
}

// The absence is the player's: with no video to be had the popup opens all the same, a little
// later, and pays the plain amount; the multiply button is greyed.
TEST_F(OfflineFixture, WithoutAVideoThePopupStillOpensAndPaysThePlainAmount) {
  WriteSave(Save(Fifty(), kFiveHoursAgo));
  Hold(kNow);
  Boot("never");
  Tap();
  // One second short of the longest wait for a video, so the popup must still be closed.
  tw.StepRealSeconds(Controller::kVideoWaitSeconds - 1.0);
  EXPECT_FALSE(Offline().m_isShowed) << "it waits a while for a video";
  ASSERT_TRUE(UntilDealtWith());
  ASSERT_TRUE(Offline().m_isActive);
  EXPECT_FALSE(Offline().m_RewardedButton->IsInteractable());
  EXPECT_FALSE(Press("OfflineMultiplyBtn"));
  // The two-second delay of the claim button does not apply when there is no video to offer.
  EXPECT_TRUE(ClaimShown()) << "the plain amount at once";
  const std::int64_t before = Coins();
  ASSERT_TRUE(Press("OfflineClaimBtn"));
  EXPECT_EQ(Coins(), before + 900);
  EXPECT_EQ(OfflinePayments(), (Payments{{900, "offline_earning_no"}}));
  tw.Quit();
  EXPECT_NE(SavedTime(), kFiveHoursAgo) << "the absence is settled";
}

// The popup does not open over a running duel; it waits for the board to come back.
TEST_F(OfflineFixture, ThePopupStaysClosedDuringADuel) {
  WriteSave(Save(Fifty(), kFiveHoursAgo));
  Hold(kNow);
  Boot("never");
  Tap();
  // Long enough for the income to be worked out but not for the wait for a video to end, so the
  // duel begins between the two.
  tw.StepSeconds(3.0);
  ASSERT_FLOAT_EQ(Offline().m_Income, 900.0F);
  auto* level = Managers::LevelManager::Instance();
  ASSERT_NE(level, nullptr);
  level->SetState(Managers::LevelManager::State::Duel);
  // Runs past the whole wait for a video, which leaves the duel as the only thing holding the
  // popup back.
  tw.StepRealSeconds(Controller::kVideoWaitSeconds + 2.0);
  EXPECT_FALSE(Offline().m_isShowed);
  level->SetState(Managers::LevelManager::State::Clicker);
  tw.StepFrames(2);
  EXPECT_TRUE(Offline().m_isActive);
}

// With ads switched off the multiply button pays at once, so the popup need not wait for a video.
TEST_F(OfflineFixture, WithAdsOffThePopupOpensWithoutAVideoAndTheMultiplyButtonPays) {
  WriteSave(Save(Fifty(), kFiveHoursAgo));
  Hold(kNow);
  Boot("never");
  // Has to come before the tap, so that ads are already off when the popup decides whether to wait
  // for a video.
  Managers::AdsManager::Instance()->DisableAds();
  Tap();
  ASSERT_TRUE(UntilDealtWith());
  ASSERT_TRUE(Offline().m_isActive);
  const std::int64_t before = Coins();
  ASSERT_TRUE(Press("OfflineMultiplyBtn"));
  EXPECT_EQ(Coins(), before + 1800);
  EXPECT_EQ(OfflinePayments(), (Payments{{1800, "offline_earning_yes"}}));
}

TEST(OfflineEarning, AnAbsenceLeftOpenAtQuitIsOfferedAgainAtTheNextStart) {
  // Carries the save file's text out of the first game, which is destroyed at the end of the
  // block, into the data directory of the second.
  std::string saved;
  {
    OfflineGame first;
    first.Play(OfflineGame::Save(OfflineGame::Fifty(), kFiveHoursAgo), kNow);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(first.Offline().m_isActive);
    first.tw.StepSeconds(11.0);  // a periodic update passes
    first.tw.Quit();
    EXPECT_EQ(first.SavedTime(), kFiveHoursAgo);
    std::ifstream in(first.tw.DataDir() / "data.json");
    saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  OfflineGame second;
  // The temporary stream closes at the end of this statement, so the file is complete before Boot
  // reads it.
  std::ofstream(second.tw.DataDir() / "data.json") << saved;
  // The absence is now 320 minutes, still counted as 180, so the offer is 900 again.
  second.Hold("2026-12-25T10:20:00+01:00");
  second.Boot();
  second.Tap();
  ASSERT_TRUE(second.UntilDealtWith());
  EXPECT_TRUE(second.Offline().m_isActive);
  EXPECT_FLOAT_EQ(second.Offline().m_Income, 900.0F);
}

TEST_F(OfflineFixture, OnceSettledTheStoredTimeFollowsTheClockEveryTenSecondsAndAtQuit) {
  Play(Save(Five(), "2026-12-25T09:58:00+01:00"), kNow);
  ASSERT_TRUE(Offline().m_isClaimed);  // too small to offer
  Hold("2026-12-25T10:00:30+01:00");
  // Stops in the frame in which the periodic save is seen, so the next interval of ten seconds is
  // measured from here: 9.5 seconds are too few, 10.5 are enough.
  ASSERT_TRUE(tw.StepUntil([&] { return SavedTime() == "2026-12-25T10:00:30+01:00"; }, 700));
  Hold("2026-12-25T10:00:45+01:00");
  tw.StepSeconds(9.5);
  EXPECT_EQ(SavedTime(), "2026-12-25T10:00:30+01:00");  // not yet
  tw.StepSeconds(1.0);
  EXPECT_EQ(SavedTime(), "2026-12-25T10:00:45+01:00");
  // A later moment written with another offset. Quitting stores it without waiting for the
  // interval and keeps the offset as it was given.
  Hold("2026-12-25T19:05:00+09:00");
  tw.Quit();
  EXPECT_EQ(SavedTime(), "2026-12-25T19:05:00+09:00");
}

}  // namespace

}  // namespace Zarvo::Testing
