/*
 * Checks the simulated ad network by itself, without a game: start-up, loading, showing, results
 * and revenue, and at the end the notification type that carries such events. Make installs a
 * network with short times and writes each event it raises into one list, so tests can compare
 * both content and order. Initialize must come before anything loads; a show request then takes
 * effect on the next frame, and closing an interstitial starts the next load. Network delays run
 * in real time, whatever the game's time scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_service.h"
#include "engine/ads/simulated_ad_network.h"
#include "tests/support/test_world.h"

using Engine::AdNetwork;
using Engine::SimulatedAdNetwork;
using Format = Engine::AdNetwork::Format;
using Outcome = Engine::SimulatedAdNetwork::Outcome;
using Result = Engine::AdNetwork::RewardedResult;

namespace {

// The key with capital letters in the bad-key test is refused, so letter case matters.
constexpr const char* kKey = "0a1b2c3d4";

// The installed network belongs to the world's ad service and net only points at it. Each Make
// installs a new network but keeps the events list, which MakeReady clears once both ads have
// loaded.
struct NetworkFixture : ::testing::Test {
  Zarvo::Testing::TestWorld tw;
  SimulatedAdNetwork* net = nullptr;
  std::vector<std::string> events;

  static Engine::SimulatedAdSettings Fast() {
    Engine::SimulatedAdSettings s;
    s.m_InitializeSeconds = 0.1F;
    s.m_LoadSeconds = 0.5F;
    s.m_RetrySeconds = 2.0F;
    s.m_InterstitialSeconds = 3.0F;
    s.m_RewardedSeconds = 4.0F;
    return s;
  }
  void Make(const Engine::SimulatedAdSettings& _settings = Fast()) {
    auto& installed = Engine::AdService::Install(tw.World(), std::make_unique<SimulatedAdNetwork>(_settings));
    net = dynamic_cast<SimulatedAdNetwork*>(&installed);
    net->onInitialized.Add([this] { events.emplace_back("initialized"); });
    net->onAdLoaded.Add([this](Format _f) { events.push_back("loaded:" + std::to_string(static_cast<int>(_f))); });
    net->onInterstitialOpened.Add([this] { events.emplace_back("opened"); });
    net->onInterstitialClosed.Add([this] { events.emplace_back("closed"); });
    net->onImpression.Add([this](const Engine::ImpressionData& _i) { events.push_back("impression:" + _i.m_AdFormat); });
    net->SetRewardedResultCallback([this](Result _r) { events.push_back("result:" + std::to_string(static_cast<int>(_r))); });
  }
  // Initialised with both full-screen ads loaded.
  void MakeReady() {
    Make();
    net->Initialize(kKey);
    ASSERT_TRUE(tw.StepUntil([&] { return net->IsInterstitialReady() && net->IsRewardedAvailable(); }, 120));
    events.clear();
  }
};

}  // namespace

TEST_F(NetworkFixture, InitialisesAndLoadsInRealTimeWhateverTheGameTimeScale) {
  Make();
  // With the time scale at 0 game time stands still, so any progress below must come from real
  // time.
  tw.Time().SetTimeScale(0.0F);
  net->Initialize(kKey);
  EXPECT_FALSE(net->IsInitialized());
  // Initialising takes 0.1 s: 0.05 s is too early, 0.15 s is enough. At 0.70 s the loads, which
  // began at about 0.1 s and take 0.5 s, are done as well.
  tw.StepRealSeconds(0.05);
  EXPECT_FALSE(net->IsInitialized());
  tw.StepRealSeconds(0.1);
  EXPECT_TRUE(net->IsInitialized());
  EXPECT_EQ(events, (std::vector<std::string>{"initialized"}));
  EXPECT_FALSE(net->IsInterstitialReady());
  tw.StepRealSeconds(0.55);
  EXPECT_TRUE(net->IsInterstitialReady());
  EXPECT_TRUE(net->IsRewardedAvailable());
  // The numbers are the Format values of the two full-screen ads; no banner is loaded until
  // LoadBanner is called.
  EXPECT_EQ(events, (std::vector<std::string>{"initialized", "loaded:1", "loaded:2"}));
  EXPECT_EQ(net->GetAppKey(), kKey);
}

TEST_F(NetworkFixture, ABadAppKeyIsReportedAndNothingEverLoads) {
  Make();
  net->Initialize("0A1B2C3D4");
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "0A1B2C3D4"));
  // Far beyond the 0.6 s that initialising and loading would take with a good key.
  tw.StepRealSeconds(5.0);
  EXPECT_FALSE(net->IsInitialized());
  EXPECT_FALSE(net->IsInterstitialReady());
  EXPECT_TRUE(events.empty());
}

TEST_F(NetworkFixture, AnInterstitialOpensOnTheNextFrameCountsDownClosesAndLoadsAgain) {
  MakeReady();
  net->ShowInterstitial();
  EXPECT_TRUE(events.empty());  // nothing from inside the call
  // The loaded ad is used up inside the call, although it opens only on the next frame.
  EXPECT_FALSE(net->IsInterstitialReady());
  tw.StepFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression:INTER"}));
  ASSERT_TRUE(net->GetView().m_FullScreen);
  EXPECT_EQ(net->GetView().m_Format, Format::Interstitial);
  EXPECT_FLOAT_EQ(net->GetView().m_SecondsLeft, 3.0F);
  tw.Time().SetTimeScale(4.0F);  // the countdown is real time
  tw.StepRealSeconds(1.0);
  EXPECT_NEAR(net->GetView().m_SecondsLeft, 2.0F, 0.02F);
  // 1.0 s and 2.05 s make 3.05 s, just past the ad's 3 s, so it closes by itself.
  tw.StepRealSeconds(2.05);
  EXPECT_FALSE(net->GetView().m_FullScreen);
  EXPECT_EQ(events.back(), "closed");
  // The first load plus the one that the closing started.
  EXPECT_EQ(net->LoadCount(Format::Interstitial), 2U);
  tw.StepRealSeconds(0.55);
  EXPECT_TRUE(net->IsInterstitialReady());
}

TEST_F(NetworkFixture, AnInterstitialThatIsNotReadyShowsNothing) {
  // Initialize is not called, so no interstitial can have loaded.
  Make();
  net->ShowInterstitial();
  tw.StepFrames(3);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "no interstitial"));
  EXPECT_FALSE(net->GetView().m_FullScreen);
  EXPECT_TRUE(events.empty());
}

TEST_F(NetworkFixture, ARewardedVideoEndsAsItsViewerDoes) {
  struct Case {
    const char* m_Name;
    Outcome m_Outcome;
    double m_CloseAt;  // real seconds after opening; < 0: no close pressed
    Result m_Result;
    double m_EndsBy;   // real seconds after opening
  };
  // m_EndsBy is read only for videos that end by themselves; the others end at m_CloseAt or do not
  // open. The rewarded video lasts 4 s, so a close at 2 s is a skip and one at 6 s counts as
  // finished.
  const Case cases[] = {
      {"watched to the end", Outcome::WatchToEnd, -1.0, Result::Finished, 4.05},
      {"closed early by the script", Outcome::CloseEarly, -1.0, Result::Skipped, 1.05},
      {"failed to play", Outcome::FailToPlay, -1.0, Result::Failed, 0.0},
      {"closed by the button halfway", Outcome::WatchToEnd, 2.0, Result::Skipped, 2.05},
      {"left open, closed after its end", Outcome::StayOpen, 6.0, Result::Finished, 6.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    // Installs a new network for every case, so no queued outcome or loaded ad is carried over.
    MakeReady();
    net->QueueOutcome(c.m_Outcome);
    net->ShowRewarded();
    tw.StepFrame();
    const std::string result = "result:" + std::to_string(static_cast<int>(c.m_Result));
    // A video that fails to play raises no impression and does not open; its result arrives on the
    // next frame.
    if (c.m_Outcome == Outcome::FailToPlay) {
      EXPECT_EQ(events, (std::vector<std::string>{result}));
      EXPECT_FALSE(net->GetView().m_FullScreen);
      continue;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"impression:REWARDED"}));
    EXPECT_TRUE(net->GetView().m_FullScreen);
    if (c.m_CloseAt >= 0.0) {
      tw.StepRealSeconds(c.m_CloseAt);
      EXPECT_EQ(events.size(), 1U) << "ended before the close button";
      net->Close();
    } else {
      // Watched to the end, this stops at 3.95 s with the video still playing, and the 0.1 s below
      // takes it past 4 s. For the early close the same steps bracket 1 s.
      tw.StepRealSeconds(c.m_EndsBy - 0.1);
      EXPECT_EQ(events.size(), 1U) << "ended too soon";
      tw.StepRealSeconds(0.1);
    }
    EXPECT_EQ(events.back(), result);
    EXPECT_EQ(events.size(), 2U);
    EXPECT_FALSE(net->GetView().m_FullScreen);
  }
}

TEST_F(NetworkFixture, NoVideoToPlayFailsOnTheNextFrameNotInsideTheCall) {
  MakeReady();
  net->ShowRewarded();
  tw.StepFrame();
  // Drops the first video's impression, so that only the refused request can add an event.
  events.clear();
  net->ShowRewarded();  // one is already playing
  EXPECT_TRUE(events.empty());
  tw.StepFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"result:0"}));
  EXPECT_TRUE(net->GetView().m_FullScreen);  // the first one plays on
}

TEST_F(NetworkFixture, LoadsWithoutAnAdRetryAfterTheRetryDelay) {
  Make();
  net->SetAvailability({Engine::AdAvailability::Kind::Never, 0.0F});
  net->Initialize(kKey);
  // The sum is initialising, a first load that misses, the retry delay, a second load, and 0.05 s
  // to spare. Two loads have then started and both have missed, and a miss raises no event.
  tw.StepRealSeconds(0.1 + 0.5 + 2.0 + 0.5 + 0.05);
  EXPECT_FALSE(net->IsInterstitialReady());
  EXPECT_EQ(net->LoadCount(Format::Interstitial), 2U);
  EXPECT_EQ(events, (std::vector<std::string>{"initialized"}));

  // Scripted fills come before the availability: the next interstitial load misses, the rewarded
  // load right after it fills.
  net->SetAvailability({});
  net->QueueFill(false);
  net->QueueFill(true);
  // The second miss came about 0.05 s ago; the 2 s retry delay and a 0.5 s load just fit, so the
  // third round has ended.
  tw.StepRealSeconds(2.5);
  EXPECT_FALSE(net->IsInterstitialReady());
  EXPECT_TRUE(net->IsRewardedAvailable());
}

TEST_F(NetworkFixture, TheBannerShowsOnceLoadedWithOneImpressionPerShowing) {
  MakeReady();
  // A show request made before the banner has loaded is remembered, so no second call is needed
  // after the load.
  net->ShowBanner();
  tw.StepFrame();
  EXPECT_FALSE(net->GetView().m_Banner);
  net->LoadBanner();
  tw.StepRealSeconds(0.55);
  EXPECT_TRUE(net->GetView().m_Banner);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded:0", "impression:BANNER"}));
  net->HideBanner();
  tw.StepFrame();
  EXPECT_FALSE(net->GetView().m_Banner);
  net->ShowBanner();
  // Ten frames on screen add a single impression, and showing again after a hide needs no new
  // load.
  tw.StepFrames(10);
  EXPECT_EQ(events.back(), "impression:BANNER");
  EXPECT_EQ(events.size(), 3U);
}

TEST_F(NetworkFixture, ImpressionsCarryRevenueThatAddsUpOverTheLifetime) {
  MakeReady();
  std::vector<Engine::ImpressionData> seen;
  net->onImpression.Add([&](const Engine::ImpressionData& _i) { seen.push_back(_i); });
  net->ShowInterstitial();
  // The ad runs for 3 s, so it has closed and its replacement is already loading.
  tw.StepRealSeconds(4.0);
  ASSERT_TRUE(tw.StepUntil([&] { return net->IsInterstitialReady(); }, 120));
  net->ShowInterstitial();
  tw.StepFrame();
  ASSERT_EQ(seen.size(), 2U);
  for (const auto& i : seen) {
    EXPECT_EQ(i.m_AdNetwork, SimulatedAdNetwork::kNetworkName);
    EXPECT_FALSE(i.m_AdUnit.empty());
    EXPECT_FALSE(i.m_Placement.empty());
    EXPECT_EQ(i.m_Precision, "estimated");
    // Stops the test before either optional is dereferenced while empty.
    ASSERT_TRUE(i.m_Revenue && i.m_LifetimeRevenue);
    EXPECT_GE(*i.m_Revenue, 0.003);
    EXPECT_LE(*i.m_Revenue, 0.009);
  }
  // The network is new and these are its first two impressions, so the second lifetime total is
  // exactly their sum.
  EXPECT_DOUBLE_EQ(*seen[1].m_LifetimeRevenue, *seen[0].m_Revenue + *seen[1].m_Revenue);
}

TEST(AdNotification, SkipsHandlersWhoseOwnerIsGoneAndThoseRemovedDuringARaise) {
  Zarvo::Testing::TestWorld tw;
  Engine::Notification<int> notification;
  auto& owner = tw.Create("Owner");
  std::vector<std::string> calls;
  Engine::Notification<int>::Id second = 0;
  notification.Add([&](int) {
    // The handler sees second by reference, so it reads the id assigned below, before the first
    // raise. The handler removed here is skipped in the same raise, while the one added here waits
    // for the next raise.
    calls.emplace_back("first");
    notification.Remove(second);
    notification.Add([&](int) { calls.emplace_back("added"); });
  });
  second = notification.Add([&](int) { calls.emplace_back("second"); });
  notification.Add([&](int) { calls.emplace_back("owned"); }, &owner);
  notification.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "owned"}));
  // Once its owner is gone, the third handler is skipped by the next raise and no longer counted.
  owner.Destroy();
  tw.StepFrame();
  calls.clear();
  notification.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
  EXPECT_EQ(notification.Count(), 3U);  // first, added, added again
}
