#include <gtest/gtest.h>

#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/gesture_input.h"
#include "game/runner/horizontal_movement_system.h"
#include "game/runner/runner_level.h"
#include "game/ui/currency_bar.h"
#include "game/ui/game_screen.h"
#include "tests/screens/screens_fixture.h"

using Zarvo::Testing::ScreensFixture;
namespace RG = Zarvo::RunnerGenerator;

namespace {

// The runner level played through the level loop: its pickups pay the level's coins, a wall fails
// it, and after a revive the runner runs on and the finish still completes the level.
struct RunnerLevelPlay : ScreensFixture {
  RG::RunnerLevel& Level() { return *tw.World().FindFirstOfType<RG::RunnerLevel>(); }
};

TEST_F(RunnerLevelPlay, PickupsPayAndAWallFailsTheLevelWhichARevivePlaysToTheFinish) {
  Boot("RunnerLevel_1", false);
  ASSERT_TRUE(InState(State::WaitingPlayerAct));
  Level().Collect();
  EXPECT_EQ(InLevelCoins(), 0) << "nothing is paid before play";
  ASSERT_TRUE(Press("PlayBtn"));
  ASSERT_TRUE(InState(State::Playing));
  Level().Collect();
  EXPECT_EQ(InLevelCoins(), Level().m_CoinsPerCollectible);
  EXPECT_EQ(Transactions("ingame_coin", "runner_collectible"), std::vector<std::int64_t>{10});

  auto& ads = ScriptAds();
  ads.m_Script = {Zarvo::Managers::ScriptedRewardedAds::Outcome::Success};
  Level().Finish(false);  // as a wall does
  ASSERT_TRUE(InState(State::Failed, 5));
  ASSERT_TRUE(tw.StepUntil([&] { return Engine::UI::Button::FindByName(tw.World(), "ReturnBtn") != nullptr; }, 600));
  ASSERT_TRUE(Press("ReturnBtn"));
  ASSERT_TRUE(InState(State::Playing, 120));
  ASSERT_TRUE(InState(State::Completed, 60 * 40)) << "the revived runner reaches the finish";
  EXPECT_TRUE(tw.Log().Contains("[Runner] Finished"));
}

}  // namespace

namespace {

// A finger on the runner level, in window pixels, one frame a step.
struct Finger {
  Zarvo::Testing::TestWorld& tw;
  void Push(Engine::PointerEvent::Kind _kind, glm::vec2 _window) {
    Engine::PointerEvent event;
    event.m_Kind = _kind;
    event.m_WindowPosition = _window;
    Engine::GestureInput::Of(tw.World()).Push(event);
    tw.StepFrame();
  }
  // From _from to _to in _steps moves, then up.
  void Drag(glm::vec2 _from, glm::vec2 _to, int _steps = 6) {
    Push(Engine::PointerEvent::Kind::Down, _from);
    for (int i = 1; i <= _steps; ++i)
      Push(Engine::PointerEvent::Kind::Move, _from + (_to - _from) * (static_cast<float>(i) / _steps));
    Push(Engine::PointerEvent::Kind::Up, _to);
  }
};

}  // namespace

TEST_F(RunnerLevelPlay, ThePhonesGesturesSteerUnderTheFingerAndASwipeUpJumps) {
  Boot("RunnerLevel_1", false);
  ASSERT_TRUE(InState(State::WaitingPlayerAct));
  ASSERT_TRUE(Press("PlayBtn"));
  ASSERT_TRUE(InState(State::Playing));
  tw.StepSeconds(0.5);
  RG::Runner& runner = *Level().m_Runner.Get();
  auto& steering = static_cast<RG::HorizontalMovementSystem&>(*runner.m_MovementSystem.Get());
  Engine::CameraSystem::Of(tw.World()).SetScreenSize({540.0F, 960.0F});  // the window, as a phone's screen
  Finger finger{tw};
  // A 120 px drag across the 540 by 960 window: the runner goes as far on the screen, within a tenth.
  const float before = steering.HorizontalPos;
  finger.Drag({200.0F, 800.0F}, {320.0F, 800.0F});
  const auto* camera = Engine::CameraSystem::Of(tw.World()).GetLiveCamera();
  ASSERT_NE(camera, nullptr);
  const float windowPixelsPerUnit = 960.0F / (2.0F * camera->GetOrthographicSize());
  EXPECT_NEAR((steering.HorizontalPos - before) * windowPixelsPerUnit, 120.0F, 12.0F);
  EXPECT_FALSE(RG::Runner::IsAirborne(runner.m_AnimState)) << "a sideways drag does not jump";
  // A quick swipe up jumps; the runner keeps its line.
  const float line = steering.HorizontalPos;
  finger.Drag({320.0F, 800.0F}, {320.0F, 650.0F}, 4);
  EXPECT_TRUE(RG::Runner::IsAirborne(runner.m_AnimState));
  EXPECT_NEAR(steering.HorizontalPos, line, 1e-4F);
}

TEST_F(RunnerLevelPlay, ARevivePlaysOnClearOfTheWallWithTheCoinsPickedUpShown) {
  Boot("RunnerLevel_1", false);
  ASSERT_TRUE(InState(State::WaitingPlayerAct));
  ASSERT_TRUE(Press("PlayBtn"));
  ASSERT_TRUE(InState(State::Playing));
  const auto* coins = tw.World().FindFirstOfType<Zarvo::UI::GameScreen>()->m_LevelCoinPieces.front().Get();
  ASSERT_NE(coins, nullptr);
  EXPECT_TRUE(coins->IsActiveInHierarchy()) << "the runner level shows its coins";
  for (int i = 0; i < 5; ++i) Level().Collect();
  tw.StepSeconds(1.0);
  const auto* text = coins->GetComponent<Zarvo::UI::CurrencyBar>()->m_CurrencyText.Get();
  EXPECT_EQ(text->GetText(), "50");

  auto& ads = ScriptAds();
  ads.m_Script = {Zarvo::Managers::ScriptedRewardedAds::Outcome::Success};
  Level().HitObstacle();
  ASSERT_TRUE(InState(State::Failed, 5));
  ASSERT_TRUE(tw.StepUntil([&] { return Engine::UI::Button::FindByName(tw.World(), "ReturnBtn") != nullptr; }, 600));
  ASSERT_TRUE(Press("ReturnBtn"));
  ASSERT_TRUE(tw.StepUntil([&] { return Level().m_Runner->IsMoving(); }, 120)) << "running again";
  EXPECT_EQ(InLevelCoins(), 50) << "the coins picked up before the crash are kept";
  // Still inside the wall it hit: touching it again does not end the run.
  Level().HitObstacle();
  tw.StepFrames(2);
  EXPECT_EQ(Game().m_State, State::Playing);
  EXPECT_TRUE(Level().m_Runner->IsMoving());
  tw.StepSeconds(2.0);
  Level().HitObstacle();
  EXPECT_TRUE(InState(State::Failed, 5)) << "the next wall counts again";
}
