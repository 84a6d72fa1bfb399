/*
 * Steps a simulated world frame by frame and checks a runner's speed changes, flights, jumps,
 * steering and path choice by what they leave behind: follower speed, local position, animation
 * state and trigger history. A typical case adjusts the tuning values, calls Start(), issues a
 * command and then steps game time past the ramps it sets off. The fixture class supplies common
 * speed limits and a callback counter. The last case covers systems that have no runner at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/runner/connection_select_system.h"
#include "tests/runner/runner_fixture.h"

using Zarvo::RunnerGenerator::HorizontalMovementSystem;
using Zarvo::Testing::RunnerFixture;
using State = RunnerFixture::State;

namespace {

class RunnerSystems : public ::testing::Test, public RunnerFixture {
 protected:
  // The running speed of 8 lies between the limits 5 and 20, so a case can push past either one
  // and tell a clamped result from the running speed.
  RunnerSystems() {
    Speed().m_MinSpeed = 5.0F;
    Speed().m_MaxSpeed = 20.0F;
    Speed().m_AccelerationSpeed = 2.0F;
    Movement().m_MoveSpeed = 8.0F;
  }
  std::vector<std::string> History() { return Animator().GetTriggerHistory(); }
  int m_Calls = 0;
  // Counting the calls tells a missing callback from a repeated one. The function captures this,
  // so it must not run after the fixture is gone.
  std::function<void()> Count() {
    return [this] { ++m_Calls; };
  }
};

TEST_F(RunnerSystems, ChangeSpeedIsClampedAndWithoutRecoveryStaysAndNeverCallsBack) {
  Start();
  // 50 is cut to 20. Without recovery there is no return to the running speed, and the callback
  // belongs to the end of that return.
  Speed().ChangeSpeed(50.0F, 1.0F, false, Count());
  tw.StepSeconds(1.0);
  EXPECT_EQ(FollowerSpeed(), 20.0F) << "ends exactly at the upper limit";
  tw.StepSeconds(3.0);
  EXPECT_EQ(FollowerSpeed(), 20.0F);
  EXPECT_EQ(m_Calls, 0);
  // -3 is raised to 5, and an empty function has to be accepted as the callback.
  Speed().ChangeSpeed(-3.0F, 1.0F, false, {});
  tw.StepSeconds(1.0);
  EXPECT_EQ(FollowerSpeed(), 5.0F) << "and at the lower one";
}

TEST_F(RunnerSystems, ChangeSpeedWithRecoveryRampsBackToTheRunningSpeedThenCallsBack) {
  Start();
  Speed().ChangeSpeed(16.0F, 1.0F, true, Count());
  // At rate 2 the change from 8 to 16 is over by 0.6 s, so the rate is not 2 speed units a second,
  // which would need 4 s.
  tw.StepSeconds(0.25);
  EXPECT_GT(FollowerSpeed(), 8.0F);
  EXPECT_LT(FollowerSpeed(), 16.0F) << "a ramp, not a jump";
  tw.StepSeconds(0.35);
  EXPECT_EQ(FollowerSpeed(), 16.0F);
  // 1.35 s have passed in all: the 1 s hold counts from the end of the ramp, not from the call.
  tw.StepSeconds(0.75);
  EXPECT_EQ(FollowerSpeed(), 16.0F) << "held for the duration";
  EXPECT_EQ(m_Calls, 0);
  ASSERT_TRUE(tw.StepUntil([&] { return m_Calls > 0; }, 120));
  EXPECT_EQ(FollowerSpeed(), 8.0F);
  tw.StepSeconds(1.0);
  EXPECT_EQ(m_Calls, 1);
}

TEST_F(RunnerSystems, ARateOfZeroOrLessOrAStrangeSpeedFinishesAtOnce) {
  Start();
  // NaN compares false with every number, so a check for a rate of 0 or less would not catch it.
  // The speed is read without stepping a frame, so it must be set inside the call.
  for (float rate : {0.0F, -1.0F, std::numeric_limits<float>::quiet_NaN()}) {
    Speed().m_AccelerationSpeed = rate;
    Speed().ChangeSpeed(12.0F, 0.0F, false, {});
    EXPECT_EQ(FollowerSpeed(), 12.0F) << rate;
    Speed().ChangeSpeed(std::numeric_limits<float>::quiet_NaN(), 0.0F, false, {});
    EXPECT_EQ(FollowerSpeed(), 12.0F) << "not a number keeps the speed";
  }
}

TEST_F(RunnerSystems, DieDuringARecoveringSpeedChangeStaysStopped) {
  Start();
  Speed().ChangeSpeed(15.0F, 1.0F, true, Count());
  // At 0.7 s the ramp is over and the 1 s hold is running, so the way back is still pending when
  // the runner dies. The 3 s that follow outlast it.
  tw.StepSeconds(0.7);
  ASSERT_EQ(FollowerSpeed(), 15.0F);
  Runner().Die();
  tw.StepSeconds(3.0);
  EXPECT_EQ(FollowerSpeed(), 0.0F) << "the recovery must not start a dead runner again";
  EXPECT_EQ(m_Calls, 0);
  EXPECT_EQ(Runner().m_AnimState, State::Death);
}

TEST_F(RunnerSystems, FlyWithRecoveryGoesThroughItsRampsAndStates) {
  Start();
  Fly().m_JumpSpeed = 4.0F;
  // Rises to 3, stays up for 2 s and, because recovery is asked for, lands without a call to
  // Land().
  Fly().Fly(3.0F, 2.0F, true, Count());
  EXPECT_EQ(Runner().m_AnimState, State::Jumping);
  ASSERT_TRUE(tw.StepUntil([&] { return Runner().m_AnimState == State::Flying; }));
  EXPECT_EQ(MovementLocal().y, 3.0F) << "the rise ends exactly at its height";
  const double flying = tw.Time().GameTime();
  ASSERT_TRUE(tw.StepUntil([&] { return Runner().m_AnimState == State::Landing; }));
  // The states are only seen between frames; 0.05 s allows for three frames of 1/60 s.
  EXPECT_NEAR(tw.Time().GameTime() - flying, 2.0, 0.05);
  ASSERT_TRUE(tw.StepUntil([&] { return m_Calls > 0; }));
  EXPECT_EQ(MovementLocal().y, 0.0F);
  EXPECT_EQ(History(), (std::vector<std::string>{"Jumping", "Flying", "Landing", "Running"}));
}

TEST_F(RunnerSystems, LandingFromAFlightReturnsToTheGroundStateNotToFlying) {
  struct Case {
    bool m_Moving;
    const char* m_Ground;
  };
  for (const Case& c : {Case{true, "Running"}, Case{false, "Idle"}}) {
    if (c.m_Moving) Start();
    else Runner().StopIdle();
    // Without arguments the flight rises to m_JumpHeight and stays there until Land() is called.
    Fly().Fly();
    ASSERT_TRUE(tw.StepUntil([&] { return Runner().m_AnimState == State::Flying; }));
    tw.StepSeconds(1.0);
    EXPECT_EQ(MovementLocal().y, Fly().m_JumpHeight);
    Fly().Land();
    EXPECT_EQ(Runner().m_AnimState, State::Landing);
    tw.StepSeconds(2.0);
    EXPECT_EQ(MovementLocal().y, 0.0F);
    EXPECT_EQ(Animator().GetState(), c.m_Ground);
  }
}

TEST_F(RunnerSystems, AJumpRisesStaysAndComesDownThenCallsBack) {
  Start();
  Jump().Jump(2.0F, 0.5F, Count());
  ASSERT_TRUE(tw.StepUntil([&] { return m_Calls > 0; }));
  EXPECT_EQ(History(), (std::vector<std::string>{"Jumping", "Flying", "Landing", "Running"}));
  EXPECT_EQ(MovementLocal().y, 0.0F);
}

TEST_F(RunnerSystems, ADeathInTheAirLandsDead) {
  Start();
  Jump().Jump(2.0F, 0.5F, Count());
  tw.StepSeconds(0.2);
  Runner().Die();
  // Unlike a recovering speed change, a jump still calls back after a death: the fall is finished,
  // but the state stays Death.
  ASSERT_TRUE(tw.StepUntil([&] { return m_Calls > 0; }));
  EXPECT_EQ(Runner().m_AnimState, State::Death);
}

TEST_F(RunnerSystems, SmoothingIsTheFractionOfTheWayCoveredEachFrame) {
  Start();
  // From 0 towards 2, a fraction of 0.5 gives 1. Values outside 0 to 1 are clamped: -1 does not
  // move the runner and 3 takes it to 2, not past it.
  for (auto [smoothing, x] : {std::pair{0.0F, 0.0F}, std::pair{0.5F, 1.0F}, std::pair{1.0F, 2.0F},
                              std::pair{-1.0F, 0.0F}, std::pair{3.0F, 2.0F}}) {
    Movement().HorizontalPos = 2.0F;
    Movement().m_HorizontalSmoothing = smoothing;
    // Each case starts again from 0, or the last case's position would shorten the way.
    Runner().m_MovementContainer.Get()->GetTransform().SetLocalPosition({0.0F, 0.0F, 0.0F});
    tw.StepFrame();
    EXPECT_FLOAT_EQ(MovementLocal().x, x) << smoothing;
  }
}

TEST_F(RunnerSystems, DraggingSteersByTheFingerAndIsPinnedAtTheLimits) {
  Start();
  Movement().m_HorizontalMoveSpeed = 0.5F;
  Movement().m_HorizontalLimits = {-3.0F, 3.0F};
  Pointer(Engine::PointerEvent::Kind::Down, {270.0F, 800.0F});
  Pointer(Engine::PointerEvent::Kind::Move, {370.0F, 800.0F});
  const float perPixel = 0.5F * 0.01F;
  // Subtracting two converted points cancels any offset between window and screen, leaving only
  // the scale.
  const float screenDelta = Engine::GestureInput::Of(tw.World()).WindowToScreen({100.0F, 0.0F}).x -
                            Engine::GestureInput::Of(tw.World()).WindowToScreen({0.0F, 0.0F}).x;
  EXPECT_FLOAT_EQ(Movement().HorizontalPos, perPixel * screenDelta);
  EXPECT_GT(Movement().RotationY, 0.0F);
  Pointer(Engine::PointerEvent::Kind::Move, {-5000.0F, 800.0F});
  EXPECT_EQ(Movement().HorizontalPos, -3.0F);
  Pointer(Engine::PointerEvent::Kind::Move, {9000.0F, 800.0F});
  EXPECT_EQ(Movement().HorizontalPos, 3.0F);
  Pointer(Engine::PointerEvent::Kind::Up, {9000.0F, 800.0F});
  EXPECT_EQ(Movement().RotationY, 0.0F);
}

// The same share of the screen steers as far whatever the screen's size in pixels.
TEST_F(RunnerSystems, ADragSteersByItsShareOfTheScreensWidth) {
  Start();
  Movement().m_HorizontalMoveSpeed = 1.0F;
  Movement().m_HorizontalLimits = {-30.0F, 30.0F};
  // The drags are 54, 108 and 216 pixels long. The limits of 30 are far off, so clamping cannot
  // hide a difference between them.
  for (float width : {540.0F, 1080.0F, 2160.0F}) {
    Engine::CameraSystem::Of(tw.World()).SetScreenSize({width, width * 16.0F / 9.0F});
    Movement().HorizontalPos = 0.0F;
    Pointer(Engine::PointerEvent::Kind::Down, {width * 0.5F, 100.0F});
    Pointer(Engine::PointerEvent::Kind::Move, {width * 0.6F, 100.0F});
    // A tenth of the screen is 108 pixels of the reference width.
    EXPECT_NEAR(Movement().HorizontalPos, 1.08F, 1e-4F) << width;
    Pointer(Engine::PointerEvent::Kind::Up, {width * 0.6F, 100.0F});
  }
}

TEST_F(RunnerSystems, YawTurnsTheShortWayAndReturnsToZeroWhenReleased) {
  Start();
  Movement().m_RotateSpeed = 30.0F;  // half the way in a frame of 1/60 s
  Movement().m_MaxRotateAngle = 30.0F;
  Rotation().SetLocalEulerAngles({0.0F, 350.0F, 0.0F});
  // 1 asks for the full 30 degrees. 350 is the same as -10, so half of the 40 degrees ends at 10;
  // the long way round would end at 190.
  Movement().RotationY = 1.0F;
  tw.StepFrame();
  const float yaw = Rotation().GetLocalEulerAngles().y;
  EXPECT_NEAR(HorizontalMovementSystem::DeltaAngle(0.0F, yaw), 10.0F, 1e-3F) << "from -10 half way to 30, not round";
  // No finger: the lean goes back towards 0.
  tw.StepFrame();
  // Half the way from 10 to 0. If RotationY were still 1, this frame would end at 20.
  EXPECT_NEAR(HorizontalMovementSystem::DeltaAngle(0.0F, Rotation().GetLocalEulerAngles().y), 5.0F, 1e-3F);
}

// Exactly half a turn comes out as +180, and whole turns drop out: 720 to 0 is 0.
TEST(ShortestAngle, IsSignedAndWithinHalfATurn) {
  for (auto [from, to, delta] : {std::tuple{350.0F, 30.0F, 40.0F}, std::tuple{30.0F, 350.0F, -40.0F},
                                 std::tuple{0.0F, 180.0F, 180.0F}, std::tuple{-170.0F, 170.0F, -20.0F},
                                 std::tuple{720.0F, 0.0F, 0.0F}})
    EXPECT_FLOAT_EQ(HorizontalMovementSystem::DeltaAngle(from, to), delta) << from << " to " << to;
}

TEST_F(RunnerSystems, AJunctionIndexOutsideTheListStaysOnThePath) {
  Engine::SplineJunction junction;
  // Two connections make 0 and 1 the valid indices; 2 is the first past the end. A result of -1
  // means that no connection is taken.
  junction.m_Connections.resize(2);
  auto& select = Runner().GetObject().FindChild("Systems")->AddComponent<Zarvo::RunnerGenerator::ConnectionSelectSystem>();
  for (auto [index, taken] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, -1}, std::pair{-1, -1}}) {
    select.m_ConnectionIndex = index;
    EXPECT_EQ(select.SelectConnectedControlPoint(junction), taken) << index;
  }
}

// ChangeSpeed() and Fly() must cope with a null runner, both in the call and in the frames that
// follow.
TEST(RunnerSystemAlone, WithoutARunnerItHasNoReferencesAndDoesNothing) {
  Zarvo::Testing::TestWorld tw;
  auto& speed = tw.Create("Loose").AddComponent<Zarvo::RunnerGenerator::SpeedSystem>();
  auto& fly = tw.Create("Loose2").AddComponent<Zarvo::RunnerGenerator::FlySystem>();
  tw.StepFrame();
  EXPECT_EQ(speed.GetRunner(), nullptr);
  speed.ChangeSpeed(10.0F, 1.0F, true, {});
  fly.Fly();
  tw.StepSeconds(1.0);
  EXPECT_EQ(fly.GetHeight(), 0.0F);
}

}  // namespace
