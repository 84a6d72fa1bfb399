/*
 * Plays feedback sequences in a headless world and checks when their steps run, how long they last
 * and how they are undone. The fixture puts one sequence on a host object; its helpers append call
 * steps, which log a name and frame number, and wait steps, which hold back the steps after them.
 * A test adds steps, calls Play, steps the world and then reads the log or the state of the target
 * object. Delays and tweens progress only as the world is stepped, while a step with no delay runs
 * inside Play itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/feedback/feedback_call.h"
#include "engine/feedback/feedback_fade.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/feedback/feedback_set_active.h"
#include "engine/feedback/feedback_transform_tween.h"
#include "engine/feedback/feedback_wait.h"
#include "tests/support/test_world.h"

using Engine::FeedbackCall;
using Engine::FeedbackSequence;
using Engine::FeedbackSetActive;
using Engine::FeedbackTransformTween;
using Engine::FeedbackWait;
using Engine::SceneObject;
using Zarvo::Testing::TestWorld;

namespace {

// The smallest component a fade can drive: a getter and setter pair for alpha, with no drawing
// behind it. It starts at 1, so a fade to 0 and back is visible in the value.
class Group : public Engine::Component {
 public:
  float GetAlpha() const { return m_Alpha; }
  void SetAlpha(float _alpha) { m_Alpha = _alpha; }

 private:
  float m_Alpha = 1.0F;
};

class FeedbackTest : public ::testing::Test {
 protected:
  // The host and the sequence are made from the world, so tw has to stay declared before them:
  // members are initialised in declaration order.
  FeedbackTest() : host(tw.Create("Feedbacks")), sequence(host.AddComponent<FeedbackSequence>()) {}

  FeedbackCall& AddCall(const std::string& _name, float _delay = 0.0F) {
    auto& call = sequence.AddStep<FeedbackCall>();
    call.m_Timing.m_InitialDelay = _delay;
    // The name is captured by copy because the action runs after this helper has returned. The
    // frame number in the entry lets a test check the moment as well as the order, as in "b@3".
    call.m_Action = [this, _name] { calls.push_back(_name + "@" + std::to_string(tw.Time().FrameCount())); };
    return call;
  }
  FeedbackWait& AddWait(float _seconds) {
    auto& wait = sequence.AddStep<FeedbackWait>();
    wait.m_Duration = _seconds;
    return wait;
  }

  // At 0.05 s a frame, 0.1 s is two frames and 0.2 s is four, which is where the frame numbers in
  // the expected entries come from.
  TestWorld tw{TestWorld::Options{{}, 0.05F, "Test"}};
  SceneObject& host;
  FeedbackSequence& sequence;
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(FeedbackTest, StepsPlayAtOnceUntilAWaitHoldsTheRest) {
  AddCall("a");
  AddCall("b", 0.1F);
  AddWait(0.2F);
  AddCall("c");
  tw.StepFrame();  // frame 1
  sequence.Play();
  // Play starts on frame 1 and runs "a" at once. "b" is due 0.1 s later, on frame 3, and "c" waits
  // out the 0.2 s hold until frame 5.
  EXPECT_EQ(calls, (std::vector<std::string>{"a@1"}));
  // The delay of "b" overlaps the wait, so the total is the longer of 0.1 and 0.2, not their sum.
  EXPECT_FLOAT_EQ(sequence.GetTotalDuration(), 0.2F);
  EXPECT_TRUE(sequence.IsPlaying());
  tw.StepSeconds(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a@1", "b@3"}));
  tw.StepSeconds(0.1);
  EXPECT_EQ(calls.back(), "c@5");
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(FeedbackTest, TotalDurationCountsDelaysWaitsAndTheMultiplier) {
  auto& grow = sequence.AddStep<FeedbackTransformTween>();
  grow.m_Settings.m_Duration = 0.5F;
  grow.m_Timing.m_InitialDelay = 0.25F;
  AddWait(0.5F);
  auto& shrink = sequence.AddStep<FeedbackTransformTween>();
  shrink.m_Settings.m_Duration = 0.1F;
  EXPECT_FLOAT_EQ(sequence.GetTotalDuration(), 0.75F);  // max(0.25 + 0.5, 0.5 + 0.1)
  sequence.m_DurationMultiplier = 2.0F;
  EXPECT_FLOAT_EQ(sequence.GetTotalDuration(), 1.25F);  // max(0.25 + 1, 1 + 0.2)
  grow.m_Active = false;
  // Without the grow step the doubled wait and shrink remain: 1 + 0.2.
  EXPECT_FLOAT_EQ(sequence.GetTotalDuration(), 1.2F);
}

TEST_F(FeedbackTest, StepsPlayOnlyWhenActiveAndEnabledOrHostedByAPlayOnEnableSequence) {
  auto& inactive = AddCall("inactive");
  inactive.m_Active = false;
  auto& disabled = AddCall("disabled");
  disabled.SetEnabled(false);
  AddCall("plain");
  sequence.Play();
  // No frame has been stepped yet, hence the 0 in the entry.
  EXPECT_EQ(calls, (std::vector<std::string>{"plain@0"}));

  calls.clear();
  // With this flag set a step whose component is disabled plays too, but a step with m_Active
  // false is still left out.
  sequence.m_PlayOnEnable = true;
  host.SetActive(false);
  host.SetActive(true);  // the sequence plays from its enable hook
  EXPECT_EQ(calls, (std::vector<std::string>{"disabled@0", "plain@0"}));
}

TEST_F(FeedbackTest, ReversedSequencePlaysBackwardsAndUndoes) {
  SceneObject& panel = tw.Create("Panel");
  auto& show = sequence.AddStep<FeedbackSetActive>();
  show.m_TargetObject = &panel;
  show.m_StateOnPlay = FeedbackSetActive::State::Active;
  auto& grow = sequence.AddStep<FeedbackTransformTween>();
  grow.m_Target = &panel;
  grow.m_To = glm::vec3(2.0F);
  AddCall("last");
  // Hidden before the play, so that the show step has something to change and to undo.
  panel.SetActive(false);

  sequence.Play();
  tw.StepSeconds(0.3);
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_EQ(panel.GetTransform().GetLocalScale(), glm::vec3(2.0F));

  calls.clear();
  sequence.m_Direction = FeedbackSequence::Direction::Reversed;
  AddCall("first");  // now first in play order
  sequence.Play();
  // Entries end in "@" and a frame number, so this compares the prefix alone.
  EXPECT_EQ(calls.front().rfind("first", 0), 0U);
  // The undo of the show step hides the panel within the Play call, yet the scale tween still runs
  // back on the hidden object.
  EXPECT_FALSE(panel.IsActiveSelf());
  tw.StepSeconds(0.3);
  EXPECT_EQ(panel.GetTransform().GetLocalScale(), glm::vec3(1.0F)) << "back to the scale it had at initialisation";
}

TEST_F(FeedbackTest, TransformTweenStepHonoursTheMultiplierAndResets) {
  SceneObject& icon = tw.Create("Icon");
  icon.GetTransform().SetLocalPosition({1.0F, 1.0F, 0.0F});
  auto& move = sequence.AddStep<FeedbackTransformTween>();
  move.m_Target = &icon;
  move.m_Kind = Engine::TransformTween::Kind::LocalMove;
  move.m_To = {5.0F, 1.0F, 0.0F};
  move.m_Settings.m_Duration = 0.2F;
  move.m_Settings.m_Ease = Engine::Easing::Type::Linear;
  // The 0.2 s move now takes 0.4 s, so after 0.2 s a linear move from 1 to 5 stands at 3.
  sequence.m_DurationMultiplier = 2.0F;
  sequence.Play();
  tw.StepSeconds(0.2);
  EXPECT_NEAR(icon.GetTransform().GetLocalPosition().x, 3.0F, 1e-4F);  // halfway through 0.4 s
  sequence.Reset();
  EXPECT_EQ(icon.GetTransform().GetLocalPosition(), glm::vec3(1.0F, 1.0F, 0.0F));
  tw.StepSeconds(0.3);
  EXPECT_EQ(icon.GetTransform().GetLocalPosition().x, 1.0F) << "the reset also stopped the tween";
}

TEST_F(FeedbackTest, FadeStepFadesAGroupAndBack) {
  SceneObject& panel = tw.Create("Panel");
  auto& group = panel.AddComponent<Group>();
  auto& fade = sequence.AddStep<Engine::FeedbackFade>();
  fade.SetTarget(group);
  fade.m_ToAlpha = 0.0F;
  sequence.Play();
  tw.StepSeconds(0.25);
  EXPECT_EQ(group.GetAlpha(), 0.0F);
  sequence.m_Direction = FeedbackSequence::Direction::Reversed;
  // Played in reverse, the fade ends at 1, the alpha the group had before the first play.
  sequence.Play();
  tw.StepSeconds(0.25);
  EXPECT_EQ(group.GetAlpha(), 1.0F);
}

TEST_F(FeedbackTest, StopCancelsDelayedStepsAndHeldOnes) {
  AddCall("delayed", 0.2F);
  AddWait(0.1F);
  AddCall("held");
  sequence.Play();
  // The second play overlaps the first, so the stop has two sets of waiting steps to cancel.
  // Neither call is due at once, which is why the log must stay empty.
  sequence.Play();
  sequence.Stop();
  tw.StepSeconds(0.5);
  EXPECT_TRUE(calls.empty()) << "a stop cancels every play still waiting";
  EXPECT_FALSE(sequence.IsPlaying());
  sequence.Play();
  tw.StepSeconds(0.5);
  EXPECT_EQ(calls.size(), 2U);  // a play after the stop runs whole
}

TEST_F(FeedbackTest, DestroyedSequenceObjectEndsItsHeldSteps) {
  AddWait(0.1F);
  AddCall("after");
  sequence.Play();
  host.Destroy();
  tw.StepSeconds(0.5);
  // The check reads the fixture's own log because host and sequence refer to destroyed objects by
  // now.
  EXPECT_TRUE(calls.empty());
}
