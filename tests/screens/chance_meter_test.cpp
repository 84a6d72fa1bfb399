/*
 * Checks the reward meter of the completed screen, where a needle swings over zones and picks the
 * multiplier that a rewarded video pays out. Some cases use the game's own meter, two of them
 * after winning a level; the others build a bare meter with Rig() and choose its zones. In both,
 * Setup() fixes the reward and starts the needle and the collect button's delay. A claim stops the
 * needle and asks for a video, whose outcome decides between paying and offering the buttons
 * again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/local_variables.h"
#include "game/ui/chance_meter.h"
#include "game/ui/completed_screen.h"
#include "tests/support/empty_board.h"
#include "tests/screens/screens_fixture.h"

using Outcome = Zarvo::Managers::ScriptedRewardedAds::Outcome;
using Zarvo::Testing::ScreensFixture;
namespace UI = Zarvo::UI;

namespace {

// A video that stays on screen until the test ends it.
class HeldVideo final : public Zarvo::Managers::RewardedAds {
 public:
  Handler m_Success, m_Skip, m_Fail;
  bool ShowRewarded(const std::string& /*_placement*/, const std::optional<Params>& /*_parameters*/, Handler _success,
                    Handler _skip, Handler _fail) override {
    // The handlers are kept and none is called, so the request stays open until the test runs one
    // of them.
    m_Success = std::move(_success);
    m_Skip = std::move(_skip);
    m_Fail = std::move(_fail);
    return true;
  }
};

struct ChanceMeterTest : ScreensFixture {
  void SetUp() override {
    BootAndPlay();
    Zarvo::Testing::ClearActiveBoard();  // no gear pays into the balances the cases check
    tw.StepFrame();
    Coins() = 1000;
    InLevelCoins() = 120;
  }
  // The screen holds its meter by the base class, hence the cast. It would give null for a meter
  // of another class.
  UI::ChanceMeter& Meter() {
    return *dynamic_cast<UI::ChanceMeter*>(UI::CompletedScreen::Instance()->m_ChanceMeter.Get());
  }
  // Wins the level the way the debug buttons do; the meter is set up 0.2 s after the screen shows.
  void WinAndWaitForTheMeter() {
    Game().FinishLevel();
    Game().CompleteLevel();
    auto& screen = *UI::CompletedScreen::Instance();
    ASSERT_TRUE(tw.StepUntil([&] { return screen.m_State == UI::CompletedScreen::State::Shown; }, 300));
    // Just past the set-up at 0.2 s, so the needle has barely left its start when the case goes
    // on.
    tw.StepSeconds(0.25);
    ASSERT_TRUE(Meter().m_Container->IsActiveSelf());
    ASSERT_TRUE(Meter().m_IsWorking);
  }
  bool CollectShown() { return Meter().m_BtnCollect->GetObject().IsActiveSelf(); }
  bool BothUsable() { return Meter().m_BtnClaim->IsInteractable() && Meter().m_BtnCollect->IsInteractable(); }
  float NeedleX() { return Meter().m_Indicator->GetAnchoredPosition().x; }
  // Saved levels count from 0, so 1 means the first level is done. Both conditions must hold at
  // once, because the coins are banked on the way to the next level.
  bool BankedAndNext(std::int64_t _coins) {
    return tw.StepUntil([&] { return Zarvo::Managers::GameManager::SavedLevelIndex() == 1 && Coins() == _coins; },
                        900);
  }

