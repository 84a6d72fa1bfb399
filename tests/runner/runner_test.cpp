/*
 * Checks a runner's life in a simulated world: it stands still until play starts, stops on play
 * end, death or a win, steers sideways, and jumps, flies and lands on key presses. Each case acts
 * through events, direct calls or keys, advances time with tw where the effect needs a frame to
 * show, and then reads the follower's speed, the animator or the position of the body.
 */
#include <gtest/gtest.h>

#include "engine/input/keyboard_input.h"
#include "tests/runner/runner_fixture.h"

using Zarvo::Testing::RunnerFixture;
using State = RunnerFixture::State;

namespace {

class RunnerLife : public ::testing::Test, public RunnerFixture {};

TEST_F(RunnerLife, StandsStillUntilPlayStartAndStopsIdleOnPlayEnd) {
  tw.StepSeconds(0.5);
  EXPECT_EQ(FollowerSpeed(), 0.0F);
  EXPECT_EQ(Follower().GetPercent(), 0.0);
  Raise(Zarvo::Events::PlayStart);
  EXPECT_EQ(FollowerSpeed(), Movement().m_MoveSpeed);
  EXPECT_EQ(Animator().GetState(), "Running");
  tw.StepSeconds(0.5);
  EXPECT_GT(Follower().GetPercent(), 0.0);
  Raise(Zarvo::Events::PlayEnd);
  EXPECT_EQ(FollowerSpeed(), 0.0F);
  EXPECT_EQ(Runner().m_AnimState, State::Idle);
}

TEST_F(RunnerLife, DieAndWinStopTheRunnerInTheirStates) {
  // Both passes share one runner, so each calls Start() to have it running before the stop under
  // test.
  for (auto [stop, state] : {std::pair{&Zarvo::RunnerGenerator::Runner::Die, State::Death},
                             std::pair{&Zarvo::RunnerGenerator::Runner::Win, State::Dance}}) {
    Start();
    (Runner().*stop)();
    EXPECT_EQ(FollowerSpeed(), 0.0F);
    EXPECT_FALSE(Movement().m_Active);
    EXPECT_EQ(Animator().GetState(), Zarvo::RunnerGenerator::Runner::StateName(state));
  }
}

TEST_F(RunnerLife, SteeringRightMovesTheBodyToTheRightOfTheScreen) {
  Start();
  Movement().HorizontalPos = 2.0F;
  // With smoothing at 1 a single frame takes the body all the way to x = 2, so no settling time is
  // needed.
  Movement().m_HorizontalSmoothing = 1.0F;
  tw.StepFrame();
  const glm::vec3 world = Runner().m_MovementContainer.Get()->GetTransform().GetPosition();
  EXPECT_NEAR(world.x, 2.0F, 1e-4F) << "a path up the screen: its right is the screen's right";
  const Engine::SceneObject* shadow = Runner().GetObject().FindChild("ShadowPlane")->FindChild("Shadow");
  EXPECT_NEAR(shadow->GetTransform().GetPosition().x, 2.0F, 1e-4F) << "on the ground the shadow is under the body";
  Runner().m_MovementContainer.Get()->GetTransform().SetLocalPosition({2.0F, 1.0F, 0.0F});
  tw.StepFrame();
  EXPECT_GT(shadow->GetTransform().GetPosition().x, 2.1F) << "in the air it falls off to the side";
}

TEST_F(RunnerLife, DebugKeysJumpFlyAndLand) {
  Start();
  Engine::KeyboardInput::Of(tw.World()).Press("A");
  tw.StepFrames(2);
  EXPECT_EQ(Animator().GetState(), "Jumping");
  EXPECT_EQ(Animator().GetFloat("JumpSpeed"), Jump().m_JumpSpeed);
  ASSERT_TRUE(tw.StepUntil([&] { return Runner().m_AnimState == State::Running; }));
  Engine::KeyboardInput::Of(tw.World()).Press("W");
  ASSERT_TRUE(tw.StepUntil([&] { return Runner().m_AnimState == State::Flying; }));
  tw.StepSeconds(2.0);
  EXPECT_FLOAT_EQ(MovementLocal().y, Fly().m_JumpHeight) << "a flight without recovery stays up";
  // This flight does not end by itself; the key press is what brings back Running and height 0.
  Engine::KeyboardInput::Of(tw.World()).Press("S");
  ASSERT_TRUE(tw.StepUntil([&] { return Runner().m_AnimState == State::Running; }));
  EXPECT_EQ(MovementLocal().y, 0.0F);
}

}  // namespace
