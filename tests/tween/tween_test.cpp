/*
 * Drives the tween service through a headless world and checks timing, end values, lifetimes and
 * composition. A test creates objects, asks the service for a tween, chains its settings before
 * the first step, and then steps frames, since tweens advance only with the world. Results are
 * read from transforms, from small components with getter and setter pairs, or from variables set
 * by callbacks. Ref handles show whether a tween is still alive, because they read empty once it
 * is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween_service.h"
#include "tests/support/test_world.h"

using Engine::Easing;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Tween;
using Engine::TweenService;
using Zarvo::Testing::TestWorld;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  TestWorld tw;
  // Fetched from the world, so tw must remain declared first.
  TweenService& tweens = TweenService::Of(tw.World());
};

// A coloured element whose setter calls are counted outside it, so a test can tell whether anything
// wrote to it after it was gone.
class Swatch : public Engine::Component {
 public:
  // Takes the counter by reference but keeps a pointer, so the int must live as long as anything
  // can still call SetColor.
  explicit Swatch(int& _writes) : m_Writes(&_writes) {}
  glm::vec4 GetColor() const { return m_Color; }
  void SetColor(const glm::vec4& _color) {
    m_Color = _color;
    ++*m_Writes;
  }

 private:
  int* m_Writes;  // owned by the test, which outlives the world
  glm::vec4 m_Color{1.0F};
};

class Group : public Engine::Component {
 public:
  float GetAlpha() const { return m_Alpha; }
  void SetAlpha(float _alpha) { m_Alpha = _alpha; }

 private:
  float m_Alpha = 1.0F;
};

}  // namespace

TEST_F(TweenTest, FullTurnAtTimeScaleTwoEndsAfterHalfASecondOfRealTimeOnTheExactAngle) {
  SceneObject& wheel = tw.Create("Wheel");
  tw.Time().SetTimeScale(2.0F);
  // A negative time stands for "not completed yet", as real time does not go below zero.
  double completedAt = -1.0;
  tweens.LocalRotateBy(wheel, {0.0F, 0.0F, 360.0F}, 1.0F).OnComplete([&] { completedAt = tw.Time().RealTime(); });

  tw.StepFrames(15);  // a quarter of a second of real time, half a turn of game time
  EXPECT_LT(completedAt, 0.0);
  const float halfway = wheel.GetTransform().GetLocalEulerAngles().z;
  EXPECT_GT(halfway, 90.0F);  // eased, but well on its way
  EXPECT_LT(halfway, 359.0F);

  // One second of game time at scale 2 is half a second of real time, or 30 frames of 1/60 s. With
  // the 15 above this makes 29, so the next single frame has to finish the turn.
  tw.StepFrames(14);
  EXPECT_LT(completedAt, 0.0) << "one frame before half a second it is still turning";
  tw.StepFrame();
  EXPECT_NEAR(completedAt, 0.5, 1e-6);
  // Compared without tolerance: a full turn has to end on exactly 0, not on a rounding remainder
  // such as 359.99.
  EXPECT_EQ(wheel.GetTransform().GetLocalEulerAngles().z, 0.0F);
  // The glm constructor takes w first, so this is the identity rotation.
  EXPECT_EQ(wheel.GetTransform().GetLocalRotation(), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
}

TEST_F(TweenTest, RotationByAddsToTheCurrentAngleAndEndsExactlyForWholeAndPartTurns) {
  struct Case {
    float m_Start;
    float m_By;
    float m_End;
  };
  // A shortest-way rotation would not move at all for the two whole-turn cases, whose start and
  // end angles are the same: 90 - 360 is again 90, and 0 + 720 is again 0.
  for (const Case c : {Case{90.0F, -360.0F, 90.0F}, Case{0.0F, 720.0F, 0.0F}, Case{10.0F, 45.0F, 55.0F}}) {
    SceneObject& wheel = tw.Create("Wheel");
    wheel.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, c.m_Start});
    tweens.LocalRotateBy(wheel, {0.0F, 0.0F, c.m_By}, 0.25F);
    // A little longer than the 0.25 s tween, so that it is over and IsTweening must be false.
    tw.StepSeconds(0.3);
    EXPECT_NEAR(wheel.GetTransform().GetLocalEulerAngles().z, c.m_End, 1e-3F) << c.m_Start << " by " << c.m_By;
    EXPECT_FALSE(tweens.IsTweening(wheel));
  }
}

TEST_F(TweenTest, ShortestWayRotationFrom350To10GoesForward) {
  SceneObject& arrow = tw.Create("Arrow");
  arrow.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 350.0F});
  tweens.LocalRotate(arrow, {0.0F, 0.0F, 10.0F}, 0.2F).SetEase(Easing::Type::Linear);
  // Every angle on the way lies on the short 20 degree arc through 0, never near 180.
  for (int i = 0; i < 12; ++i) {
    tw.StepFrame();
    const float z = arrow.GetTransform().GetLocalEulerAngles().z;
    // The angle wraps at 360, so the arc is two ranges, just below 360 and just above 0, with 0.1
    // of slack at each end.
    EXPECT_TRUE(z >= 349.9F || z <= 10.1F) << "frame " << i << ": " << z;
  }
  // Twelve frames of 1/60 s make the 0.2 s; one more covers rounding in the summed time.
  tw.StepFrame();
  EXPECT_NEAR(arrow.GetTransform().GetLocalEulerAngles().z, 10.0F, 1e-3F);
}

TEST_F(TweenTest, TweenOfAnObjectDestroyedMidwayEndsSilently) {
  SceneObject& coin = tw.Create("Coin");
  bool completed = false;
  Ref<Tween> move = &tweens.LocalMove(coin, {10.0F, 0.0F, 0.0F}, 1.0F).OnComplete([&] { completed = true; });
  tw.StepSeconds(0.5);
  EXPECT_TRUE(move);
  coin.Destroy();
  // Destruction is not immediate, so frames have to pass before the handle is expected to read
  // empty.
  tw.StepFrames(2);
  EXPECT_FALSE(move);
  // Runs past the tween's original end, where a surviving tween would have completed.
  tw.StepSeconds(1.0);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.ActiveCount(), 0U);
}

TEST_F(TweenTest, ColourTweenStopsWritingOnceItsComponentIsGone) {
  int writes = 0;
  SceneObject& label = tw.Create("Label");
  auto& swatch = label.AddComponent<Swatch>(writes);
  bool completed = false;
  tweens.ColorTo(swatch, {1.0F, 0.0F, 0.0F, 0.0F}, 1.0F).OnComplete([&] { completed = true; });
  tw.StepFrames(5);
  // One write a frame, and none when the tween is created.
  EXPECT_EQ(writes, 5);
  EXPECT_LT(swatch.GetColor().g, 1.0F);
  tw.World().Destroy(swatch);  // the object stays, its component goes
  tw.StepFrame();              // the frame's tween update still sees it whole; then it is freed
  // Taken after the step above, because that frame may still write to the component; from here on
  // the count must not move.
  const int atDestruction = writes;
  tw.StepSeconds(1.5);
  EXPECT_EQ(writes, atDestruction);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DestroyedLinkSkipsTheCompletionAndDelayedCalls) {
  SceneObject& owner = tw.Create("Owner");
  SceneObject& target = tw.Create("Target");
  int calls = 0;
  // The link names an object other than the target, so the tween must end although its target
  // lives on.
  tweens.Scale(target, glm::vec3(2.0F), 0.5F).SetLink(owner).OnComplete([&] { ++calls; });
  tweens.DelayedCall(0.5F, [&] { ++calls; }).SetLink(owner);
  // This call has no link and adds 10 rather than 1, so a total of exactly 10 shows that it ran
  // and that both linked ones did not.
  tweens.DelayedCall(0.5F, [&] { calls += 10; });
  tw.StepFrame();
  owner.Destroy();
  tw.StepFrame();  // destruction takes effect at the end of this frame
  const glm::vec3 scaleAtDeath = target.GetTransform().GetLocalScale();
  EXPECT_LT(scaleAtDeath.x, 1.5F);
  tw.StepSeconds(1.0);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(target.GetTransform().GetLocalScale(), scaleAtDeath) << "a tween whose link died stops";
}

TEST_F(TweenTest, ClocksTable) {
  struct Case {
    const char* m_Name;
    Tween::Clock m_Clock;
    float m_TimeScale;
    float m_Seconds;
    bool m_FiredAfterOneRealSecond;
  };
  // One real second is 0 s of game time at scale 0 and 2 s at scale 2, so the 1.5 s game call
  // fires. The last case would need 1.5 real seconds, and scale 4 must not shorten that.
  const Case cases[] = {
      {"real time ignores a paused game", Tween::Clock::Real, 0.0F, 0.9F, true},
      {"game time waits while paused", Tween::Clock::Game, 0.0F, 0.9F, false},
      {"game time runs faster when sped up", Tween::Clock::Game, 2.0F, 1.5F, true},
      {"real time is not sped up", Tween::Clock::Real, 4.0F, 1.5F, false},
  };
  for (const Case& c : cases) {
    tw.Time().SetTimeScale(c.m_TimeScale);
    bool fired = false;
    tweens.DelayedCall(c.m_Seconds, [&] { fired = true; }, c.m_Clock);
    // Stepped by real time because game time stands still at scale 0 and would not reach a target.
    tw.StepRealSeconds(1.0);
    EXPECT_EQ(fired, c.m_FiredAfterOneRealSecond) << c.m_Name;
    // The action holds a reference to this pass's local flag, so a call left pending must not
    // survive into the next pass.
    tweens.KillAll();
    tw.StepFrame();
  }
}

TEST_F(TweenTest, RealTimeDelayedCallFiresOnTimeWhateverTheTimeScale) {
  tw.Time().SetTimeScale(3.0F);
  double firedAt = -1.0;
  // No clock is given, so this pins real time as the default. On game time at scale 3 the call
  // would fire after about 0.17 real seconds, before the first check.
  tweens.DelayedCall(0.5F, [&] { firedAt = tw.Time().RealTime(); });
  tw.StepRealSeconds(0.45);
  EXPECT_LT(firedAt, 0.0);
  tw.StepRealSeconds(0.1);
  EXPECT_NEAR(firedAt, 0.5, 1e-6);
}

TEST_F(TweenTest, DelayedTweenTakesItsStartValueWhenItBegins) {
  SceneObject& box = tw.Create("Box");
  tweens.LocalMove(box, {1.0F, 0.0F, 0.0F}, 0.5F).SetDelay(0.5F).SetEase(Easing::Type::Linear);
  tw.StepSeconds(0.25);
  box.GetTransform().SetLocalPosition({-1.0F, 0.0F, 0.0F});  // moved by someone else while waiting
  tw.StepSeconds(0.25 + 0.25);
  // At 0.75 s the move is halfway through its own 0.5 s. Had the start been taken at creation, x
  // would be 0.5, halfway from 0 to 1.
  EXPECT_NEAR(box.GetTransform().GetLocalPosition().x, 0.0F, 0.05F);  // halfway from -1 to 1
  tw.StepSeconds(0.3);
  EXPECT_EQ(box.GetTransform().GetLocalPosition().x, 1.0F);
}

TEST_F(TweenTest, SequenceLaysOutAppendJoinIntervalAndCallbacks) {
  SceneObject& card = tw.Create("Card");
  std::vector<std::string> events;
  auto& seq = tweens.Sequence();
  // Append places a part after what is there and Join starts one together with the part before it.
  // Move and scale fill 0 to 0.5 s, the interval reaches 0.75 s, the callback takes no time, and
  // the last move ends at 1 s.
  seq.Append(tweens.LocalMove(card, {1.0F, 0.0F, 0.0F}, 0.5F).SetEase(Easing::Type::Linear))
      .Join(tweens.Scale(card, glm::vec3(2.0F), 0.5F).OnComplete([&] { events.push_back("scaled"); }))
      .AppendInterval(0.25F)
      .AppendCallback([&] { events.push_back("callback " + std::to_string(card.GetTransform().GetLocalPosition().x)); })
      .Append(tweens.LocalMove(card, {0.0F, 0.0F, 0.0F}, 0.25F).SetEase(Easing::Type::Linear))
      .OnComplete([&] { events.push_back("done"); });
  EXPECT_FLOAT_EQ(seq.GetDuration(), 1.0F);
  EXPECT_EQ(tweens.ActiveCount(), 1U);  // the parts belong to the sequence

  tw.StepSeconds(0.25);
  EXPECT_NEAR(card.GetTransform().GetLocalPosition().x, 0.5F, 0.02F);
  EXPECT_GT(card.GetTransform().GetLocalScale().x, 1.0F);  // joined: both at once
  // About 0.65 s in, inside the interval: the joined scale has completed but the callback is not
  // due.
  tw.StepSeconds(0.4);
  EXPECT_EQ(events, (std::vector<std::string>{"scaled"}));
  tw.StepSeconds(0.15);
  // Asserted so that the index below cannot run past the end.
  ASSERT_EQ(events.size(), 2U);
  // Shows that the first move had reached its end value before the callback ran; std::to_string
  // prints six decimals.
  EXPECT_EQ(events[1], "callback 1.000000");
  // The last move starts at 0.75 s from where the first one ended, fixed when it begins.
  tw.StepSeconds(0.1);
  // Reads the clock itself because stepping goes in whole frames and may pass the requested time.
  // At 0.9 s, for example, the expected x is 1 - 0.15 / 0.25 = 0.4.
  const double t = tw.Time().GameTime();
  EXPECT_NEAR(card.GetTransform().GetLocalPosition().x, 1.0 - (t - 0.75) / 0.25, 1e-4);
  tw.StepSeconds(0.2);
  EXPECT_EQ(events.back(), "done");
  EXPECT_EQ(card.GetTransform().GetLocalPosition().x, 0.0F);
}

TEST_F(TweenTest, RestartingSequenceRewindsAndRunsItsCallbackEveryLoop) {
  SceneObject& hand = tw.Create("Hand");
  int callbacks = 0;
  auto& seq = tweens.Sequence();
  seq.Append(tweens.LocalMove(hand, {2.0F, 0.0F, 0.0F}, 0.5F))
      .Append(tweens.Scale(hand, glm::vec3(3.0F), 0.25F))
      .AppendCallback([&] { ++callbacks; })
      .SetLoops(3);
  // A loop lasts 0.5 + 0.25 = 0.75 s, so this is 0.05 s into the second one.
  tw.StepSeconds(0.8);  // the second loop has begun: the scale went back to its start
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(hand.GetTransform().GetLocalScale(), glm::vec3(1.0F));
  EXPECT_LT(hand.GetTransform().GetLocalPosition().x, 2.0F);
  // Brings the total to 2.4 s, beyond the three loops of 2.25 s. The last loop is not rewound, so
  // the scale stays at 3.
  tw.StepSeconds(1.6);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(hand.GetTransform().GetLocalScale(), glm::vec3(3.0F));
  EXPECT_EQ(tweens.ActiveCount(), 0U);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
  SceneObject& ball = tw.Create("Ball");
  bool completed = false;
  tweens.LocalMove(ball, {0.0F, 4.0F, 0.0F}, 0.5F)
      .SetEase(Easing::Type::Linear)
      .SetLoops(2, Tween::LoopMode::Yoyo)
      .OnComplete([&] { completed = true; });
  tw.StepSeconds(0.75);
  // Halfway through the return trip. The ball covers about 0.13 in a frame, so the tolerance
  // allows for one frame too many.
  EXPECT_NEAR(ball.GetTransform().GetLocalPosition().y, 2.0F, 0.15F);
  tw.StepSeconds(0.3);
  EXPECT_TRUE(completed);
  // With an even number of yoyo loops the end is the start value, not the target.
  EXPECT_EQ(ball.GetTransform().GetLocalPosition().y, 0.0F);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  SceneObject& light = tw.Create("Light");
  Ref<Tween> pulse = &tweens.Scale(light, glm::vec3(2.0F), 0.1F).SetLoops(Tween::kInfiniteLoops, Tween::LoopMode::Yoyo);
  EXPECT_TRUE(std::isinf(pulse->GetTotalDuration()));
  tw.StepSeconds(5.0);
  EXPECT_TRUE(pulse);
  pulse->Kill();
  // No frame is stepped in between: Kill empties the handle itself.
  EXPECT_FALSE(pulse);  // over at once
}

TEST_F(TweenTest, KillByTargetReachesNestedPartsAndCanComplete) {
  SceneObject& a = tw.Create("A");
  SceneObject& b = tw.Create("B");
  int aDone = 0;
  int bDone = 0;
  tweens.LocalMove(a, {5.0F, 0.0F, 0.0F}, 1.0F).OnComplete([&] { ++aDone; });
  tweens.Scale(a, glm::vec3(5.0F), 1.0F);
  auto& seq = tweens.Sequence();
  // The sequence mixes both targets, so killing one object's tweens has to reach inside it and
  // leave the other part alone.
  seq.Append(tweens.LocalMove(a, {0.0F, 5.0F, 0.0F}, 1.0F)).Append(tweens.LocalMove(b, {1.0F, 0.0F, 0.0F}, 0.1F).OnComplete([&] { ++bDone; }));
  tweens.LocalMove(b, {0.0F, 0.0F, 3.0F}, 1.0F);
  tw.StepFrame();

  // Counts the plain move, the scale and the move nested in the sequence.
  EXPECT_EQ(tweens.Kill(a), 3);
  EXPECT_FALSE(tweens.IsTweening(a));
  EXPECT_TRUE(tweens.IsTweening(b));
  // Long enough for the whole layout of 1 + 0.1 s, so the part on b must have finished.
  tw.StepSeconds(1.2);  // the sequence carries on with its other part
  EXPECT_EQ(bDone, 1);
  // A plain kill drops the completion callback; the kill with true further down jumps to the end
  // value and runs it.
  EXPECT_EQ(aDone, 0);
  EXPECT_LT(a.GetTransform().GetLocalPosition().y, 1.0F);

  tweens.LocalMove(a, {7.0F, 0.0F, 0.0F}, 1.0F).OnComplete([&] { ++aDone; });
  EXPECT_EQ(tweens.Kill(a, true), 1);
  EXPECT_EQ(aDone, 1);
  EXPECT_EQ(a.GetTransform().GetLocalPosition().x, 7.0F);
}

TEST_F(TweenTest, KillByIdAddressesTimers) {
  int fired = 0;
  tweens.DelayedCall(0.2F, [&] { ++fired; }).SetId("boost");
  tweens.DelayedCall(0.2F, [&] { fired += 10; }).SetId("other");
  EXPECT_EQ(tweens.KillById("boost"), 1);
  // Delayed calls run on real time by default, hence the real-time stepping.
  tw.StepRealSeconds(0.3);
  EXPECT_EQ(fired, 10);
}

TEST_F(TweenTest, OnlyFreshTweensJoinASequence) {
  SceneObject& box = tw.Create("Box");
  Tween& playing = tweens.LocalMove(box, glm::vec3(1.0F), 1.0F);
  // One frame of play is enough to make the tween too old to join.
  tw.StepFrame();
  auto& seq = tweens.Sequence();
  seq.AppendInterval(1.0F);
  seq.Append(playing);
  // The interval adds time but does not count as a part, so 0 means that the append was refused.
  EXPECT_EQ(seq.GetPartCount(), 0U);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "can join a sequence"));
  seq.Append(seq);
  EXPECT_EQ(seq.GetPartCount(), 0U);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "cannot hold itself"));
  Ref<Tween> ref = &seq;
  tw.StepFrame();
  // The one-second interval keeps the sequence alive after a frame; without that the reference
  // could not be used below.
  ASSERT_TRUE(ref);
  seq.AppendInterval(1.0F);  // it has played: locked
  // Still 1 and not 2, because the late interval was ignored.
  EXPECT_EQ(seq.GetDuration(), 1.0F);
}

TEST_F(TweenTest, TweenMadeByAnActionAdvancesFromTheNextFrame) {
  SceneObject& box = tw.Create("Box");
  Ref<Tween> second;
  tweens.DelayedCall(0.0F, [&] { second = &tweens.LocalMove(box, glm::vec3(1.0F), 1.0F).SetEase(Easing::Type::Linear); },
                     Tween::Clock::Game);
  tw.StepFrame();
  ASSERT_TRUE(second);
  // The tween was born during this frame's update and must not advance in it, or it would be a
  // frame ahead.
  EXPECT_EQ(box.GetTransform().GetLocalPosition().x, 0.0F);
  tw.StepFrame();
  // One linear frame of a one-second move by 1.
  EXPECT_NEAR(box.GetTransform().GetLocalPosition().x, 1.0F / 60.0F, 1e-5F);
}

TEST_F(TweenTest, CurveEaseAndZeroDuration) {
  SceneObject& icon = tw.Create("Icon");
  // A punch: out and back, as a designer draws it.
  tweens.Scale(icon, glm::vec3(2.0F), 0.5F).SetEase(Engine::KeyedCurve::Through({{0.0F, 0.0F}, {0.5F, 1.0F}, {1.0F, 0.0F}}));
  tw.StepSeconds(0.25);
  EXPECT_NEAR(icon.GetTransform().GetLocalScale().x, 2.0F, 0.05F);
  tw.StepSeconds(0.3);
  // The curve ends at 0, so the finished tween leaves the icon at its start scale and not at the
  // target of 2.
  EXPECT_EQ(icon.GetTransform().GetLocalScale().x, 1.0F);

  bool done = false;
  tweens.LocalMove(icon, {3.0F, 3.0F, 3.0F}, 0.0F).OnComplete([&] { done = true; });
  // Even a tween without length waits for a step to apply its value and complete.
  tw.StepFrame();
  EXPECT_TRUE(done);
  EXPECT_EQ(icon.GetTransform().GetLocalPosition(), glm::vec3(3.0F));
}

TEST_F(TweenTest, AlphaFadesReachGroupsAndColours) {
  int writes = 0;
  SceneObject& panel = tw.Create("Panel");
  auto& group = panel.AddComponent<Group>();
  auto& swatch = panel.AddComponent<Swatch>(writes);
  tweens.FadeTo(group, 0.0F, 0.2F);
  tweens.FadeTo(swatch, 0.25F, 0.2F);
  tw.StepSeconds(0.25);
  EXPECT_EQ(group.GetAlpha(), 0.0F);
  // Fading a component that has a colour changes the fourth channel and leaves the other three as
  // they were.
  EXPECT_EQ(swatch.GetColor(), glm::vec4(1.0F, 1.0F, 1.0F, 0.25F));
}

namespace {
class Waiter : public Engine::Component {
 public:
  // Both parameters are references held by the suspended routine, so the caller's variable has to
  // live until the routine resumes and writes the time.
  Engine::Routine Run(Tween& _tween, double& _resumedAt) {
    co_await TweenService::WaitFor(_tween);
    _resumedAt = GetWorld().GetTime().GameTime();
  }
};
}  // namespace

TEST_F(TweenTest, RoutineCanAwaitATween) {
  SceneObject& box = tw.Create("Box");
  auto& waiter = box.AddComponent<Waiter>();
  double resumedAt = -1.0;
  waiter.StartRoutine(waiter.Run(tweens.LocalMove(box, glm::vec3(1.0F), 0.5F), resumedAt));
  tw.StepSeconds(0.45);
  // Still suspended at 0.45 s; the tween ends at 0.5 s.
  EXPECT_LT(resumedAt, 0.0);
  tw.StepSeconds(0.1);
  EXPECT_GE(resumedAt, 0.5 - 1e-6);
}

// Tweens reuse the memory of finished ones; a reference to a finished tween must still read empty
// when a new tween sits where it was.
TEST_F(TweenTest, AReferenceToAFinishedTweenNeverReachesTheOneMadeInItsPlace) {
  SceneObject& wheel = tw.Create("Wheel");
  // The raw pointer is kept for comparing addresses and is not followed after the tween has ended.
  Tween* first = &tweens.LocalRotateBy(wheel, {0.0F, 0.0F, 90.0F}, 0.05F);
  const Ref<Tween> old(first);
  tw.StepFrames(10);
  ASSERT_EQ(old.Get(), nullptr);
  bool reused = false;
  // The freed block need not be the first one handed out, so a few tweens are made until one lands
  // on the old address.
  for (int i = 0; i < 4 && !reused; ++i) {
    Tween& next = tweens.LocalRotateBy(wheel, {0.0F, 0.0F, 90.0F}, 1.0F);
    reused = &next == first;
    // Checked on each pass, including the one where the address matches: there the old handle must
    // stay empty while a new handle to the same address works.
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_NE(Ref<Tween>(&next).Get(), nullptr);
  }
#if !defined(__SANITIZE_ADDRESS__)
  // Builds that define __SANITIZE_ADDRESS__ skip this check alone; the handle checks above run
  // there too.
  EXPECT_TRUE(reused) << "a finished tween's block is taken again";
#endif
}
