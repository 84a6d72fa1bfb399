/*
 * Runs the boost buttons through their whole cycle in a stepped game world: a cooldown timer
 * counts up, the offer appears as a popup or a button, a press asks for a rewarded video, and the
 * boost taken changes a multiplier while an indicator counts its time down. Each test starts the
 * game through Play or BootAndPlay before it touches a boost, then steps frames and reads the
 * result from the boosts, the save records, the analytics and the time scale. The save record of a
 * boost ties these together, since its counters tell a first show from a later one and pick the
 * next duration.
 */
#include <gtest/gtest.h>

#include "game/data/player_data.h"

#include "game/economy/boost_auto_click.h"
#include "game/economy/boost_income.h"
#include "game/economy/boost_speed.h"
#include "game/duel/duel_controller.h"
#include "game/duel/duel_player_ai.h"
#include "game/duel/shape_duel.h"
#include "game/flow/level_manager.h"
#include "game/ui/rank_panel.h"
#include "tests/boosts/boosts_fixture.h"

namespace {

using Zarvo::Managers::ScriptedRewardedAds;
using Zarvo::Testing::BoostsFixture;
using Zarvo::UI::BaseBoost;
using Zarvo::UI::Boost_AutoClick;
using Zarvo::UI::Boost_Income;
using Zarvo::UI::Boost_Speed;

// The shown counter in the save record decides the form of the offer: at 0 the boost opens its
// popup, afterwards it shows only its button. Both count as a show, so the popup and the button
// that follows the decline leave the counter at 2.
TEST_F(BoostsFixture, TheFirstShowOpensThePopUpAndADeclineShowsTheButtonHalfASecondLater) {
  Play();
  auto& speed = Boost<Boost_Speed>();
  Only(speed);
  ASSERT_EQ(Record(speed).m_ShownCounter, 0) << "a new game has a record for every boost";
  tw.StepRealSeconds(speed.m_Cooldown - 1.0);
  EXPECT_FALSE(Controller().IsActivePopUp());
  EXPECT_FALSE(Visible("SpeedBoostBtn"));
  ASSERT_TRUE(tw.StepUntil([&] { return Controller().IsActivePopUp(); }, 90));
  EXPECT_FALSE(Visible("SpeedBoostNoBtn")) << "no thanks waits 2 s";
  tw.StepRealSeconds(2.1);
  EXPECT_TRUE(Visible("SpeedBoostNoBtn"));

  // The decline does not cost a full cooldown. The two steps after it bracket the half second:
  // still hidden after about 0.4 s, in view after about 0.55 s.
  ASSERT_TRUE(Press("SpeedBoostNoBtn"));
  tw.StepFrame();
  EXPECT_FALSE(Controller().IsActivePopUp());
  EXPECT_FALSE(Visible("SpeedBoostBtn")) << "hidden at once";
  tw.StepRealSeconds(0.4);
  EXPECT_FALSE(Visible("SpeedBoostBtn"));
  tw.StepRealSeconds(0.15);
  EXPECT_TRUE(Visible("SpeedBoostBtn")) << "0.5 s of counted time later";
  EXPECT_FALSE(Controller().IsActivePopUp()) << "and without its popup";
  EXPECT_EQ(Record(speed).m_ShownCounter, 2);
  EXPECT_TRUE(m_Ads->m_Requests.empty()) << "a decline asks for no video";
}

// The activation counter serves as the index into the list of durations and is held to its last
// entry. Four activations give 30, 45, 60 and again 60 seconds, while the counter itself goes on
// to 4.
TEST_F(BoostsFixture, TheDurationOfEachActivationFollowsTheListAndTheLastRepeats) {
  Play();
  auto& speed = Boost<Boost_Speed>();
  ASSERT_EQ(speed.m_IndicatorProperty.m_ActiveTimers, (std::vector<float>{30.0F, 45.0F, 60.0F})) << "remote times";
  std::vector<float> durations;
  // OnClickAction starts the boost within the call, so the newest indicator can be read straight
  // after it, before a frame takes any time off its timer.
  for (int i = 0; i < 4; ++i) {
    speed.OnClickAction();
    durations.push_back(Indicators().back()->m_Timer);
  }
  EXPECT_EQ(durations, (std::vector<float>{30.0F, 45.0F, 60.0F, 60.0F}));
  EXPECT_EQ(Record(speed).m_ActiveCounter, 4);

  struct Case {
    const char* m_Name;
    bool m_Record;
    bool m_Increment;
    int m_Counter;
    float m_Seconds;
  };
  // Counter 9 is held to the last entry, 60, and -3 to the first, 30. The last two cases keep
  // counter 2, which would give 60, so their 30 shows that the counter was not used.
  const Case cases[] = {{"first activation", true, true, 0, 30.0F},
                        {"counter beyond the list", true, true, 9, 60.0F},
                        {"negative counter", true, true, -3, 30.0F},
                        {"increment off", true, false, 2, 30.0F},
                        {"no save record", false, true, 2, 30.0F}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    speed.m_IndicatorProperty.m_UseIncrement = c.m_Increment;
    Record(speed).m_ActiveCounter = c.m_Counter;
    if (!c.m_Record) Record(speed).m_BoostId = "Boost_Renamed";
    EXPECT_EQ(speed.m_IndicatorProperty.GetActiveTimer(), c.m_Seconds);
    // The renamed record can no longer be found by the boost's id, so it is put right by position.
    // This needs the speed boost's record to be the first in the save.
    if (!c.m_Record) Data().m_Data.m_BoostData.m_Data.front().m_BoostId = "Boost_Speed";
  }
}

// With no durations the boost still activates but lasts 0 seconds, so within three frames its
// indicator is gone and the multiplier is back at 1. The duration is asked for several times here,
// yet the error is logged once, which keeps a label that is refreshed often from flooding the log.
TEST_F(BoostsFixture, AnEmptyDurationListLastsNoTimeWithOneErrorLine) {
  Play();
  auto& speed = Boost<Boost_Speed>();
  speed.m_IndicatorProperty.m_ActiveTimers.clear();
  EXPECT_EQ(speed.m_IndicatorProperty.GetActiveTimer(), 0.0F);
  EXPECT_EQ(speed.DurationLabel(), "For 0 sec");
  speed.OnClickAction();
  tw.StepFrames(3);
  EXPECT_EQ(tw.Log().Count("has no active times"), 1) << tw.Log().Dump();
  EXPECT_TRUE(Indicators().empty()) << "the boost has come and gone";
  EXPECT_EQ(Tap().m_BoosterSpeedMultiplier, 1.0F);
}

TEST_F(BoostsFixture, TheCooldownStandsStillBeforeTheTutorialWhileAPopUpIsOpenAndDuringAnAd) {
  BootAndPlay("always");
  ScriptAds();
  auto& speed = Boost<Boost_Speed>();
  auto& income = Boost<Boost_Income>();
  Only(income);
  tw.StepRealSeconds(40.0);
  EXPECT_EQ(income.m_Timer, 0.0F) << "before the tutorial";
  EXPECT_EQ(income.m_State, BaseBoost::State::Hide);

  Data().m_Data.m_isTutorialCompleted = true;
  // The popup belongs to the speed boost while the timer watched is the income boost's: one open
  // popup holds up the cooldowns of the other boosts too.
  speed.m_BoostPopUp->Show();
  tw.StepRealSeconds(5.0);
  EXPECT_EQ(income.m_Timer, 0.0F) << "while a popup is open";
  speed.m_BoostPopUp->OnClickButtonNo();
  tw.StepRealSeconds(1.0);
  const float counted = income.m_Timer;
  EXPECT_NEAR(counted, 1.0F, 0.05F);

  auto* ads = Zarvo::Managers::AdsManager::Instance();
  ASSERT_TRUE(ads->ShowRewarded("test", std::nullopt, {}, {}, {}));
  tw.StepRealSeconds(5.0);
  EXPECT_TRUE(ads->m_isAdShowing);
  // Compared exactly, not nearly: not even one frame of the ad may be added to the cooldown.
  EXPECT_EQ(income.m_Timer, counted) << "during an ad";
  ASSERT_TRUE(tw.StepUntil([&] { return !ads->m_isAdShowing; }, 900));
  tw.StepRealSeconds(1.0);
  EXPECT_GT(income.m_Timer, counted) << "and on again after it";
}

// Only a video watched to its end activates the boost. Each press still reaches the ad service,
// also when no video is available, hence three requests and no activation.
TEST_F(BoostsFixture, ASkippedFailedOrMissingVideoChangesNothing) {
  Play();
  auto& speed = Boost<Boost_Speed>();
  for (const auto outcome : {ScriptedRewardedAds::Outcome::Skip, ScriptedRewardedAds::Outcome::Fail,
                             ScriptedRewardedAds::Outcome::Unavailable}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    Due(speed);
    ASSERT_TRUE(Visible("SpeedBoostBtn"));
    m_Ads->m_Script = {outcome};
    ASSERT_TRUE(Press("SpeedBoostBtn"));
    tw.StepFrames(2);
    EXPECT_TRUE(Visible("SpeedBoostBtn")) << "the button stays in view";
    EXPECT_EQ(speed.m_State, BaseBoost::State::Show);
    EXPECT_TRUE(Indicators().empty());
    EXPECT_EQ(Record(speed).m_ActiveCounter, 0);
    EXPECT_EQ(TimeScale(), 1.0F);
  }
  EXPECT_EQ(m_Ads->m_Requests.size(), 3U);
  EXPECT_EQ(m_Ads->m_Requests.back().m_Placement, "Boost_Speed") << "the boost's id is the placement";
  EXPECT_TRUE(Analytics("event", "Boost_Speed_active").empty());
}

TEST_F(BoostsFixture, ABoostTakenRunsItsDurationInRealTimeAndItsIndicatorGoesWithIt) {
  Play();
  auto& speed = Boost<Boost_Speed>();
  Due(speed);
  ASSERT_TRUE(Press("SpeedBoostBtn"));
  tw.StepFrame();
  EXPECT_FALSE(Visible("SpeedBoostBtn")) << "hidden while it runs";
  ASSERT_EQ(Indicators().size(), 1U);
  EXPECT_EQ(Indicators()[0]->GetObject().GetName(), "BoostIndicator_Boost_Speed");
  EXPECT_TRUE(Controller().HasActiveIndicator());
  EXPECT_EQ(Analytics("event", "Boost_Speed_active").size(), 1U);
  EXPECT_EQ(Analytics("event", "Boost_Speed_active")[0].value("level", 0), 1);

  tw.StepRealSeconds(29.9);
  EXPECT_EQ(Tap().m_BoosterSpeedMultiplier, 2.0F);
  EXPECT_EQ(speed.m_Timer, 0.0F) << "no cooldown while it runs";
  // Brings the total to just over 30 s, the first duration in the list. The cooldown starts from 0
  // only when the boost ends, so the button needs the whole cooldown after this point.
  tw.StepRealSeconds(0.2);
  EXPECT_EQ(Tap().m_BoosterSpeedMultiplier, 1.0F);
  tw.StepFrame();
  EXPECT_TRUE(Indicators().empty());
  EXPECT_FALSE(Controller().HasActiveIndicator()) << "no indicator is left behind";
  tw.StepRealSeconds(speed.m_Cooldown - 1.0);
  EXPECT_FALSE(Visible("SpeedBoostBtn"));
  tw.StepRealSeconds(1.1);
  EXPECT_TRUE(Visible("SpeedBoostBtn")) << "back after its cooldown";
}

// The effect and its countdown are timed apart. The effect runs on through the video and is over
// at 5 + 25.1 = 30.1 s. The indicator misses the 10 s of video, so it has counted about 20 s by
// then and has about 10 left.
TEST_F(BoostsFixture, AnAdInsideABoostStopsTheIndicatorButNotTheBoost) {
  Play("always");
  tw.StepRealSeconds(2.0);  // the ad network has a video ready
  auto& speed = Boost<Boost_Speed>();
  Only(speed);
  speed.OnClickAction();
  tw.StepRealSeconds(5.0);
  auto* ads = Zarvo::Managers::AdsManager::Instance();
  ASSERT_TRUE(ads->ShowRewarded("test", std::nullopt, {}, {}, {}));  // a 10 s video
  tw.StepRealSeconds(25.1);
  EXPECT_EQ(Tap().m_BoosterSpeedMultiplier, 1.0F) << "the effect ends 30 s after it began";
  ASSERT_EQ(Indicators().size(), 1U);
  EXPECT_NEAR(Indicators()[0]->m_Timer, 10.0F, 0.3F) << "the countdown stood still during the video";
  tw.StepRealSeconds(10.2);
  EXPECT_TRUE(Indicators().empty());
}

// The game screen, with the boost buttons and their countdowns, is hidden through a duel and its
// end screen; the boost's countdown and the cooldown after it keep real time meanwhile, so the
// board comes back with the boost over, no indicator left to lock the rank panel, and the button
// due when its cooldown says.
TEST_F(BoostsFixture, CountdownsAndCooldownsRunOnRealTimeBehindTheDuelAndTheEndScreens) {
  Play();
  auto& income = Boost<Boost_Income>();
  Due(income);
  // Fixes the moment the button is due: 30 s of boost and 20 s of cooldown make 50 s after the
  // press.
  income.m_Cooldown = 20.0F;
  ASSERT_TRUE(Press("IncomeBoostBtn"));
  const double taken = tw.Time().RealTime();
  tw.StepRealSeconds(10.0);
  ASSERT_EQ(Indicators().size(), 1U);
  EXPECT_NEAR(Indicators()[0]->m_Timer, 20.0F, 0.1F);

  auto& level = *Zarvo::Managers::LevelManager::Instance();
  // An opponent without an army, whatever the content's opponents ask: the match waits for the
  // shapes below.
  Zarvo::Data::PlayerData::Instance()->m_Data.m_CurrentAILevel = 0;
  level.StartDuel();
  tw.StepRealSeconds(25.0);  // the boost ends behind the duel, at 30 s
  auto& duel = *level.m_DuelControllerObject->GetComponent<Zarvo::Game::DuelController>();
  // Levels set to 0 bring the match to its end, so that the reward button can be pressed. An entry
  // may be null, so each is checked first.
  for (const auto& shape : duel.m_DuelPlayer_AI->m_DuelShapes)
    if (shape) shape->SetShapeLevel(0);
  ASSERT_TRUE(tw.StepUntil([&] { return Press("RewardCollectBtn"); }, 900));
  ASSERT_TRUE(InState(State::WaitingPlayerAct, 1200));
  ASSERT_TRUE(Press("PlayBtn"));
  ASSERT_TRUE(InState(State::Playing));
  tw.StepFrames(2);
  const double back = tw.Time().RealTime() - taken;
  // Past this moment the button could already be in view, and the check that it is still hidden
  // would say nothing about the cooldown.
  ASSERT_LT(back, 49.0) << "back before the cooldown is over";

  EXPECT_TRUE(Indicators().empty()) << "the countdown ran out behind the screens";
  EXPECT_FALSE(Controller().HasActiveIndicator());
  Zarvo::UI::RankPanel::Instance()->Show();
  EXPECT_TRUE(Zarvo::UI::RankPanel::Instance()->GetObject().GetChild(0).IsActiveSelf()) << "the rank panel opens";
  Zarvo::UI::RankPanel::Instance()->Hide();
  EXPECT_FALSE(Visible("IncomeBoostBtn"));
  ASSERT_TRUE(tw.StepUntil([&] { return Visible("IncomeBoostBtn"); }, 1200));
  EXPECT_NEAR(tw.Time().RealTime() - taken, 50.0, 0.2) << "the cooldown counted from the boost's end";
}

// Speed gives 2 and auto click 1.5, which multiply to 3; a tap makes it 6. The 31 s at the end
// outlast both boosts, and the tap's own doubling has run out by then as well.
TEST_F(BoostsFixture, SpeedAndAutoClickMultiplyTheTimeScaleOnTheBoardButNotInADuel) {
  Play();
  Boost<Boost_Speed>().OnClickAction();
  Boost<Boost_AutoClick>().OnClickAction();
  tw.StepFrame();
  EXPECT_FLOAT_EQ(TimeScale(), 3.0F);
  Tap().OnFingerTap(Engine::Finger{});
  tw.StepFrame();
  EXPECT_FLOAT_EQ(TimeScale(), 6.0F) << "tapping doubles it again";
  Zarvo::Managers::LevelManager::Instance()->SetState(Zarvo::Managers::LevelManager::State::Duel);
  tw.StepFrame();
  EXPECT_FLOAT_EQ(TimeScale(), 1.0F) << "the duel runs at its own pace";
  Zarvo::Managers::LevelManager::Instance()->SetState(Zarvo::Managers::LevelManager::State::Clicker);
  tw.StepRealSeconds(31.0);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0F) << "both over";
}

