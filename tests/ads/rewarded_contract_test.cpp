/*
 * Checks a rewarded request from the tap to its result: which handler runs and when, what is
 * reported, and how the interstitial count, the banner and the no-video notice respond. The
 * fixture's helper records each handler that runs, which shows both the kind and the number of
 * runs. Tests queue an outcome on the simulated network before requesting, then step time until it
 * plays out or close the video themselves. Reporting is read back from the analytics lines after
 * the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/ads_screen.h"
#include "game/economy/rewarded_state_pop_up.h"
#include "game/services/ad_notifications.h"
#include "game/services/rewarded_ads.h"
#include "tests/ads/ads_fixture.h"

using Outcome = Engine::SimulatedAdNetwork::Outcome;
using Params = Zarvo::Data::PublisherService::Params;
using Zarvo::Testing::AdsFixture;
using Zarvo::Testing::LinesOfKind;

namespace {

struct Rewarded : AdsFixture {
  std::vector<std::string> calls;
  // The list keeps growing from one request to the next, so a test that makes several clears it or
  // looks only at its end.
  bool Request(const std::string& _placement, const std::optional<Params>& _parameters = std::nullopt) {
    return Ads().ShowRewarded(
        _placement, _parameters, [this] { calls.emplace_back("success"); }, [this] { calls.emplace_back("skip"); },
        [this] { calls.emplace_back("fail"); });
  }
  // The publisher events of the placement, each as its name and parameter object.
  std::vector<Engine::Json> PublisherEvents(const std::vector<Engine::Json>& _lines, const std::string& _placement) {
    std::vector<Engine::Json> out;
    // The underscore after the placement is part of the match, so a longer name that merely begins
    // with the same letters is left out.
    for (const auto& line : LinesOfKind(_lines, "event"))
      if (line.value("name", "").starts_with("rw_" + _placement + "_")) out.push_back(line);
    return out;
  }
};

}  // namespace

TEST_F(Rewarded, ExactlyOneHandlerRunsLaterWithTheResultAndItsEvents) {
  BootReady();
  // Index 2 is the third level; events number levels from one, hence the 3 expected below.
  Zarvo::Managers::GameManager::SetCurrentLevelIndex(2);
  struct Case {
    const char* m_Placement;
    Outcome m_Outcome;
    const char* m_Handler;
    const char* m_Suffix;
    const char* m_Log;
  };
  const Case cases[] = {
      {"Boost_Speed", Outcome::WatchToEnd, "success", "success", "Rewarded Finished"},
      {"offline_earning", Outcome::CloseEarly, "skip", "skip", "Rewarded Skipped"},
      {"fail_revive", Outcome::FailToPlay, "fail", "fail", "Rewarded Failed"},
  };
  int notified = 0;
  int boardNotified = 0;
  Ads().onRewardedOpened.Add([&] { ++notified; });
  Zarvo::Managers::AdNotifications::Of(tw.World()).onRewardedOpened.Add([&] { ++boardNotified; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Placement);
    ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsRewardedReady(); }, 600));
    calls.clear();
    const int before = notified;
    Net().QueueOutcome(c.m_Outcome);
    EXPECT_TRUE(Request(c.m_Placement));
    EXPECT_TRUE(calls.empty()) << "a handler ran inside the request";
    EXPECT_TRUE(Ads().m_isAdShowing);
    EXPECT_EQ(notified, before + 1);
    EXPECT_EQ(Ads().m_RewardedEventType, c.m_Placement);
    ASSERT_TRUE(tw.StepUntil([&] { return !calls.empty(); }, 60 * 20));
    // The extra half second gives a second handler time to run, which would then appear in the
    // list.
    tw.StepRealSeconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{c.m_Handler}));
    EXPECT_FALSE(Ads().m_isAdShowing);
    EXPECT_TRUE(tw.Log().Contains(std::string("[AdsManager] ") + c.m_Log));
  }
  // The board's own notifications must report as many openings as the manager's.
  EXPECT_EQ(boardNotified, notified);

  const auto lines = AnalyticsLines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Placement);
    const std::string prefix = std::string("rw_") + c.m_Placement + "_";
    // Both kinds of event follow the same order, the tap first and then the result. For
    // offline_earning that is rw_offline_earning_tap, then rw_offline_earning_skip.
    const std::vector<std::string> expected{prefix + "tap", prefix + c.m_Suffix};
    EXPECT_EQ(Names(lines, "analytics_event", prefix), expected);
    const auto events = PublisherEvents(lines, c.m_Placement);
    ASSERT_EQ(events.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(events[i].at("name"), expected[i]);
      EXPECT_EQ(events[i].at("level"), 3);
      // A request without parameters still sends an empty object; the key is not left out.
      EXPECT_EQ(events[i].at("parameters"), Engine::Json::object());
    }
  }
}

TEST_F(Rewarded, TheRequestsParameterSetGoesWithEachOfItsPublisherEvents) {
  BootReady();
  ASSERT_TRUE(Request("UnlockColumnMultiplier", Params::New().Set("column_multiplier_id", "LineMultiplier_2")));
  ASSERT_TRUE(tw.StepUntil([&] { return !calls.empty(); }, 60 * 20));
  const auto events = PublisherEvents(AnalyticsLines(), "UnlockColumnMultiplier");
  ASSERT_EQ(events.size(), 2U);
  // The tap and the result must both carry the parameters, though they are given only once, with
  // the request.
  for (const auto& event : events) {
    EXPECT_EQ(event.at("parameters"), Engine::Json({{"column_multiplier_id", "LineMultiplier_2"}}));
    EXPECT_EQ(event.at("level"), 1);
  }
  // No outcome was queued, and the network's default one ends in success.
  EXPECT_EQ(events[1].at("name"), "rw_UnlockColumnMultiplier_success");
}

TEST_F(Rewarded, ARequestWithOnlyASuccessHandlerRunsNothingWhenSkippedOrFailed) {
  BootReady();
  for (Outcome outcome : {Outcome::CloseEarly, Outcome::FailToPlay}) {
    ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsRewardedReady(); }, 600));
    int granted = 0;
    Net().QueueOutcome(outcome);
    ASSERT_TRUE(Ads().ShowRewarded("upgrade_Income", std::nullopt, [&] { ++granted; }, {}, {}));
    ASSERT_TRUE(tw.StepUntil([&] { return !Ads().m_isAdShowing; }, 600));
    // The showing ends first, so a few more frames are stepped to catch a grant that comes late.
    tw.StepFrames(5);
    EXPECT_EQ(granted, 0);
  }
}

TEST_F(Rewarded, NoVideoShowsTheNoticeAndFailsAtOnceAfterTheTap) {
  // Plain Boot is used because BootReady would wait for ads that do not load here.
  Boot("never");
  auto* screen = Zarvo::UI::AdsScreen::Instance();
  ASSERT_NE(screen, nullptr);
  auto* notice = screen->m_RewardStatePopup.Get();
  ASSERT_NE(notice, nullptr);
  ASSERT_FALSE(notice->m_Container->IsActiveSelf());
  int notified = 0;
  Ads().onRewardedOpened.Add([&] { ++notified; });

  EXPECT_FALSE(Request("chancemeter_claim"));
  EXPECT_EQ(calls, (std::vector<std::string>{"fail"}));  // before the request returned
  EXPECT_FALSE(Ads().m_isAdShowing);
  EXPECT_EQ(notified, 0);
  EXPECT_TRUE(tw.Log().Contains("[AdsManager] Rewarded Is Not Ready"));
  EXPECT_TRUE(notice->m_Container->IsActiveSelf());
  // The notice goes away after its delay in game time.
  tw.Time().SetTimeScale(2.0F);
  // The steps bracket the delay: the notice is still up 0.1 seconds before its end and gone 0.1
  // seconds after.
  tw.StepSeconds(notice->m_HideDelay - 0.1);
  EXPECT_TRUE(notice->m_Container->IsActiveSelf());
  tw.StepSeconds(0.2);
  EXPECT_FALSE(notice->m_Container->IsActiveSelf());

  // Only the tap is reported. The fail handler has run, but a request with no video to play leaves
  // no result event.
  const auto lines = AnalyticsLines();
  EXPECT_EQ(Names(lines, "analytics_event", "rw_chancemeter_claim"),
            (std::vector<std::string>{"rw_chancemeter_claim_tap"}));
  EXPECT_EQ(Names(lines, "event", "rw_chancemeter_claim"), (std::vector<std::string>{"rw_chancemeter_claim_tap"}));
  // A later result of the network runs none of this request's handlers.
  calls.clear();
  Ads().RewardedAdResultCallback(Zarvo::Managers::AdsManager::RewardedResult::Finished);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Rewarded, WithAdsOffTheRewardIsGrantedAtOnceWithNothingShownOrReported) {
  BootReady();
  // The banner has to be up first, or its absence after switching ads off would prove nothing.
  ASSERT_TRUE(tw.StepUntil([&] { return Net().GetView().m_Banner; }, 600));
  Ads().DisableAds();
  tw.StepFrame();
  EXPECT_FALSE(Net().GetView().m_Banner);
  // A large timer keeps the cooldown from being the reason that no interstitial appears.
  Ads().m_InterstitialTimer = 1000.0F;
  EXPECT_TRUE(Ads().ShowInterstitial());
  EXPECT_TRUE(Request("save_name"));
  // The reward is granted before the request returns, whereas a video that plays brings its
  // handler later.
  EXPECT_EQ(calls, (std::vector<std::string>{"success"}));
  EXPECT_FALSE(Ads().m_isAdShowing);
  tw.StepFrames(3);
  EXPECT_FALSE(Net().GetView().m_FullScreen);
  const auto lines = AnalyticsLines();
  EXPECT_TRUE(Names(lines, "analytics_event", "rw_save_name").empty());
  EXPECT_TRUE(Names(lines, "event", "rw_save_name").empty());
  Ads().EnableAds();
  tw.StepFrame();
  EXPECT_TRUE(Net().GetView().m_Banner);
}

TEST_F(Rewarded, TheBannerAndItsLineShowOnceAnAdHasLoadedWhenAdsAreOn) {
  Boot();
  auto* line = Zarvo::UI::AdsScreen::Instance()->m_BannerLine.Get();
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(tw.StepUntil([&] { return Net().GetView().m_Banner; }, 600));
  EXPECT_TRUE(line->IsActiveSelf());
  Ads().DisableAds();
  // A load reported while ads are off must not bring the line back.
  Ads().OnAdsLoaded();
  EXPECT_FALSE(line->IsActiveSelf());
}

TEST_F(Rewarded, TheRewardResetRuleRestartsTheCountOnRequestAndOnFinish) {
  BootReady();
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset on" : "reset off");
    Parameters().m_IsRewardResetInter = reset;
    ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsRewardedReady(); }, 600));
    // The timer is set to 10 before the request and to 4 during the video, so the two restarts can
    // be told apart. With the rule on, each value drops to 0 at its own point; with it off, both
    // stay.
    Ads().m_InterstitialTimer = 10.0F;
    // The video stays up after its end, so the test decides when it closes and can change the
    // timer before that.
    Net().QueueOutcome(Outcome::StayOpen);
    ASSERT_TRUE(Request("Boost_Income"));
    EXPECT_EQ(Ads().m_InterstitialTimer, reset ? 0.0F : 10.0F);
    Ads().m_InterstitialTimer = 4.0F;
    tw.StepRealSeconds(12.0);  // past the video's end; the count stands still meanwhile
    EXPECT_EQ(Ads().m_InterstitialTimer, 4.0F);
    Net().Close();
    // Closing runs the handler before it returns, so the result is read without stepping a frame.
    EXPECT_EQ(calls.back(), "success");
    EXPECT_EQ(Ads().m_InterstitialTimer, reset ? 0.0F : 4.0F);
  }
  // A skipped video does not restart it.
  Parameters().m_IsRewardResetInter = true;
  ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsRewardedReady(); }, 600));
  Net().QueueOutcome(Outcome::StayOpen);
  ASSERT_TRUE(Request("Boost_Income"));
  Ads().m_InterstitialTimer = 4.0F;
  // One frame is far short of the video's end, so closing now counts as a skip, where the 12
  // seconds above led to a success.
  tw.StepFrame();
  Net().Close();
  EXPECT_EQ(calls.back(), "skip");
  EXPECT_EQ(Ads().m_InterstitialTimer, 4.0F);
}

TEST_F(Rewarded, AnUnknownResultOnlyEndsTheShowing) {
  BootReady();
  Net().QueueOutcome(Outcome::StayOpen);
  ASSERT_TRUE(Request("Boost_AutoClick"));
  // The cast forces in a value that is none of the known results. The showing flag must still be
  // cleared, but with no result to act on no handler runs.
  Ads().RewardedAdResultCallback(static_cast<Zarvo::Managers::AdsManager::RewardedResult>(7));
  EXPECT_FALSE(Ads().m_isAdShowing);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Rewarded, ASecondRequestWhileAVideoPlaysFailsWithoutTakingTheFirstOnesHandlers) {
  BootReady();
  Net().QueueOutcome(Outcome::StayOpen);
  // The first request records into a list of its own, so a handler that ran for the wrong request
  // would show up.
  std::vector<std::string> first;
  ASSERT_TRUE(Ads().ShowRewarded("Boost_Speed", std::nullopt, [&] { first.emplace_back("success"); }, {}, {}));
  EXPECT_FALSE(Request("Boost_Income"));
  // The second request has already failed by the time it returns, while the first video is still
  // on screen.
  EXPECT_EQ(calls, (std::vector<std::string>{"fail"}));
  EXPECT_TRUE(Ads().m_isAdShowing);
  // Eleven seconds take the first video past its end, so closing it grants the reward to the
  // request that started it.
  tw.StepRealSeconds(11.0);
  Net().Close();
  EXPECT_EQ(first, (std::vector<std::string>{"success"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"fail"}));
}

TEST_F(Rewarded, TheBoardsRewardedSeamReachesTheAdsManager) {
  BootReady();
  bool granted = false;
  // The call goes through the static RewardedAds entry. The placement read from the manager shows
  // that it arrived there, and the grant then comes back through the handler passed in.
  EXPECT_TRUE(Zarvo::Managers::RewardedAds::Show("GroupUnlocker_1", std::nullopt, [&] { granted = true; }, {}, {}));
  EXPECT_EQ(Ads().m_RewardedEventType, "GroupUnlocker_1");
  ASSERT_TRUE(tw.StepUntil([&] { return granted; }, 60 * 20));
}
