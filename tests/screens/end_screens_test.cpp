#include <gtest/gtest.h>

#include "game/core/utilities.h"
#include "game/data/local_variables.h"
#include "game/economy/ads_screen.h"
#include "game/economy/rewarded_state_pop_up.h"
#include "game/flow/actions/action_return_duel.h"
#include "game/ui/base_chance_meter.h"
#include "game/ui/chance_meter.h"
#include "game/ui/completed_screen.h"
#include "game/ui/failed_screen.h"
#include "tests/screens/screens_fixture.h"

using Outcome = Zarvo::Managers::ScriptedRewardedAds::Outcome;
using Production = Zarvo::Data::LocalVariables::ProductionType;
using Zarvo::Testing::ScreensFixture;
namespace UI = Zarvo::UI;

namespace {

// Stands in for the reward multiplier: notes its set-up; the test calls its callbacks.
class StandInMeter : public UI::BaseChanceMeter {
 public:
  std::int64_t m_Reward = -1;
  void Setup(std::int64_t _reward) override { m_Reward = _reward; }
};

struct EndScreens : ScreensFixture {
  // How often the ad network has a video.
  virtual std::string Availability() const { return {}; }
  void SetUp() override {
    BootAndPlay(Availability());
    Coins() = 1000;
    InLevelCoins() = 120;
  }
  UI::CompletedScreen& Completed() { return *UI::CompletedScreen::Instance(); }
  UI::FailedScreen& Failed() { return *UI::FailedScreen::Instance(); }
  template <class S>
  bool Shown(S& _screen) {
    return _screen.m_State == S::State::Shown && _screen.GetContentRoot()->IsActiveSelf();
  }
  // Ends the level the way the debug buttons do, and waits for its end screen.
  void Win() {
    Game().FinishLevel();
    Game().CompleteLevel();
    ASSERT_TRUE(tw.StepUntil([&] { return Shown(Completed()); }, 200));
  }
  void Lose() {
    Game().FinishLevel();
    Game().FailLevel();
    ASSERT_TRUE(tw.StepUntil([&] { return Shown(Failed()); }, 200));
  }
  StandInMeter& PlugMeter() {
    auto& meter = tw.Scenes().FindLoaded("UIScene")->CreateObject("ChanceMeter").AddComponent<StandInMeter>();
    Completed().m_ChanceMeter = &meter;
    Completed().SetEnabled(false);  // subscribes again, to the new meter
    Completed().SetEnabled(true);
    return meter;
  }
  // The counter writes coins abbreviated, as the top bar does.
  std::string BarText(UI::CurrencyBar* _bar) { return _bar->m_CurrencyText->GetText(); }
  static std::string Pretty(std::int64_t _coins) { return Zarvo::Core::Utilities::Utilities::GetPrettyValue(_coins); }
  // The number an abbreviated text stands for, to its one decimal.
  static double Value(const std::string& _text) {
    const bool thousands = !_text.empty() && _text.back() == 'K';
    return std::stod(thousands ? _text.substr(0, _text.size() - 1) : _text) * (thousands ? 1000.0 : 1.0);
  }
  bool BankedAndNext(std::int64_t _coins) {
    return tw.StepUntil([&] { return Zarvo::Managers::GameManager::SavedLevelIndex() == 1 && Coins() == _coins; },
                        600);
  }
  Zarvo::LevelLoop::ActionReturnDuel& ReturnAction() {
    return *ActionOf<Zarvo::LevelLoop::ActionReturnDuel>(Zarvo::Events::States::ReturnDuel);
  }
  bool RewardBoxShown(auto& _screen) { return _screen.m_RewardBox->IsActiveSelf(); }
};

TEST_F(EndScreens, TheMetersRewardReplacesTheLevelsCoinsAndTheBarCountsItIn) {
  for (const bool claimed : {false, true}) {
    SCOPED_TRACE(claimed ? "claimed with a video" : "collected");
    if (claimed) {
      // Back to a level that is being played, with the same balances.
      PlayAgainAsTheFirstLevel(1000, 120);
      if (HasFatalFailure()) return;
    }
    StandInMeter& meter = PlugMeter();
    Win();
    EXPECT_EQ(BarText(Completed().m_CurrencyBar.Get()), Pretty(1000));
    EXPECT_FALSE(RewardBoxShown(Completed()));
    tw.StepSeconds(0.15);
    EXPECT_EQ(meter.m_Reward, -1) << "set up 0.2 s after the screen shows";
    tw.StepSeconds(0.1);
    EXPECT_EQ(meter.m_Reward, 120) << "with the level's coins";
    (claimed ? meter.onRewardClaimed : meter.onRewardCollected).Invoke(500);
    EXPECT_EQ(InLevelCoins(), 500) << "replaced as the first coin flies, not added";
    EXPECT_TRUE(tw.Log().Contains("reward: 500 current Coin: 1000"));
    EXPECT_EQ(BarText(Completed().m_CurrencyBar.Get()), Pretty(1000)) << "the count starts at the player's coins";
    tw.StepSeconds(0.5);
    const double halfway = Value(BarText(Completed().m_CurrencyBar.Get()));
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 1500);
    tw.StepSeconds(0.6);
    EXPECT_EQ(BarText(Completed().m_CurrencyBar.Get()), Pretty(1500));
    ASSERT_TRUE(BankedAndNext(1500)) << "the next level banks the reward once the coins have arrived";
  }
}