  // A meter of its own beside the game's, with zones given as (centre, width, value) on a bar
  // from -400 to 400, the needle starting at -390.
  struct ZoneSpec {
    float m_Centre, m_Width;
    int m_Value;
  };
  // The meter belongs to an object in the scene, so the reference is good only until that object
  // is destroyed. A zone with centre -200 and width 300 spans -350 to -50, and a sweep from -390
  // to 390 is 780 units long.
  UI::ChanceMeter& Rig(const std::vector<ZoneSpec>& _zones) {
    Engine::SceneObject& root = tw.Scenes().FindLoaded("UIScene")->CreateObject("RigMeter");
    auto& meter = root.AddComponent<UI::ChanceMeter>();
    auto rect = [&](const std::string& _name, float _x, float _width) -> Engine::UI::RectTransform& {
      auto& r = root.CreateChild(_name).AddComponent<Engine::UI::RectTransform>();
      r.Place({0.5F, 0.5F}, {_x, 0.0F}, {_width, 90.0F});
      return r;
    };
    meter.m_StartPos = &rect("Start", -390.0F, 1.0F);
    meter.m_EndPos = &rect("End", 390.0F, 1.0F);
    meter.m_Indicator = &rect("Needle", -390.0F, 10.0F);
    for (std::size_t i = 0; i < _zones.size(); ++i)
      meter.m_Multipliers.push_back(
          {&rect("Zone" + std::to_string(i), _zones[i].m_Centre, _zones[i].m_Width), _zones[i].m_Value});
    meter.m_BtnClaim = &root.CreateChild("Claim").AddComponent<UI::CoreButton>();
    meter.m_BtnCollect = &root.CreateChild("Collect").AddComponent<UI::CoreButton>();
    meter.m_BonusRewardText = &root.CreateChild("Bonus").AddComponent<Engine::UI::Text>();
    return meter;
  }
  // The multipliers the needle selected, one entry per change, over _frames frames.
  std::vector<int> Selections(UI::ChanceMeter& _meter, int _frames) {
    std::vector<int> seen;
    for (int i = 0; i < _frames; ++i) {
      tw.StepFrame();
      // The first frame's value is recorded too, so a sweep that begins inside zone 3 starts its
      // list with 3.
      if (seen.empty() || seen.back() != _meter.m_SelectedMultiplyValue) seen.push_back(_meter.m_SelectedMultiplyValue);
    }
    return seen;
  }
};

TEST_F(ChanceMeterTest, AClaimPaysTheZonesMultipleAfterTheVideoAndACollectThePlainReward) {
  struct Case {
    bool m_Claim;
    std::int64_t m_Banked;
    const char* m_Event;
  };
  // With 120 coins and the needle on 5, the claim banks 120 x 5 = 600 and ends at 1600; the
  // collect ends at 1120.
  for (const Case& c : {Case{true, 600, "btn_rewardclaim_tapped"}, Case{false, 120, "btn_rewardcollect_tapped"}}) {
    SCOPED_TRACE(c.m_Event);
    if (!c.m_Claim) {
      PlayAgainAsTheFirstLevel(1000, 120);
      // A failed ASSERT inside a helper ends only that helper, so the case has to leave by itself.
      if (HasFatalFailure()) return;
    }
    auto& ads = ScriptAds();
    WinAndWaitForTheMeter();
    EXPECT_EQ(Meter().m_RewardText->GetText(), "+120");
    ASSERT_TRUE(tw.StepUntil([&] { return Meter().m_SelectedMultiplyValue == 5; }, 120)) << "the needle swings";
    EXPECT_EQ(Meter().m_RewardMultiplierText->GetText(), "5");
    EXPECT_EQ(Meter().m_BonusRewardText->GetText(), "+600");
    if (c.m_Claim) {
      ASSERT_TRUE(Press("RewardClaimBtn"));
      ASSERT_EQ(ads.m_Requests.size(), 1U);
      EXPECT_EQ(ads.m_Requests[0].m_Placement, "chancemeter_claim");
    } else {
      // Waits out the collect button's 3 s delay. The needle keeps swinging meanwhile, but no
      // multiplier touches the plain reward.
      tw.StepSeconds(3.0);
      ASSERT_TRUE(Press("RewardCollectBtn"));
      EXPECT_TRUE(ads.m_Requests.empty());
    }
    EXPECT_FALSE(BothUsable()) << "one choice only";
    const auto reported = Analytics("event", c.m_Event);
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0].value("level", 0), 1);
    ASSERT_TRUE(BankedAndNext(1000 + c.m_Banked));
    EXPECT_EQ(Transactions("coin", "ingame_coin_save").back(), c.m_Banked);
  }
}

TEST_F(ChanceMeterTest, AClaimBeforeTheNeedleEntersAnyZoneDoubles) {
  // The zone spans -50 to 50 and the needle starts at -390, so two frames leave it short. The
  // starting multiplier of 2 then applies: 120 x 2 = 240.
  UI::ChanceMeter& meter = Rig({{0.0F, 100.0F, 5}});
  ScriptAds();
  std::int64_t claimed = 0;
  meter.onRewardClaimed.Add([&](std::int64_t _reward) { claimed = _reward; }, &meter);
  meter.Setup(120);
  EXPECT_EQ(meter.m_BonusRewardText->GetText(), "+240");
  tw.StepFrames(2);  // still in the gap before the zone
  meter.OnBtnClickRewardClaim();
  EXPECT_EQ(claimed, 240);
}

