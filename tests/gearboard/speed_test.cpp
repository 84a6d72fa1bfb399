/*
 * Checks how fast the starter turns and how taps speed the whole game up. The starter tests build
 * a board from content and send upgrades through onPropertyUpgraded. The tap tests boot the real
 * game and read the outcome from the world's time scale, with at least one frame stepped between a
 * tap and the reading. Four of them hand a finger straight to the controller; the last two send
 * pointer events, so that picking and the interface check take part.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/feedback/feedback_step.h"
#include "engine/ui/event_system.h"
#include "game/data/player_data.h"
#include "game/flow/level_manager.h"
#include "game/economy/scripted_rewarded_ads.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/tap_tap_controller.h"
#include "game/services/rewarded_ads.h"
#include "tests/flow/boot_fixture.h"
#include "tests/gearboard/board_fixture.h"
#include "tests/gearboard/gesture_driver.h"

using Zarvo::Game::TapTapController;
using Zarvo::Testing::BoardFixture;
using Zarvo::Testing::BootFixture;
using State = Zarvo::Managers::GameManager::State;

namespace {

struct StarterSpeedTest : BoardFixture {};

TEST_F(StarterSpeedTest, ASpeedUpgradeOf15MakesARevolutionOf2Point4Seconds) {
  BuildContentBoard();
  ActivateAndStart();
  EXPECT_FLOAT_EQ(Starter().m_CurrentSpeed, 135.0F);
  // The speed starts at 135 degrees a second and the upgrade's 15 is added: 135 + 15 = 150, and
  // 360 / 150 = 2.4 seconds a revolution. The Income upgrade sent next must leave the speed alone,
  // or its 40 would show in the sum.
  Zarvo::IncrementalIdle::IncrementalManager::Instance()->onPropertyUpgraded.Invoke("Speed", {100, 15.0F});
  Zarvo::IncrementalIdle::IncrementalManager::Instance()->onPropertyUpgraded.Invoke("Income", {100, 40.0F});
  tw.StepFrame();
  EXPECT_FLOAT_EQ(Starter().m_CurrentSpeed, 150.0F);
  EXPECT_FLOAT_EQ(Starter().m_TurnedPerSecond, 2.4F);
  // The plain difference of two angles holds because the turn does not wrap past 360 degrees
  // between the readings. Six frames at 2.5 degrees each make the 15.
  const float before = Starter().m_RotateObj->GetTransform().GetLocalEulerAngles().z;
  tw.StepFrames(6);
  EXPECT_NEAR(Starter().m_RotateObj->GetTransform().GetLocalEulerAngles().z - before, 15.0F, 0.01F)
      << "150 degrees a second for a tenth of a second";
}

TEST_F(StarterSpeedTest, AStoppedClockKeepsTheLastRevolutionLength) {
  BuildContentBoard();
  ActivateAndStart();
  // At scale 0 a frame has no game time, so no length can be worked out from it. The expected
  // 2.667 is 360 / 135, the value from before the stop.
  tw.Time().SetTimeScale(0.0F);
  tw.StepFrame();
  EXPECT_NEAR(Starter().m_TurnedPerSecond, 2.667F, 0.001F);
}

// Counts the plays of the feedback it belongs to.
class PlayCounter final : public Engine::FeedbackStep {
 public:
  int m_Plays = 0;

 protected:
  void OnPlay(const glm::vec3& /*_position*/, float /*_intensity*/) override { ++m_Plays; }
};

// The tap speed-up in the real game, played on its first level.
struct TapTest : BootFixture {
  TapTapController* tap = nullptr;
  PlayCounter* feedback = nullptr;
  void SetUp() override {
    Boot();
    ASSERT_TRUE(InState(State::Playing));
    // Without this flag the controller ignores taps, as a test below shows.
    Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted = true;
    tap = TapTapController::Instance();
    ASSERT_NE(tap, nullptr);
    // The sequence takes the place of the controller's own feedback, so that its plays can be
    // counted.
    auto& sequence = tap->GetObject().CreateChild("TapFeedback").AddComponent<Engine::FeedbackSequence>();
    feedback = &sequence.AddStep<PlayCounter>();
    tap->m_TapFeedbacks = &sequence;
    tw.StepRealSeconds(1.5);  // the first tap's feedback needs a second of game time since the last
  }
  float Scale() { return tw.Time().TimeScale(); }
  // Calls the handler directly with a finger that carries nothing but the interface flag, so tap
  // timing and picking play no part.
  void Tap(bool _overInterface = false) {
    Engine::Finger finger;
    finger.m_IsOverInterface = _overInterface;
    tap->OnFingerTap(finger);
  }
};

TEST_F(TapTest, TwoTapsKeepTheSpeedUpUntilASecondAfterTheSecond) {
  EXPECT_EQ(Scale(), 1.0F);
  Tap();
  tw.StepFrame();
  EXPECT_EQ(Scale(), 2.0F);
  // The waits are in real time, and so is the speed-up's second: 0.95 s at double speed is already
  // 1.9 s of game time. Counted from the first tap, the speed-up would be over by 0.3 + 0.95 =
  // 1.25 s. The second tap comes about 0.6 s of game time after the first, too soon for another
  // feedback.
  tw.StepRealSeconds(0.3);
  Tap();
  tw.StepRealSeconds(0.95);
  EXPECT_EQ(Scale(), 2.0F) << "0.95 s after the second tap";
  tw.StepRealSeconds(0.1);
  EXPECT_EQ(Scale(), 1.0F) << "1.05 s after the second tap";
  EXPECT_EQ(feedback->m_Plays, 1) << "the feedback plays at most once a second of game time";
}