TEST_F(EndScreens, WithoutAMeterTheNextButtonBanksTheLevelsCoins) {
  Completed().m_ChanceMeter.Reset();
  Win();
  // The button is not usable as the screen opens: a press at 0.1 s fails and one at 0.25 s works.
  tw.StepSeconds(0.1);
  EXPECT_FALSE(Press("NextBtn"));
  tw.StepSeconds(0.15);
  ASSERT_TRUE(Press("NextBtn"));
  const auto reported = Analytics("event", "btn_nextlevel_tapped");
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_EQ(reported[0].value("level", 0), 1);
  EXPECT_TRUE(BankedAndNext(1120));
  EXPECT_EQ(Transactions("coin", "ingame_coin_save"), std::vector<std::int64_t>{120});
}

TEST_F(EndScreens, APrototypeHandsTheCoinsOutAsTheScreenOpensThenOffersNext) {
  Zarvo::Data::LocalVariables::Instance()->m_ProductionType = Production::Prototype;
  Win();
  EXPECT_FALSE(RewardBoxShown(Completed()));
  ASSERT_TRUE(tw.StepUntil([&] { return RewardBoxShown(Completed()); }, 300)) << "once the coins have arrived";
  EXPECT_EQ(BarText(Completed().m_CurrencyBar.Get()), Pretty(1120));
  EXPECT_EQ(Coins(), 1000) << "nothing banked before the next level";
  ASSERT_TRUE(Press("NextBtn"));
  EXPECT_TRUE(BankedAndNext(1120));
}

TEST_F(EndScreens, TheFailedScreensButtonsComeAfterTwoSeconds) {
  Lose();
  EXPECT_EQ(BarText(Failed().m_CurrencyBar.Get()), Pretty(1000));
  tw.StepSeconds(1.9);
  EXPECT_FALSE(Press("RestartBtn"));
  tw.StepSeconds(0.2);
  EXPECT_TRUE(RewardBoxShown(Failed()));
}

// A player tapping on through the end of a lost duel: the tap that reaches the game in the first
// frame RESTART is there, and every tap that follows while the tapping goes on, press nothing; the
// first tap after a pause does.
// An end screen's button and how the level ended for it to come up.
struct AppearingButton {
  enum class End { Won, WonWithoutAMeter, Lost };
  End m_End;
  std::string m_Button;
  bool m_VideoLate = false;  // no video until the screen has been up a while: the button is greyed
};

struct EndScreenButtons : EndScreens, ::testing::WithParamInterface<AppearingButton> {};