TEST_F(ChanceMeterTest, AMissedClaimVideoLeavesBothButtonsAndTheCollectButtonComesAfterItsDelay) {
  struct Case {
    Outcome m_Outcome;
    double m_ClaimAt;  // seconds after the set-up
  };
  // The collect button's delay is 3 s: a claim at 1.0 comes before the button is due, one at 3.5
  // after it.
  for (const Case& c : {Case{Outcome::Skip, 1.0}, Case{Outcome::Fail, 1.0}, Case{Outcome::Unavailable, 1.0},
                        Case{Outcome::Skip, 3.5}, Case{Outcome::Unavailable, 3.5}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.m_Outcome) << " at " << c.m_ClaimAt);
    UI::ChanceMeter& meter = Rig({{-200.0F, 300.0F, 3}, {200.0F, 300.0F, 5}});
    auto& ads = ScriptAds();
    // The first video gives no reward and the second does, so one meter is claimed twice.
    ads.m_Script = {c.m_Outcome, Outcome::Success};
    std::vector<std::int64_t> claimed;
    meter.onRewardClaimed.Add([&](std::int64_t _reward) { claimed.push_back(_reward); }, &meter);
    meter.Setup(100);
    tw.StepSeconds(c.m_ClaimAt);
    // Read before the claim stops the needle. The second claim must pay this same value: a 3 gives
    // 300, in a single entry.
    const int value = meter.m_SelectedMultiplyValue;
    meter.OnBtnClickRewardClaim();
    EXPECT_TRUE(claimed.empty());
    EXPECT_TRUE(meter.m_BtnClaim->IsInteractable());
    // Usable and shown are separate: after a skip at 1.0 s the collect button is interactable
    // while its object is still hidden.
    EXPECT_TRUE(meter.m_BtnCollect->IsInteractable());
    // With no video to be had the plain reward was offered at once, without its delay.
    const bool collectOffered = c.m_ClaimAt >= 3.0 || c.m_Outcome == Outcome::Unavailable;
    EXPECT_EQ(meter.m_BtnCollect->GetObject().IsActiveSelf(), collectOffered);
    const float stoppedAt = meter.m_Indicator->GetAnchoredPosition().x;
    tw.StepSeconds(3.1 - c.m_ClaimAt);
    EXPECT_TRUE(meter.m_BtnCollect->GetObject().IsActiveSelf()) << "the way on, once the delay has passed";
    EXPECT_EQ(meter.m_Indicator->GetAnchoredPosition().x, stoppedAt) << "the needle stays stopped";
    meter.OnBtnClickRewardClaim();
    EXPECT_EQ(claimed, std::vector<std::int64_t>{100 * value}) << "a second claim pays the same multiplier";
    meter.GetObject().Destroy();
    tw.StepFrame();
  }
}

TEST_F(ChanceMeterTest, AVideoStillPlayingWhenTheDelayEndsShowsTheCollectButtonOnceItIsSkipped) {
  // The case keeps its own pointer to the video, so that it can still call m_Skip once the video
  // is installed in the world.
  auto held = std::make_shared<HeldVideo>();
  Zarvo::Managers::RewardedAds::Install(tw.World(), held);
  UI::ChanceMeter& meter = Rig({{0.0F, 780.0F, 3}});
  meter.Setup(100);
  tw.StepSeconds(1.0);
  meter.OnBtnClickRewardClaim();
  // 3.5 s after the set-up the 3 s delay has run out behind the open video. The button must then
  // appear within the skip call itself, as no frame is stepped in between.
  tw.StepSeconds(2.5);
  EXPECT_FALSE(meter.m_BtnCollect->GetObject().IsActiveSelf()) << "not while the video plays";
  held->m_Skip();
  EXPECT_TRUE(meter.m_BtnCollect->GetObject().IsActiveSelf());
  EXPECT_TRUE(meter.m_BtnCollect->IsInteractable());
}

