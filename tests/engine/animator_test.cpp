/*
 * Checks the animator as a plain store of what callers set: the latest trigger becomes the state,
 * triggers also go into a bounded history, and floats are kept by name. No frames are stepped, so
 * each effect must be visible as soon as the setter returns.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "tests/support/test_world.h"

namespace {

TEST(Animator, TriggersSetTheStateAndAreRecordedInOrder) {
  Zarvo::Testing::TestWorld tw;
  auto& animator = tw.Create("Character").AddComponent<Engine::Animator>();
  EXPECT_EQ(animator.GetState(), "");
  animator.SetTrigger("Running");
  animator.SetTrigger("Jumping");
  EXPECT_EQ(animator.GetState(), "Jumping");
  EXPECT_EQ(animator.GetTriggerHistory(), (std::vector<std::string>{"Running", "Jumping"}));
}

TEST(Animator, FloatsAreKeptByNameAndUnsetOnesReadZero) {
  Zarvo::Testing::TestWorld tw;
  auto& animator = tw.Create("Character").AddComponent<Engine::Animator>();
  EXPECT_EQ(animator.GetFloat("JumpSpeed"), 0.0F);
  animator.SetFloat("JumpSpeed", 2.5F);
  animator.SetFloat("JumpSpeed", 3.0F);
  animator.SetFloat("Other", 1.0F);
  EXPECT_EQ(animator.GetFloat("JumpSpeed"), 3.0F);
  EXPECT_EQ(animator.GetFloat("Other"), 1.0F);
}

TEST(Animator, TheHistoryKeepsOnlyTheLatestTriggers) {
  Zarvo::Testing::TestWorld tw;
  auto& animator = tw.Create("Character").AddComponent<Engine::Animator>();
  for (int i = 0; i < 300; ++i) animator.SetTrigger(std::to_string(i));
  ASSERT_EQ(animator.GetTriggerHistory().size(), 256U);
  EXPECT_EQ(animator.GetTriggerHistory().back(), "299");
  // The oldest entries are dropped first: 300 triggers less the 256 kept leaves 44 dropped,
  // numbers 0 to 43.
  EXPECT_EQ(animator.GetTriggerHistory().front(), "44");
}

}  // namespace
