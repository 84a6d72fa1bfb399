/*
 * Checks the timers that pace interstitials, ad breaks and the rate-us prompt: when they count,
 * what stops them and what must hold before an ad is shown. The fixture waits for loaded ads and
 * then starts the count at zero with no start cooldown. From there the tests set timers directly
 * or step real time, and look at the simulated network and the log to see whether an ad really
 * appeared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/level_manager.h"
#include "game/services/ad_notifications.h"
#include "tests/ads/ads_fixture.h"

using Zarvo::Managers::LevelManager;
using Zarvo::Testing::AdsFixture;

namespace {

struct Cadence : AdsFixture {
  void SetUp() override {
    BootReady();
    Ads().SetInterStartCooldown(0.0F);
    // Reset after booting, so that time counted while the ads loaded does not carry over into a
    // test.
    Ads().m_InterstitialTimer = 0.0F;
  }
};

}  // namespace

TEST_F(Cadence, NothingIsCountedBeforeTheStartCooldownThenRealTimeIs) {
  // The start cooldown is compared with the real-time clock, so it is set one second from now.
  // After 0.9 seconds nothing is counted; after 2.0 seconds in total, about one second is.
  Ads().SetInterStartCooldown(static_cast<float>(tw.Time().RealTime()) + 1.0F);
  tw.Time().SetTimeScale(3.0F);
  tw.StepRealSeconds(0.9);
  EXPECT_EQ(Ads().m_InterstitialTimer, 0.0F);
  EXPECT_EQ(Ads().m_RateUsTimer, 0.0F);
  tw.StepRealSeconds(1.1);
  // About one second counted, in real time whatever the time scale.
  EXPECT_NEAR(Ads().m_InterstitialTimer, 1.0F, 0.05F);
  EXPECT_NEAR(Ads().m_RateUsTimer, 1.0F, 0.05F);
  // The break's timer runs ahead of the interstitial's by the open delay, which is what makes the
  // break fall due first.
  EXPECT_FLOAT_EQ(Ads().m_AdBreakTimer, Ads().m_InterstitialTimer + Parameters().m_AdBreakOpenDelay);
}

TEST_F(Cadence, TheCountStandsStillOutsideTheIdleBoardAndWhileAnAdShows) {
  struct Case {
    const char* m_Name;
    // The lambdas capture nothing so that they convert to plain function pointers; the fixture
    // comes in as their argument.
    void (*m_Set)(Cadence&);
    void (*m_Undo)(Cadence&);
  };
  const Case cases[] = {
      {"duel", [](Cadence&) { LevelManager::Instance()->SetState(LevelManager::State::Duel); },
       [](Cadence&) { LevelManager::Instance()->SetState(LevelManager::State::Clicker); }},
      {"rival view", [](Cadence&) { LevelManager::Instance()->SetState(LevelManager::State::View); },
       [](Cadence&) { LevelManager::Instance()->SetState(LevelManager::State::Clicker); }},
      {"ad on screen", [](Cadence& _f) { _f.Ads().m_isAdShowing = true; },
       [](Cadence& _f) { _f.Ads().m_isAdShowing = false; }},
      {"level over", [](Cadence& _f) { _f.Game().m_State = State::Completed; },
       [](Cadence& _f) { _f.Game().m_State = State::Playing; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    Ads().m_InterstitialTimer = 5.0F;
    c.m_Set(*this);
    tw.StepRealSeconds(1.0);
    EXPECT_EQ(Ads().m_InterstitialTimer, 5.0F);
    // Undone before the next case, so that only one condition at a time can be what stops the
    // count.
    c.m_Undo(*this);
  }
}

TEST_F(Cadence, ShowInterstitialChecksSwitchLevelReadinessAndAStrictCooldown) {
  Ads().SetInterstitialCooldown(20.0F);
  Ads().SetInterstitialStartLevel(2);
  struct Case {
    const char* m_Name;
    bool m_AdsOn;
    int m_LevelIndex;
    bool m_Ready;
    float m_Timer;
    // The return value and the showing are separate: with ads off the call returns true although
    // nothing is shown.
    bool m_Returns;
    bool m_Shows;
  };
  // With a start level of 2, index 0 is too low and index 1 is enough. A timer of 20.0 against a
  // cooldown of 20 is refused, and 20.01 is accepted.
  const Case cases[] = {
      {"ads off", false, 0, false, 0.0F, true, false},
      {"level below the start level", true, 0, true, 25.0F, false, false},
      {"none ready", true, 1, false, 25.0F, false, false},
      {"timer equal to the cooldown", true, 1, true, 20.0F, false, false},
      {"start level, cooldown over", true, 1, true, 20.01F, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    // An earlier case may have used up the loaded ad.
    ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsInterstitialReady(); }, 600));
    if (c.m_AdsOn)
      Ads().EnableAds();
    else
      Ads().DisableAds();
    Zarvo::Managers::GameManager::SetCurrentLevelIndex(c.m_LevelIndex);
    if (!c.m_Ready) {
      Net().ShowInterstitial();  // takes the loaded one away
      tw.StepFrame();
      Net().Close();
      ASSERT_FALSE(Ads().IsInterstitialReady());
    }
    // Set after all the stepping above, which could move the timer off the exact value under test.
    Ads().m_InterstitialTimer = c.m_Timer;
    tw.Log().Clear();
    EXPECT_EQ(Ads().ShowInterstitial(), c.m_Returns);
    EXPECT_EQ(tw.Log().Contains("[AdsManager] interstatial"), c.m_Shows);
    // A refused request leaves the count as it was; only a real showing restarts it.
    EXPECT_EQ(Ads().m_InterstitialTimer, c.m_Shows ? 0.0F : c.m_Timer);
    tw.StepFrame();
    EXPECT_EQ(Net().GetView().m_FullScreen, c.m_Shows);
    if (c.m_Shows) {
      EXPECT_TRUE(Ads().m_isAdShowing);
      Net().Close();
      tw.StepFrame();
      EXPECT_FALSE(Ads().m_isAdShowing);
      EXPECT_TRUE(tw.Log().Contains("[AdsManager] Interstitial Closed"));
    }
  }
}

TEST_F(Cadence, WithAutoShowTheBreakOpensPastCooldownLessDelayAndTheInterstitialPastCooldown) {
  PastTheTutorial();
  Ads().SetInterstitialCooldown(20.0F);
  Ads().SetInterstitialStartLevel(1);
  Ads().SetInterAutoShow(true);
  float lastTimer = 0.0F;  // at the end of the previous frame
  float timerAtBreak = -1.0F;
  float timerBeforeBreak = -1.0F;
  int breaks = 0;
  Ads().onAdBreakOpened.Add([&] {
    // Only the first notice marks the crossing; later ones just add to the number of breaks.
    if (breaks++ > 0) return;
    timerAtBreak = Ads().m_InterstitialTimer;
    timerBeforeBreak = lastTimer;
  });
  float timerAtShow = -1.0F;
  float timerBeforeShow = -1.0F;
  const auto subscription = Engine::Log::Subscribe([&](const std::string& _line, const std::string&, Engine::Log::Level) {
    // This line is logged before the count restarts, so the timer that let the ad through can
    // still be read here. Once the ad is showing it is already zero.
    if (_line == "[AdsManager] interstatial" && timerAtShow < 0.0F) {
      timerAtShow = Ads().m_InterstitialTimer;
      timerBeforeShow = lastTimer;
    }
  });
  int opened = 0;
  Zarvo::Managers::AdNotifications::Of(tw.World()).onInterstitialOpened.Add([&] { ++opened; });
  const bool shown = tw.StepUntil(
      [&] {
        lastTimer = Ads().m_InterstitialTimer;
        return Ads().m_isAdShowing;
      },
      60 * 30);
  // The handler refers to local variables, so it is removed before the assertion below, which
  // leaves the test if it fails.
  Engine::Log::Unsubscribe(subscription);
  ASSERT_TRUE(shown);
  // The break is due past 18, the cooldown of 20 less an open delay of 2. Each pair of checks
  // proves a crossing: above the limit at the event, not above it one frame earlier.
  EXPECT_GT(timerAtBreak, 18.0F);
  EXPECT_LE(timerBeforeBreak, 18.0F);
  EXPECT_GT(timerAtShow, 20.0F);
  EXPECT_LE(timerBeforeShow, 20.0F);
  EXPECT_GT(breaks, 1);  // raised every frame while due
  EXPECT_EQ(opened, 1);  // the board hears the interstitial open
  EXPECT_EQ(Ads().m_InterstitialTimer, 0.0F);
}

TEST_F(Cadence, WithoutAutoShowNoInterstitialFollowsTheBreak) {
  Ads().SetInterstitialCooldown(2.0F);
  Ads().SetInterstitialStartLevel(1);
  int breaks = 0;
  Ads().onAdBreakOpened.Add([&] { ++breaks; });
  tw.StepRealSeconds(3.0);
  // The notices show that the cadence did reach its limit, so the missing interstitial is due to
  // the switch.
  EXPECT_GT(breaks, 0);
  EXPECT_FALSE(tw.Log().Contains("interstatial"));
  EXPECT_FALSE(Ads().m_isAdShowing);
}

TEST_F(Cadence, TheRateUsCheckNeedsMoreThanItsCooldown) {
  Ads().SetRateUsCooldown(2.0F);
  // A timer equal to the cooldown is refused and kept; 2.5 against 2.0 passes and restarts at
  // zero.
  Ads().m_RateUsTimer = 2.0F;
  Ads().ShowRateUs();
  EXPECT_FALSE(tw.Log().Contains("Rate Us Show"));
  EXPECT_EQ(Ads().m_RateUsTimer, 2.0F);
  Ads().m_RateUsTimer = 2.5F;
  Ads().ShowRateUs();
  EXPECT_TRUE(tw.Log().Contains("[AdsManager] Rate Us Show"));
  EXPECT_EQ(Ads().m_RateUsTimer, 0.0F);
}

TEST_F(Cadence, AnAdLoadedRestartsTheCountAndHandlersGivenReplaceTheSubscribers) {
  Ads().m_InterstitialTimer = 7.0F;
  Ads().OnAdsLoaded();
  EXPECT_EQ(Ads().m_InterstitialTimer, 0.0F);

  int subscriber = 0;
  int given = 0;
  Ads().onInterstitialClosed.Add([&] { ++subscriber; });
  Ads().SetInterstitialStartLevel(1);
  Ads().m_InterstitialTimer = Ads().InterstitialCooldown() + 1.0F;
  // A handler passed with the request takes the place of the subscribed ones for the closing, so
  // the subscriber's count stays at zero.
  ASSERT_TRUE(Ads().ShowInterstitial([&] { ++given; }));
  ASSERT_TRUE(tw.StepUntil([&] { return given > 0; }, 600));
  EXPECT_EQ(subscriber, 0);
}