TEST_F(ChanceMeterTest, TheNeedleSweepsTheBarInTheTimeTheSpeedGivesAndEntersEveryZoneOnTheWay) {
  struct Case {
    float m_Speed;
    int m_UpdatesToTheEnd;  // at 60 frames a second
  };
  // The speed is in sweeps a second: 3 takes 1/3 s, or 20 frames, and 6 takes 10. That is 39 and
  // 78 units a frame on average, against a middle zone 8 wide.
  for (const Case& c : {Case{3.0F, 20}, Case{6.0F, 10}}) {
    SCOPED_TRACE(c.m_Speed);
    Remote().m_ChanceMeterIndicatorSpeed = c.m_Speed;
    // A zone narrower than one frame's move of the needle is entered all the same.
    UI::ChanceMeter& meter = Rig({{-300.0F, 180.0F, 2}, {0.0F, 8.0F, 7}, {300.0F, 180.0F, 3}});
    meter.Setup(10);
    tw.StepFrame();  // the first update places the needle at the start
    EXPECT_FLOAT_EQ(meter.m_Indicator->GetAnchoredPosition().x, -390.0F);
    // In the gaps between zones the last value stays selected, so they add no entries to the list.
    const std::vector<int> seen = Selections(meter, c.m_UpdatesToTheEnd);
    EXPECT_NEAR(meter.m_Indicator->GetAnchoredPosition().x, 390.0F, 0.5F);
    EXPECT_EQ(seen, (std::vector<int>{2, 7, 3}));
    EXPECT_EQ(Selections(meter, c.m_UpdatesToTheEnd), (std::vector<int>{3, 7, 2})) << "and back";
    EXPECT_NEAR(meter.m_Indicator->GetAnchoredPosition().x, -390.0F, 0.5F);
    meter.GetObject().Destroy();
    tw.StepFrame();
  }
}

TEST_F(ChanceMeterTest, TheGamesMeterShowsItsZonesInOrderAndAbbreviatesLargeRewards) {
  // Replaces the 120 from SetUp() before the win, because the meter is set up with the level's
  // coins.
  InLevelCoins() = 1'200'000;
  WinAndWaitForTheMeter();
  EXPECT_EQ(Meter().m_RewardText->GetText(), "+1.2M");
  // The multiplier is still the starting 2 this soon after the set-up: 2 x 1.2M.
  EXPECT_EQ(Meter().m_BonusRewardText->GetText(), "+2.4M");
  EXPECT_EQ(Selections(Meter(), 21), (std::vector<int>{2, 3, 5, 3, 2}));
}

TEST_F(ChanceMeterTest, ANewSetUpStartsFromTwoAndAnEarlierSetUpsDelayShowsNothing) {
  // The zone covers the whole sweep, so a selected 2 after the needle has moved can only come from
  // the new set-up.
  UI::ChanceMeter& meter = Rig({{0.0F, 780.0F, 5}});
  meter.Setup(100);
  tw.StepSeconds(2.0);
  ASSERT_EQ(meter.m_SelectedMultiplyValue, 5);
  meter.StopMeter();
  meter.Setup(50);
  EXPECT_EQ(meter.m_SelectedMultiplyValue, 2);
  EXPECT_EQ(meter.m_BonusRewardText->GetText(), "+100");
  // The first set-up's delay would have ended 1 s after the second set-up, so a leftover timer
  // would have shown the button by now.
  tw.StepSeconds(1.5);
  EXPECT_FALSE(meter.m_BtnCollect->GetObject().IsActiveSelf()) << "3 s after the first set-up, 1.5 s after this one";
  tw.StepSeconds(1.6);
  EXPECT_TRUE(meter.m_BtnCollect->GetObject().IsActiveSelf());
}

TEST_F(ChanceMeterTest, APrototypeKeepsTheMeterHidden) {
  UI::ChanceMeter& meter = Meter();
  // Setup() decides whether the container shows, so the type must be set before the call. Hiding
  // is not permanent: the second Setup() shows the meter again.
  Zarvo::Data::LocalVariables::Instance()->m_ProductionType = Zarvo::Data::LocalVariables::ProductionType::Prototype;
  meter.Setup(100);
  EXPECT_FALSE(meter.m_Container->IsActiveSelf());
  Zarvo::Data::LocalVariables::Instance()->m_ProductionType = Zarvo::Data::LocalVariables::ProductionType::SoftLaunch;
  meter.Setup(100);
  EXPECT_TRUE(meter.m_Container->IsActiveSelf());
}

}  // namespace