// A player tapping on at four a second through the end of a level, on the spot where an end
// screen's button comes up, presses nothing; after a pause longer than the wait, a tap does.
TEST_P(EndScreenButtons, TakeNoTapAsTheyAppearOnlyOneAfterAPause) {
  using End = AppearingButton::End;
  const AppearingButton& c = GetParam();
  auto& ads = ScriptAds();
  if (c.m_VideoLate) ads.m_Default = Outcome::Unavailable;
  if (c.m_End == End::WonWithoutAMeter) Completed().m_ChanceMeter.Reset();
  Engine::UI::Button* button = nullptr;
  for (auto* candidate : tw.World().FindAllOfType<Engine::UI::Button>(true))
    if (candidate->GetObject().GetName() == c.m_Button) button = candidate;
  ASSERT_NE(button, nullptr);
  int clicks = 0;
  button->m_OnClick.Connect(nullptr, [&] { ++clicks; });
  // Where the button is, asked at each tap: it is laid out once its screen opens.
  const auto spot = [&] { return CentreOf(c.m_Button); };
  const auto ready = [&] { return button->IsActiveAndEnabled() && button->IsInteractable(); };

  Game().FinishLevel();
  Touch(spot());  // the tap meant for the level, in the frame it ends
  if (c.m_End == End::Lost)
    Game().FailLevel();
  else
    Game().CompleteLevel();
  int afterReady = 0;
  int inView = 0;
  for (int tap = 0; afterReady < 6; ++tap) {
    ASSERT_LT(tap, 60) << "the button never came up";
    tw.StepRealSeconds(0.25);
    Touch(spot());
    ASSERT_EQ(clicks, 0) << "tap " << tap << " of a player tapping on";
    if (ready()) ++afterReady;
    if (button->IsActiveAndEnabled() && ++inView == 3) ads.m_Default = Outcome::Success;
  }
  tw.StepRealSeconds(0.55);
  Touch(spot());
  EXPECT_EQ(clicks, 1) << "a tap after a pause is a press";
  if (c.m_End == End::Lost) {
    EXPECT_EQ(Game().m_State, State::RestartLevel);
    EXPECT_EQ(Transactions("coin", "fail_income"), std::vector<std::int64_t>{120});
  }
}

INSTANTIATE_TEST_SUITE_P(EndScreens, EndScreenButtons,
                         ::testing::Values(AppearingButton{AppearingButton::End::Lost, "RestartBtn"},
                                           AppearingButton{AppearingButton::End::Won, "RewardClaimBtn"},
                                           AppearingButton{AppearingButton::End::Won, "RewardClaimBtn", true},
                                           AppearingButton{AppearingButton::End::Won, "RewardCollectBtn"},
                                           AppearingButton{AppearingButton::End::WonWithoutAMeter, "NextBtn"}),
                         [](const auto& _info) {
                           return _info.param.m_Button + (_info.param.m_VideoLate ? "AfterItsVideo" : "");
                         });

TEST_F(EndScreens, RestartBanksTheLevelsCoinsOnceAndReplaysTheSameLevel) {
  Lose();
  ReturnAction().m_ReturnActive = true;
  tw.StepSeconds(2.1);
  ASSERT_TRUE(Press("RestartBtn"));
  EXPECT_FALSE(ReturnAction().m_ReturnActive);
  EXPECT_EQ(Game().m_State, State::RestartLevel);
  EXPECT_EQ(Coins(), 1120);
  tw.StepFrame();
  Press("RestartBtn");  // a second tap while the screen is still up
  EXPECT_EQ(Transactions("coin", "fail_income"), std::vector<std::int64_t>{120});
  ASSERT_TRUE(InState(State::WaitingPlayerAct, 600)) << "the level is set up again";
  EXPECT_EQ(Zarvo::Managers::GameManager::SavedLevelIndex(), 0);
  EXPECT_FALSE(Shown(Failed()));
}

TEST_F(EndScreens, ARevivesVideoDecidesBetweenPlayAgainAndARestart) {
  struct Case {
    Outcome m_Outcome;
    bool m_Revived;
  };
  // A restart sets the level up again, a revive does not: the revive comes last.
  for (const Case& c : {Case{Outcome::Skip, false}, Case{Outcome::Fail, false}, Case{Outcome::Success, true}}) {
    SCOPED_TRACE(static_cast<int>(c.m_Outcome));
    if (c.m_Outcome != Outcome::Skip) {
      ASSERT_TRUE(InState(State::WaitingPlayerAct, 600));
      ASSERT_TRUE(Press("PlayBtn"));
      ASSERT_TRUE(InState(State::Playing));
      Coins() = 1000;
      InLevelCoins() = 120;
    }
    auto& ads = ScriptAds();
    ads.m_Script = {c.m_Outcome};
    Lose();
    tw.StepSeconds(2.1);
    ASSERT_TRUE(Press("ReturnBtn"));
    ASSERT_EQ(ads.m_Requests.size(), 1U);
    EXPECT_EQ(ads.m_Requests[0].m_Placement, "fail_revive");
    EXPECT_EQ(ReturnAction().m_ReturnActive, c.m_Revived);
    EXPECT_EQ(Game().m_State, c.m_Revived ? State::Playing : State::RestartLevel);
    EXPECT_EQ(Coins(), c.m_Revived ? 1000 : 1120) << "a restart banks the level's coins";
    if (c.m_Revived) {
      const auto starts = Zarvo::Testing::LinesOfKind(Analytics(), "level_started").size();
      ASSERT_TRUE(
          tw.StepUntil([&] { return Zarvo::Testing::LinesOfKind(Analytics(), "level_started").size() > starts; }, 120))
          << "play starts again";
      EXPECT_FALSE(Shown(Failed()));
      EXPECT_EQ(Game().m_State, State::Playing) << "on the same board, without a new set-up";
      EXPECT_EQ(InLevelCoins(), 120) << "with the coins earned before the failure";
    }
  }
}