TEST_F(TapTest, TapsOverTheInterfaceBeforeTheTutorialOrOutsidePlayDoNothing) {
  Tap(true);
  tw.StepFrame();
  EXPECT_EQ(Scale(), 1.0F) << "over the interface";
  Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted = false;
  Tap();
  tw.StepFrame();
  EXPECT_EQ(Scale(), 1.0F) << "before the tutorial";
  Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted = true;
  // The state is written directly and put back before the frame, so a tap that had been kept would
  // show once the game is in play again.
  Game().m_State = State::Finishing;
  Tap();
  Game().m_State = State::Playing;
  tw.StepFrame();
  EXPECT_EQ(Scale(), 1.0F) << "outside play";
  EXPECT_EQ(feedback->m_Plays, 0);
}

TEST_F(TapTest, BoostsMultiplyTheTapSpeed) {
  tap->m_BoosterSpeedMultiplier = 2.0F;
  tap->m_BoosterAutoClickMultiplier = 1.5F;
  Tap();
  tw.StepFrame();
  // 2 for the tap times 2 times 1.5. The tap speed itself stays 2: the boosts are applied to the
  // scale and not stored back into it.
  EXPECT_FLOAT_EQ(Scale(), 6.0F);
  EXPECT_FLOAT_EQ(tap->m_CurrentTapSpeed, 2.0F);
}

TEST_F(TapTest, TheDuelBoardReturnsTheTimeScaleToOneOnTheNextFrame) {
  tap->m_BoosterSpeedMultiplier = 2.0F;
  Tap();
  tw.StepFrame();
  ASSERT_EQ(Scale(), 4.0F);
  // One frame is far less than the second a tap lasts, and the booster is still 2, so the fall
  // from 4 to 1 can come only from the duel.
  Zarvo::Managers::LevelManager::Instance()->StartDuel();
  tw.StepFrame();
  EXPECT_EQ(Scale(), 1.0F);
}

TEST_F(TapTest, AFingerTapOnTheBoardReachesTheController) {
  auto& input = Engine::GestureInput::Of(tw.World());
  // The middle of the screen is the same point whether y counts up or down. Both events carry the
  // id 7, which joins them into one touch.
  const glm::vec2 middle = Engine::CameraSystem::Of(tw.World()).GetScreenSize() * 0.5F;
  input.Push({Engine::PointerEvent::Kind::Down, 7, middle});
  tw.StepFrame();
  input.Push({Engine::PointerEvent::Kind::Up, 7, middle});
  tw.StepFrame();
  EXPECT_EQ(Scale(), 2.0F);
}

TEST_F(TapTest, PressingTheBoardsOwnButtonsIsNotATapOnTheBoard) {
  auto ads = std::make_shared<Zarvo::Managers::ScriptedRewardedAds>();
  Zarvo::Managers::RewardedAds::Install(tw.World(), ads);
  Zarvo::Data::PlayerData::Instance()->IncreaseCoin(1'000'000, "test");  // every price affordable
  tw.StepFrame();
  // Refs instead of raw pointers, since a purchase made through one button can destroy others that
  // the loop has yet to reach.
  std::vector<Engine::Ref<Zarvo::Game::BoardButton>> buttons;
  // Later groups show their buttons once they are the next offer.
  for (Zarvo::Game::BoardButton* button : tw.World().FindAllOfType<Zarvo::Game::BoardButton>(true))
    buttons.emplace_back(button);
  int tried = 0;
  Zarvo::Testing::GestureDriver finger(tw);
  for (const auto& ref : buttons) {
    tw.StepRealSeconds(1.5);  // an unlock widens the board's view: it glides, then holds still
    Zarvo::Game::BoardButton* button = ref.Get();
    // Bought meanwhile, or not yet the next offer.
    if (button == nullptr || !button->GetObject().IsActiveInHierarchy()) continue;
    SCOPED_TRACE(button->GetObject().GetName());
    int presses = 0;
    // The capture copies the button's own action before the assignment replaces it, so the press
    // is counted and the purchase still goes through.
    button->m_OnClick = [&presses, action = button->m_OnClick] {
      ++presses;
      if (action) action();
    };
    const glm::vec3 at = button->GetTransform().GetPosition();
    // The board frames its open rows and the next offer: a group further up lies under the top bar
    // or off the screen, out of a finger's reach.
    const glm::vec2 window = finger.WindowOf(at);
    const glm::vec2 screen = Engine::CameraSystem::Of(tw.World()).GetScreenSize();
    if (window.x < 0.0F || window.y < 0.0F || window.x > screen.x || window.y > screen.y ||
        Engine::UI::EventSystem::Of(tw.World()).IsOverInterface(window))
      continue;
    finger.Pointer(Engine::PointerEvent::Kind::Down, at);
    finger.Pointer(Engine::PointerEvent::Kind::Up, at);
    tw.StepFrame();
    EXPECT_EQ(presses, 1) << "the tap pressed the button";
    EXPECT_EQ(tap->m_Duration, 0.0F);
    EXPECT_EQ(Scale(), 1.0F) << "and did not speed the game up";
    ++tried;
  }
  // Skipped buttons check nothing; without this count the test would pass with no button pressed
  // at all.
  EXPECT_GE(tried, 2) << "a group's price and FREE buttons at least";
  EXPECT_EQ(feedback->m_Plays, 0);
}

}  // namespace