// Popup answers can arrive after it has closed, so both handlers must do nothing then. Otherwise a
// late no would start the cooldown of a boost that is still running, and a late yes would ask for
// a second video.
TEST_F(BoostsFixture, AnswersToAClosedPopUpAreIgnored) {
  Play();
  auto& speed = Boost<Boost_Speed>();
  Only(speed);
  speed.m_Timer = speed.m_Cooldown;
  tw.StepFrame();
  auto& popup = *speed.m_BoostPopUp.Get();
  ASSERT_TRUE(popup.m_isActive);
  ASSERT_TRUE(Press("SpeedBoostYesBtn"));
  tw.StepFrame();
  ASSERT_EQ(Indicators().size(), 1U) << "taken from the popup";
  tw.StepRealSeconds(2.5);
  EXPECT_FALSE(Visible("SpeedBoostNoBtn")) << "the delayed no thanks of a closed popup stays away";
  popup.OnClickButtonNo();
  popup.OnClickButtonYes();
  tw.StepFrames(2);
  EXPECT_EQ(speed.m_Timer, 0.0F) << "a late no does not restart the cooldown of the running boost";
  EXPECT_FALSE(speed.m_isCoolDownActive);
  EXPECT_EQ(m_Ads->m_Requests.size(), 1U) << "a late yes asks for no video";
}

