/*
 * Pins down the static helpers of Utilities: delayed calls, neighbour lookup in a list, random
 * choice with exclusions, angle clamping and shuffling. The delayed-call cases step a TestWorld by
 * hand and count how often the callback ran, so the test decides when game time passes. The list
 * and angle cases are plain calls and need no world.
 */
#include <gtest/gtest.h>

#include "game/core/utilities.h"
#include "tests/support/test_world.h"

using Zarvo::Core::Utilities::Utilities;
using Zarvo::Testing::TestWorld;

TEST(DelayedCall, ZeroDelayRunsOnTheNextFrameNotDuringTheCall) {
  TestWorld tw;
  int calls = 0;
  Utilities::DelayedCall(0.0F, [&calls] { ++calls; });
  EXPECT_EQ(calls, 0);
  tw.StepFrame();
  EXPECT_EQ(calls, 1);
  tw.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST(DelayedCall, WaitsGameTimeAndIsNotTiedToTheCaller) {
  TestWorld tw;
  int calls = 0;
  auto& caller = tw.Create("Caller");
  Utilities::DelayedCall(0.5F, [&calls] { ++calls; });
  caller.Destroy();
  // At scale 0 the 60 frames add no game time, so the 0.5 s delay stands still; 0.52 s at scale 1
  // then passes it with a small margin.
  tw.Time().SetTimeScale(0.0F);
  tw.StepFrames(60);
  EXPECT_EQ(calls, 0);
  tw.Time().SetTimeScale(1.0F);
  tw.StepSeconds(0.52);
  EXPECT_EQ(calls, 1);
  tw.StepFrame();
  EXPECT_EQ(tw.Scenes().GetActive()->FindRoot("Delayed Call_routine"), nullptr);  // the host goes with the call
}

TEST(DelayedCall, UnloadingTheHostSceneDropsPendingCalls) {
  TestWorld tw;
  int calls = 0;
  Utilities::DelayedCall(0.1F, [&calls] { ++calls; });
  tw.Scenes().UnloadAsync("Test");
  tw.StepFrames(30);
  EXPECT_EQ(calls, 0);
}

TEST(Utilities, NextAndPreviousDoNotWrap) {
  const std::vector<int> list = {1, 2, 3};
  EXPECT_EQ(Utilities::GetNext(list, 1), 2);
  // The end of the list and a value not in it (9 below) both give nullopt, so a caller cannot tell
  // them apart.
  EXPECT_EQ(Utilities::GetNext(list, 3), std::nullopt);
  EXPECT_EQ(Utilities::GetPrevious(list, 1), std::nullopt);
  EXPECT_EQ(Utilities::GetPrevious(list, 3), 2);
  EXPECT_EQ(Utilities::GetNext(list, 9), std::nullopt);
}

TEST(Utilities, RandomItemWithExceptionsEndsEvenWhenNothingIsEligible) {
  Engine::Random::Seed(7);
  const std::vector<int> list = {4, 4, 5};
  // Both 4s are excluded, which leaves 5 as the one eligible item whatever the random sequence.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(*Utilities::GetRandomItemFromList(list, 4), 5);
  EXPECT_EQ(Utilities::GetRandomItemFromList(list, std::vector<int>{4, 5}), nullptr);
  EXPECT_EQ(Utilities::GetRandomItemFromList(std::vector<int>{}), nullptr);
}

TEST(Utilities, EulerAngleClampAndShuffle) {
  // x = 350 lies in [-20 + 360, 361] = [340, 361] and stays, y = 10 is inside [-20, 20], z = 100
  // is cut to 20.
  const glm::vec3 clamped = Utilities::EulerAngleClamp({350, 10, 100}, {-20, -20, -20}, {20, 20, 20});
  EXPECT_FLOAT_EQ(clamped.x, 350.0F);  // above 180: within [min + 360, 361]
  EXPECT_FLOAT_EQ(clamped.y, 10.0F);
  EXPECT_FLOAT_EQ(clamped.z, 20.0F);
  std::vector<int> items = {1, 2, 3, 4, 5, 6};
  Utilities::Shuffle(items);
  // Sorting makes the check independent of the order drawn: it proves that no element is lost or
  // doubled, not that the order changed.
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}