// The answer reaches BootAndPlay through SetUp, so the game boots with no video to offer.
struct EndScreensWithoutVideos : EndScreens {
  std::string Availability() const override { return "never"; }
};

// The revive is greyed while no video can be had; a video that goes missing between the offer and
// the tap meets this fallback.
TEST_F(EndScreensWithoutVideos, ARevivesVideoThatIsNotReadyShowsTheNoticeAndRestartsWithTheCoinsBanked) {
  Lose();
  tw.StepSeconds(2.1);
  Failed().OnClickReturnBtn();
  EXPECT_TRUE(tw.Log().Contains("Rewarded Is Not Ready"));
  EXPECT_TRUE(UI::AdsScreen::Instance()->m_RewardStatePopup->m_Container->IsActiveSelf());
  EXPECT_EQ(Game().m_State, State::RestartLevel);
  EXPECT_EQ(Coins(), 1120);
  EXPECT_EQ(Transactions("coin", "fail_income"), std::vector<std::int64_t>{120});
}

}  // namespace

TEST_F(EndScreens, EachEndScreenIsFilledWithItsOwnLevelsValuesFromItsFirstFrame) {
  auto& meter = *dynamic_cast<UI::ChanceMeter*>(Completed().m_ChanceMeter.Get());
  // The meter as the last level left it: stopped on another zone, with another reward.
  meter.Setup(280);
  meter.StopMeter();
  meter.m_RewardMultiplierText->SetText("3");
  const glm::vec2 start = meter.m_Indicator->GetAnchoredPosition();
  meter.m_Indicator->SetAnchoredPosition(start + glm::vec2(300.0F, 0.0F));
  InLevelCoins() = 796;
  Game().FinishLevel();
  Game().CompleteLevel();
  // The first frame the screen is drawn in.
  ASSERT_TRUE(tw.StepUntil([&] { return Shown(Completed()); }, 200));
  EXPECT_TRUE(meter.m_Container->IsActiveSelf());
  EXPECT_EQ(meter.m_RewardText->GetText(), "+796");
  EXPECT_EQ(meter.m_BonusRewardText->GetText(), "+1.6K");
  EXPECT_EQ(meter.m_RewardMultiplierText->GetText(), "2");
  EXPECT_EQ(meter.m_Indicator->GetAnchoredPosition(), start) << "the needle back at its start";
  EXPECT_EQ(Completed().m_RewardAnimator->m_CurrencyAmountText->GetText(), "0");
  EXPECT_FALSE(meter.m_BtnClaim->IsInteractable()) << "nothing to press before the needle swings";
  ASSERT_TRUE(tw.StepUntil([&] { return meter.m_IsWorking; }, 60));
  EXPECT_TRUE(meter.m_BtnClaim->IsInteractable());
  meter.OnBtnClickRewardCollect();

  PlayAgainAsTheFirstLevel(1000, 0);
  if (HasFatalFailure()) return;
  Game().FinishLevel();
  Game().FailLevel();
  ASSERT_TRUE(tw.StepUntil([&] { return Shown(Failed()); }, 200));
  EXPECT_EQ(Failed().m_RewardAnimator->m_CurrencyAmountText->GetText(), "0") << "no coins earned reads as 0";
  EXPECT_EQ(BarText(Failed().m_CurrencyBar.Get()), Pretty(Coins()));
}