// Setup keeps the records it finds, in their order and with their counters, even one whose id no
// button has. It appends a zeroed record for each boost without one: 2 kept and 4 added make 6.
TEST_F(BoostsFixture, SaveRecordsAreMatchedByIdAndKept) {
  Play();
  auto& records = Data().m_Data.m_BoostData.m_Data;
  Zarvo::Data::Local::BoostData::Data speed;
  speed.m_BoostId = "Boost_Speed";
  speed.m_ShownCounter = 3;
  speed.m_ActiveCounter = 2;
  Zarvo::Data::Local::BoostData::Data old;
  old.m_BoostId = "Boost_Retired";
  records = {old, speed};
  Controller().Setup();
  std::vector<std::string> ids;
  for (const auto& record : records) ids.push_back(record.m_BoostId);
  EXPECT_EQ(ids, (std::vector<std::string>{"Boost_Retired", "Boost_Speed", "Boost_AddShape", "Boost_Income",
                                           "Boost_AutoClick", "Boost_Merge"}));
  EXPECT_EQ(records[1].m_ShownCounter, 3);
  EXPECT_EQ(records[1].m_ActiveCounter, 2);
  EXPECT_EQ(records[2].m_ShownCounter, 0);
  Controller().Setup();
  EXPECT_EQ(records.size(), 6U) << "set up again, nothing doubles";
}

TEST_F(BoostsFixture, PopUpsDescribeTheirBoostWithTheRemoteFactorsAndTheNextDuration) {
  Play();
  Remote().m_BoostSpeedMultiplier = 2.5F;
  struct Case {
    BaseBoost* m_Boost;
    const char* m_Text;
  };
  // One earlier activation moves the income boost to the second entry of its list, so its popup
  // and its button both say 45 seconds, while the speed boost, never activated, still offers 30.
  Record(Boost<Boost_Income>()).m_ActiveCounter = 1;
  const Case cases[] = {{&Boost<Boost_Speed>(), "Get 2.5X speed for 30 seconds!"},
                        {&Boost<Boost_Income>(), "Get 3X income for 45 seconds!"},
                        {&Boost<Boost_AutoClick>(), "Get auto click for 20 seconds!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Text);
    auto& popup = *c.m_Boost->m_BoostPopUp.Get();
    popup.Show();
    EXPECT_EQ(popup.m_ContentText->GetText(), c.m_Text);
    popup.Hide();
  }
  Due(Boost<Boost_Income>());
  tw.StepSeconds(1.1);
  EXPECT_EQ(Boost<Boost_Income>().m_TextSec->GetText(), "For 45 sec") << "the button's label";
}

}  // namespace
