/*
 * Plays position and scale steps of a feedback sequence in fixed frames and compares the
 * transforms at chosen moments. A test adds steps to the fixture's sequence, changes their public
 * fields, calls Play and then steps the world: Play puts a target at its starting value at once,
 * and the frames move it from there. Play runs every active step in the sequence, so tests that
 * loop over cases switch the old step off before the next round. Each test gets its own world and
 * sequence, so nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include "engine/feedback/feedback_sequence.h"
#include "engine/tween/tween_property.h"
#include "game/effects/zarvo_feedback_position.h"
#include "game/effects/zarvo_feedback_scale.h"
#include "tests/support/test_world.h"

using Engine::FeedbackSequence;
using Engine::SceneObject;
using Zarvo::Feedbacks::ZarvoFeedbackPosition;
using Zarvo::Feedbacks::ZarvoFeedbackScale;
using Zarvo::Testing::TestWorld;

namespace {

// An interface rectangle stand-in: an anchored position only.
class Rect : public Engine::Component, public Engine::AnchoredPositionTarget {
 public:
  glm::vec2 GetAnchoredPosition() const override { return m_Anchored; }
  void SetAnchoredPosition(const glm::vec2& _position) override { m_Anchored = _position; }

 private:
  glm::vec2 m_Anchored{0.0F};
};

// Frames of 0.02 s, so that a 0.2 s move is ten frames and 10 % of it is one.
class StepTest : public ::testing::Test {
 protected:
  StepTest() : host(tw.Create("Feedbacks")), sequence(host.AddComponent<FeedbackSequence>()) { tw.StepFrame(); }

  // The order of the targets matters, because they move one after another in that order. The
  // returned reference lets a test change the step before it plays.
  ZarvoFeedbackPosition& AddPosition(std::initializer_list<SceneObject*> _targets) {
    auto& step = sequence.AddStep<ZarvoFeedbackPosition>();
    for (SceneObject* t : _targets) step.AnimatePositionTargets.emplace_back(t);
    return step;
  }
  glm::vec3 Pos(const SceneObject& _o) const { return _o.GetTransform().GetPosition(); }

  // Must be declared before the two references: members are initialised in this order, and both
  // are created out of the world.
  TestWorld tw{TestWorld::Options{{}, 0.02F, "Test"}};
  SceneObject& host;
  FeedbackSequence& sequence;
};

}  // namespace

TEST_F(StepTest, AtoBWithDefaultsEasesToOneOneOneInAFifthOfASecond) {
  SceneObject& coin = tw.Create("Coin");
  AddPosition({&coin});
  sequence.Play();
  EXPECT_EQ(Pos(coin), glm::vec3(0.0F));
  // The easing is slow at both ends and symmetric, hence 5 % of the way after 10 % of the time and
  // 95 % after 90 %. Linear motion would give 0.1 here.
  tw.StepFrame();  // 10 % of the time: 5 % of the way
  EXPECT_NEAR(Pos(coin).x, 0.05F, 1e-5F);
  EXPECT_NEAR(Pos(coin).y, 0.05F, 1e-5F);
  tw.StepFrames(8);  // 90 %
  EXPECT_NEAR(Pos(coin).x, 0.95F, 1e-4F);
  // Eleven frames in all, one more than the move needs, so that a rounding error in the summed
  // frame times cannot leave it just short of its end.
  tw.StepFrames(2);
  EXPECT_EQ(Pos(coin), glm::vec3(1.0F));
}

TEST_F(StepTest, ReversedAtoBEndsAtTheStart) {
  SceneObject& coin = tw.Create("Coin");
  // A start away from the origin tells a return to the initial position from a return to zero.
  coin.GetTransform().SetPosition({2.0F, 0.0F, 0.0F});
  AddPosition({&coin});
  sequence.m_Direction = FeedbackSequence::Direction::Reversed;
  sequence.Play();
  EXPECT_EQ(Pos(coin), glm::vec3(1.0F)) << "reversed, it starts at the destination";
  tw.StepSeconds(0.3);
  EXPECT_EQ(Pos(coin), glm::vec3(2.0F, 0.0F, 0.0F));
}

TEST_F(StepTest, TwoTargetsAreStaggeredAndEachRaisesTheEventOnce) {
  SceneObject& a = tw.Create("A");
  SceneObject& b = tw.Create("B");
  b.SetActive(false);
  auto& step = AddPosition({&a, &b});
  std::vector<double> reached;
  step.OnObjReached.push_back([&] { reached.push_back(tw.Time().GameTime()); });
  // Two targets of 0.2 s each, with the second starting as the first arrives. The duration
  // therefore grows with the number of targets, and the arrivals below are due at 0.2 s and 0.4 s.
  EXPECT_FLOAT_EQ(step.FeedbackDuration(), 0.4F);
  const double start = tw.Time().GameTime();
  sequence.Play();
  tw.StepFrames(5);
  EXPECT_GT(Pos(a).x, 0.0F);
  EXPECT_EQ(Pos(b), glm::vec3(0.0F));
  EXPECT_FALSE(b.IsActiveSelf());
  tw.StepFrames(5);  // 0.2 s: the second target is activated and starts
  EXPECT_TRUE(b.IsActiveSelf());
  tw.StepFrame();
  EXPECT_GT(Pos(b).x, 0.0F);
  tw.StepSeconds(0.5);
  ASSERT_EQ(reached.size(), 2U);
  EXPECT_NEAR(reached[0] - start, 0.2, 1e-6);
  EXPECT_NEAR(reached[1] - start, 0.4, 1e-6);
  EXPECT_EQ(Pos(b), glm::vec3(1.0F));
}

TEST_F(StepTest, WithoutTargetsItWarnsOnceAndNeverPlays) {
  sequence.AddStep<ZarvoFeedbackPosition>();
  sequence.Initialization();
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning,
                                "The animate position target for Position is null, you have to define it in the inspector"));
  sequence.Play();
  tw.StepSeconds(0.5);
  // Still one after Play, so the warning belongs to the initialisation and is not repeated. The
  // empty routine list shows that no move was left running.
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), 1);
  EXPECT_EQ(tw.World().GetRoutines().Count(), 0U);
}

TEST_F(StepTest, GuardedModesIgnoreANewPlayWhileMovingUnlessAdditive) {
  for (const bool additive : {false, true}) {
    SceneObject& coin = tw.Create("Coin");
    auto& step = AddPosition({&coin});
    step.AllowAdditivePlays = additive;
    sequence.Play();
    tw.StepFrames(5);
    // Half of the ten frames are over, so the coin is well away from both ends and a restart
    // cannot be mistaken for an ignored play.
    const float midway = Pos(coin).x;
    sequence.Play();  // restarts from the start only when additive
    EXPECT_EQ(Pos(coin).x, additive ? 0.0F : midway);
    tw.StepSeconds(0.5);
    EXPECT_EQ(Pos(coin), glm::vec3(1.0F));
    step.m_Active = false;  // out of the way of the next round
  }
}

TEST_F(StepTest, AlongCurveOffsetsAnimatedAxesByTheRemappedCurveTimesIntensity) {
  SceneObject& leaf = tw.Create("Leaf");
  leaf.GetTransform().SetPosition({1.0F, 1.0F, 1.0F});
  auto& step = AddPosition({&leaf});
  step.Mode = ZarvoFeedbackPosition::Modes::AlongCurve;
  step.AnimateY = true;
  step.RemapCurveOne = 2.0F;
  step.AnimatePositionDuration = 1.0F;
  // The second argument is the intensity. It scales the remapped curve, so the peak offset is 1 *
  // 2 * 0.5 = 1, added to the initial y of 1.
  sequence.Play({0.0F, 0.0F, 0.0F}, 0.5F);
  tw.StepFrames(15);  // 0.3 s: the y curve's peak: 1, remapped to [0, 2 * 0.5]
  EXPECT_NEAR(Pos(leaf).y, 2.0F, 1e-3F);
  // Only AnimateY was switched on; the other axes must keep their initial values.
  EXPECT_EQ(Pos(leaf).x, 1.0F);
  EXPECT_EQ(Pos(leaf).z, 1.0F);
  tw.StepSeconds(0.8);
  EXPECT_NEAR(Pos(leaf).y, 1.0F, 1e-5F);  // the curve ends at 0: back at the start
}

TEST_F(StepTest, DestinationAndFinishOptionsTable) {
  struct Case {
    const char* m_Name;
    ZarvoFeedbackPosition::Modes m_Mode;
    bool m_Relative;
    bool m_SetInactive;
    glm::vec3 m_End;
  };
  // A relative destination is added to the start: (2, 1, 0) + (1, 1, 1) = (3, 2, 1). The random
  // rows draw from a range whose two ends are both 1, so the result is fixed and can be compared
  // exactly.
  const Case cases[] = {
      {"relative destination", ZarvoFeedbackPosition::Modes::ToDestination, true, false, {3.0F, 2.0F, 1.0F}},
      {"absolute destination", ZarvoFeedbackPosition::Modes::ToDestination, false, false, {1.0F, 1.0F, 1.0F}},
      {"random within [1, 1]", ZarvoFeedbackPosition::Modes::RandomDestination, false, true, {1.0F, 1.0F, 1.0F}},
      {"relative random", ZarvoFeedbackPosition::Modes::RandomDestination, true, true, {3.0F, 2.0F, 1.0F}},
  };
  for (const Case& c : cases) {
    SceneObject& box = tw.Create("Box");
    box.GetTransform().SetPosition({2.0F, 1.0F, 0.0F});
    auto& step = AddPosition({&box});
    step.Mode = c.m_Mode;
    step.RelativePosition = c.m_Relative;
    step.SetInactiveOnFinish = c.m_SetInactive;
    sequence.Play();
    tw.StepSeconds(0.3);
    EXPECT_EQ(Pos(box), c.m_End) << c.m_Name;
    EXPECT_EQ(box.IsActiveSelf(), !c.m_SetInactive) << c.m_Name;
    step.m_Active = false;
  }
}

TEST_F(StepTest, ResetPutsTargetsBackWhenAsked) {
  SceneObject& coin = tw.Create("Coin");
  coin.GetTransform().SetPosition({0.0F, 3.0F, 0.0F});
  auto& step = AddPosition({&coin});
  sequence.Play();
  tw.StepSeconds(0.3);
  sequence.Reset();
  EXPECT_EQ(Pos(coin), glm::vec3(1.0F)) << "without the switch reset leaves it";
  // The switch is read when Reset runs, not when the move was played: turning it on after the move
  // is over still brings back the position the coin had before it.
  step.ResetPositionOnFinish = true;
  sequence.Reset();
  EXPECT_EQ(Pos(coin), glm::vec3(0.0F, 3.0F, 0.0F));
}

TEST_F(StepTest, TargetDestroyedMidMoveIsLeftAlone) {
  SceneObject& coin = tw.Create("Coin");
  SceneObject& other = tw.Create("Other");
  AddPosition({&coin, &other});
  sequence.Play();
  // Three frames in, the first target is moving and the second is waiting for its turn, so both
  // situations are covered. The routine has to end by itself once its targets are gone.
  tw.StepFrames(3);
  coin.Destroy();
  other.Destroy();
  tw.StepSeconds(0.5);
  EXPECT_EQ(tw.World().GetRoutines().Count(), 0U);
}

TEST_F(StepTest, InterfaceRectSpaceMovesTheAnchoredPosition) {
  SceneObject& button = tw.Create("Button");
  auto& rect = button.AddComponent<Rect>();
  rect.SetAnchoredPosition({10.0F, 20.0F});
  auto& step = AddPosition({&button});
  step.Space = ZarvoFeedbackPosition::Spaces::InterfaceRect;
  // An anchored position has two components, so the 70 is dropped. The transform must stay where
  // it is, as this space moves only the anchored position.
  step.DestinationPosition = {50.0F, 60.0F, 70.0F};
  sequence.Play();
  tw.StepSeconds(0.3);
  EXPECT_EQ(rect.GetAnchoredPosition(), glm::vec2(50.0F, 60.0F));
  EXPECT_EQ(Pos(button), glm::vec3(0.0F));
}

TEST_F(StepTest, UnscaledMovesRunWhileTheGameIsPaused) {
  SceneObject& menu = tw.Create("Menu");
  auto& step = AddPosition({&menu});
  step.TimeScale = ZarvoFeedbackPosition::TimeScales::Unscaled;
  // At scale 0 game time stands still, which is why real seconds are stepped below. The frame
  // before Play makes the move begin in a world that is already paused.
  tw.Time().SetTimeScale(0.0F);
  tw.StepFrame();
  sequence.Play();
  tw.StepRealSeconds(0.3);
  EXPECT_EQ(Pos(menu), glm::vec3(1.0F));
}

TEST_F(StepTest, ScaleWithDefaultsGoesOneToTwoAndAHalfAndBack) {
  SceneObject& gem = tw.Create("Gem");
  auto& step = sequence.AddStep<ZarvoFeedbackScale>();
  step.AnimateScaleTarget = &gem;
  step.AnimateScaleDuration = 1.0F;
  sequence.Play();
  EXPECT_EQ(gem.GetTransform().GetLocalScale(), glm::vec3(1.0F));
  tw.StepFrames(15);  // 30 % of the time
  EXPECT_NEAR(gem.GetTransform().GetLocalScale().x, 2.5F, 1e-4F);
  EXPECT_NEAR(gem.GetTransform().GetLocalScale().z, 2.5F, 1e-4F);
  // 0.3 s and 0.8 s go past the full second, so the curve is at its end, where the scale is 1
  // again.
  tw.StepSeconds(0.8);
  EXPECT_EQ(gem.GetTransform().GetLocalScale(), glm::vec3(1.0F));
}

TEST_F(StepTest, ScaleModesTable) {
  struct Case {
    const char* m_Name;
    ZarvoFeedbackScale::Modes m_Mode;
    bool m_Reversed;
    glm::vec3 m_End;
  };
  // In additive mode the curve's final 1 is added to each axis: (3, 2, 2) becomes (4, 3, 3). The
  // initial x differs from y and z, so a step that used one axis for all three would be noticed.
  const Case cases[] = {
      {"additive ends at curve end plus the initial scale", ZarvoFeedbackScale::Modes::Additive, false, {4.0F, 3.0F, 3.0F}},
      {"destination ends on it exactly", ZarvoFeedbackScale::Modes::ToDestination, false, {0.5F, 0.5F, 0.5F}},
      {"destination reversed ends on the initial scale", ZarvoFeedbackScale::Modes::ToDestination, true, {3.0F, 2.0F, 2.0F}},
  };
  for (const Case& c : cases) {
    SceneObject& gem = tw.Create("Gem");
    gem.GetTransform().SetLocalScale({3.0F, 2.0F, 2.0F});
    auto& step = sequence.AddStep<ZarvoFeedbackScale>();
    step.AnimateScaleTarget = &gem;
    step.Mode = c.m_Mode;
    // The direction belongs to the sequence that all rows share, so it is set in both cases;
    // otherwise a reversed row would also reverse the rows after it.
    sequence.m_Direction = c.m_Reversed ? FeedbackSequence::Direction::Reversed : FeedbackSequence::Direction::Normal;
    sequence.Play();
    tw.StepSeconds(0.3);
    EXPECT_EQ(gem.GetTransform().GetLocalScale(), c.m_End) << c.m_Name;
    step.m_Active = false;
  }
}

TEST_F(StepTest, ScaleDoesNothingWithoutTargetCurvesOrDuration) {
  SceneObject& gem = tw.Create("Gem");
  auto& noCurve = sequence.AddStep<ZarvoFeedbackScale>();
  noCurve.AnimateScaleTarget = &gem;
  // Only the y curve is emptied, yet x and z must not move either: one curve without keys stops
  // the whole step.
  noCurve.AnimateScaleY = Engine::KeyedCurve();
  auto& noTime = sequence.AddStep<ZarvoFeedbackScale>();
  noTime.AnimateScaleTarget = &gem;
  noTime.AnimateScaleDuration = 0.0F;
  sequence.AddStep<ZarvoFeedbackScale>();  // no target
  sequence.Play();
  tw.StepSeconds(0.1);
  EXPECT_EQ(gem.GetTransform().GetLocalScale(), glm::vec3(1.0F));
}

TEST_F(StepTest, ScaleIgnoresAPlayWhileRunningAndResetRestores) {
  SceneObject& gem = tw.Create("Gem");
  auto& step = sequence.AddStep<ZarvoFeedbackScale>();
  step.AnimateScaleTarget = &gem;
  // This mode adds the curve to the initial scale. It does not allow overlapping plays, as the
  // second Play below shows.
  step.Mode = ZarvoFeedbackScale::Modes::Additive;
  sequence.Play();
  tw.StepFrames(3);
  sequence.Play();  // not additive: the running animation goes on alone
  tw.StepSeconds(0.3);
  EXPECT_EQ(gem.GetTransform().GetLocalScale(), glm::vec3(2.0F)) << "1 added to the initial 1 once";
  // Unlike the position step above, the scale step is put back here without a switch being set for
  // it.
  sequence.Reset();
  EXPECT_EQ(gem.GetTransform().GetLocalScale(), glm::vec3(1.0F));
}
