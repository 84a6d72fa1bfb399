/*
 * Checks curve maths first and then movement along curves, using small shapes whose answers can be
 * worked out by hand. The first group builds Spline values directly and asks for positions,
 * tangents, rotations and projections by percent, where 0 is the start and 1 the end. The second
 * group puts a path and a follower into a TestWorld and moves the follower either by stepping
 * frames with a speed set or by calling Move with a distance. Callbacks count into locals of the
 * test, so the counts show which events fired during that movement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_path.h"
#include "tests/support/test_world.h"

using Engine::SceneObject;
using Engine::Spline;
using Engine::SplineFollower;
using Engine::SplinePath;
using Engine::SplineTrigger;
using Zarvo::Testing::TestWorld;

namespace {

// Points run counter-clockwise from (radius, 0, 0). The start is not repeated at the end, so the
// caller has to pass closed = true to get the last side.
std::vector<glm::vec3> Circle(float _radius, int _count) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < _count; ++i) {
    const float a = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(_count);
    points.emplace_back(_radius * std::cos(a), _radius * std::sin(a), 0.0F);
  }
  return points;
}

// The comparison is strict, so a tolerance of zero fails even for equal points. A NaN coordinate
// fails too, since NaN is less than nothing.
void ExpectNear(const glm::vec3& _a, const glm::vec3& _b, float _tolerance) {
  EXPECT_LT(glm::distance(_a, _b), _tolerance) << "(" << _a.x << ", " << _a.y << ", " << _a.z << ") vs (" << _b.x << ", "
                                               << _b.y << ", " << _b.z << ")";
}

}  // namespace

TEST(Spline, PercentIsDistanceAlongThePath) {
  for (const Spline::Type type : {Spline::Type::Linear, Spline::Type::CatmullRom}) {
    // The spans are uneven (1 and 2 long) to tell distance from point index: half way by distance
    // is x = 1.5, while half way by index would be the middle point at x = 1.
    const Spline line({{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, {3.0F, 0.0F, 0.0F}}, false, type);
    EXPECT_NEAR(line.GetLength(), 3.0, 1e-3);
    ExpectNear(line.EvaluatePosition(0.5), {1.5F, 0.0F, 0.0F}, 2e-3F);
    EXPECT_NEAR(line.GetPointPercent(1), 1.0 / 3.0, 1e-3);
    ExpectNear(line.EvaluateTangent(0.7), {1.0F, 0.0F, 0.0F}, 1e-4F);
    ExpectNear(line.EvaluatePosition(-1.0), {0.0F, 0.0F, 0.0F}, 1e-6F);  // open: clamped
    ExpectNear(line.EvaluatePosition(2.0), {3.0F, 0.0F, 0.0F}, 1e-5F);
  }
}

TEST(Spline, ClosedSmoothPathGoesThroughItsPointsAndWraps) {
  const Spline loop(Circle(2.0F, 8), true);
  // The circumference is 4 pi, about 12.57. Eight straight chords would add up to only about
  // 12.25, outside the tolerance, so this also shows that the default type is a smooth curve.
  EXPECT_NEAR(loop.GetLength(), 2.0 * std::numbers::pi * 2.0, 0.1);  // eight points make a near circle
  for (std::size_t i = 0; i < 8; ++i) ExpectNear(loop.EvaluatePosition(loop.GetPointPercent(i)), loop.GetPoints()[i], 1e-3F);
  ExpectNear(loop.EvaluatePosition(1.0), loop.EvaluatePosition(0.0), 1e-5F);
  ExpectNear(loop.EvaluatePosition(1.25), loop.EvaluatePosition(0.25), 1e-5F);
  // On a closed path a percent outside 0 to 1 wraps instead of clamping: -0.25 is a quarter lap
  // before the start, which is 0.75.
  ExpectNear(loop.EvaluatePosition(-0.25), loop.EvaluatePosition(0.75), 1e-5F);
  // A quarter of the way round a counter-clockwise circle, heading in -x.
  ExpectNear(loop.EvaluatePosition(0.25), {0.0F, 2.0F, 0.0F}, 0.02F);
  ExpectNear(loop.EvaluateTangent(0.25), {-1.0F, 0.0F, 0.0F}, 0.02F);
}

TEST(Spline, RotationLooksAlongTheTangentWithTheUpSideKept) {
  const Spline line({{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 5.0F}}, false);
  const glm::quat r = line.EvaluateRotation(0.5, {0.0F, 1.0F, 0.0F});
  // The convention checked here is local +z along the tangent and local +y on the up side.
  ExpectNear(r * glm::vec3(0.0F, 0.0F, 1.0F), {0.0F, 0.0F, 1.0F}, 1e-5F);
  ExpectNear(r * glm::vec3(0.0F, 1.0F, 0.0F), {0.0F, 1.0F, 0.0F}, 1e-5F);
  // Travelling along the up vector itself still gives a proper rotation.
  const Spline rising({{0.0F, 0.0F, 0.0F}, {0.0F, 4.0F, 0.0F}}, false);
  // Tangent and up vector are parallel here, so their cross product is zero and gives no sideways
  // axis. The unit length check below would catch a NaN or a collapsed quaternion.
  const glm::quat up = rising.EvaluateRotation(0.5, {0.0F, 1.0F, 0.0F});
  ExpectNear(up * glm::vec3(0.0F, 0.0F, 1.0F), {0.0F, 1.0F, 0.0F}, 1e-5F);
  EXPECT_NEAR(glm::length(up), 1.0F, 1e-5F);
}

TEST(Spline, ProjectFindsTheNearestPointAndItsPercent) {
  const Spline loop(Circle(2.0F, 8), true);
  // The target is outside the circle, straight beyond point 2 at (0, 2, 0), which is two of eight
  // steps round: 0.25.
  const double p = loop.Project({0.0F, 5.0F, 0.0F});
  EXPECT_NEAR(p, 0.25, 0.01);
  const double onPoint = loop.Project(loop.GetPoints()[3]);
  EXPECT_NEAR(onPoint, loop.GetPointPercent(3), 1e-4);
  const Spline line({{0.0F, 0.0F, 0.0F}, {10.0F, 0.0F, 0.0F}}, false, Spline::Type::Linear);
  // Only the part along the line counts: x = 7.3 of 10 gives 0.73, whatever the offset in y and z.
  // A target before the start of an open line gives 0.
  EXPECT_NEAR(line.Project({7.3F, 4.0F, -2.0F}), 0.73, 1e-4);
  EXPECT_NEAR(line.Project({-5.0F, 0.0F, 0.0F}), 0.0, 1e-6);
}

TEST(Spline, DegeneratePathsAnswerWithoutFailing) {
  const Spline empty;
  EXPECT_EQ(empty.GetLength(), 0.0);
  EXPECT_EQ(empty.EvaluatePosition(0.5), glm::vec3(0.0F));
  EXPECT_EQ(empty.Project({1.0F, 1.0F, 1.0F}), 0.0);
  const Spline single({{1.0F, 2.0F, 3.0F}}, true);
  EXPECT_EQ(single.EvaluatePosition(0.3), glm::vec3(1.0F, 2.0F, 3.0F));
  // The first two points coincide, so the first span has no length and no direction of its own.
  // The tangent there must still be a finite unit vector.
  const Spline repeated({{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}, {2.0F, 0.0F, 0.0F}}, false);
  const glm::vec3 t = repeated.EvaluateTangent(0.0);
  EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z));
  EXPECT_NEAR(glm::length(t), 1.0F, 1e-5F);
  EXPECT_TRUE(std::isfinite(repeated.EvaluatePosition(std::nan("")).x));
}

namespace {

class FollowerTest : public ::testing::Test {
 protected:
  FollowerTest() : path(tw.Create("Track").AddComponent<SplinePath>()), follower(tw.Create("Runner").AddComponent<SplineFollower>()) {}

  // Linear paths keep lengths and percents exact, so tests can compare them with simple fractions.
  // The component belongs to an object in tw, so the reference is good only while that object
  // exists.
  SplinePath& MakePath(const std::string& _name, std::vector<glm::vec3> _points, bool _closed) {
    auto& p = tw.Create(_name).AddComponent<SplinePath>();
    p.SetPoints(std::move(_points), _closed, Spline::Type::Linear);
    return p;
  }

  // Must stay declared before path and follower: members are initialised in declaration order, and
  // both references come from objects created in tw.
  TestWorld tw;
  SplinePath& path;
  SplineFollower& follower;
};

}  // namespace

TEST_F(FollowerTest, MovesAtItsSpeedInWorldSpace) {
  path.GetObject().GetTransform().SetPosition({0.0F, 1.0F, 0.0F});
  // Scale 2 turns the local length of 5 into 10 world units. One second at speed 2 then covers 2 /
  // 10 = 0.2 of the path, at world x = 2 and y = 1.
  path.GetObject().GetTransform().SetLocalScale(glm::vec3(2.0F));
  path.SetPoints({{0.0F, 0.0F, 0.0F}, {5.0F, 0.0F, 0.0F}}, false, Spline::Type::Linear);
  EXPECT_FLOAT_EQ(path.GetLength(), 10.0F);
  follower.SetPath(&path);
  follower.m_Speed = 2.0F;
  tw.StepRealSeconds(1.0);
  EXPECT_NEAR(follower.GetPercent(), 0.2, 1e-5);
  ExpectNear(follower.GetTransform().GetPosition(), {2.0F, 1.0F, 0.0F}, 1e-4F);
  ExpectNear(follower.GetTransform().Forward(), {1.0F, 0.0F, 0.0F}, 1e-5F);
  // With game time stopped, frames still step but the follower must not advance.
  tw.Time().SetTimeScale(0.0F);
  tw.StepFrames(10);
  EXPECT_NEAR(follower.GetPercent(), 0.2, 1e-5);
}

TEST_F(FollowerTest, PassesATriggerOncePerLap) {
  path.SetPoints(Circle(1.0F, 12), true);
  int atStart = 0;
  int halfway = 0;
  path.AddTrigger(0.0, [&](SplineFollower&) { ++atStart; });
  path.AddTrigger(0.5, [&](SplineFollower&) { ++halfway; });
  follower.SetPath(&path);
  follower.m_Speed = path.GetLength();  // a lap a second
  tw.StepFrames(30);
  EXPECT_EQ(halfway, 1);
  EXPECT_EQ(atStart, 0) << "leaving the start is not passing it";
  // The halfway trigger fires at 0.5, 1.5 and 2.5 laps, the start trigger at 1, 2 and 3, so both
  // counts reach three.
  tw.StepFrames(150);  // three laps in all
  EXPECT_EQ(halfway, 3);
  EXPECT_EQ(atStart, 3);
  EXPECT_EQ(follower.GetLap(), 3);

  // With no speed of its own, the follower is driven by the Move call alone.
  follower.m_Speed = 0.0F;
  follower.Move(2.0 * path.GetLength());  // two laps at once still pass it twice
  EXPECT_EQ(halfway, 5);
  EXPECT_EQ(atStart, 5);
}

TEST_F(FollowerTest, TriggerDirectionAndOwner) {
  path.SetPoints({{0.0F, 0.0F, 0.0F}, {10.0F, 0.0F, 0.0F}}, false, Spline::Type::Linear);
  SceneObject& owner = tw.Create("Listener");
  int forward = 0;
  int backward = 0;
  int owned = 0;
  path.AddTrigger(0.5, [&](SplineFollower&) { ++forward; }, SplineTrigger::Pass::Forward);
  path.AddTrigger(0.5, [&](SplineFollower&) { ++backward; }, SplineTrigger::Pass::Backward);
  path.AddTrigger(0.5, [&](SplineFollower&) { ++owned; }, SplineTrigger::Pass::Both, &owner);
  follower.SetPath(&path);
  follower.m_Wrap = SplineFollower::Wrap::PingPong;
  follower.m_Speed = 10.0F;
  // That is 15 units on a path of 10: forward past 0.5, a turn at the end, then back to 0.5. The
  // two-way trigger counts both passes.
  tw.StepRealSeconds(1.5);  // out to the end and half way back
  EXPECT_EQ(forward, 1);
  EXPECT_EQ(backward, 1);
  EXPECT_EQ(owned, 2);
  EXPECT_EQ(follower.m_Direction, SplineFollower::Direction::Backward);
  owner.Destroy();
  // Ten more units go 5 back to the start and 5 forward to 0.5 again, so the forward trigger fires
  // a second time and the owned one would have too.
  tw.StepRealSeconds(1.0);
  EXPECT_EQ(owned, 2) << "a trigger whose owner is gone stays silent";
  EXPECT_EQ(forward, 2);
}

TEST_F(FollowerTest, OpenPathEndsTable) {
  struct Case {
    SplineFollower::Wrap m_Wrap;
    double m_Percent;
    int m_Lap;
    int m_Ends;
  };
  // Moving 5 on a line of 4 leaves 1 over. Clamp drops it and reports the end once; Loop carries
  // it into the next lap, 1 / 4 = 0.25, and reports no end.
  const Case cases[] = {{SplineFollower::Wrap::Clamp, 1.0, 0, 1}, {SplineFollower::Wrap::Loop, 0.25, 1, 0}};
  for (const Case& c : cases) {
    SplinePath& line = MakePath("Line", {{0.0F, 0.0F, 0.0F}, {4.0F, 0.0F, 0.0F}}, false);
    auto& runner = tw.Create("Runner").AddComponent<SplineFollower>();
    runner.SetPath(&line);
    runner.m_Wrap = c.m_Wrap;
    int ends = 0;
    runner.m_OnEndReached = [&](SplineFollower&) { ++ends; };
    runner.Move(5.0);
    EXPECT_NEAR(runner.GetPercent(), c.m_Percent, 1e-9);
    EXPECT_EQ(runner.GetLap(), c.m_Lap);
    runner.Move(1.0);  // standing at the end does not reach it again
    EXPECT_EQ(ends, c.m_Ends);
    runner.m_Follow = false;
  }
}

TEST_F(FollowerTest, JunctionSelectorChoosesTheWay) {
  path.SetPoints({{0.0F, 0.0F, 0.0F}, {5.0F, 0.0F, 0.0F}, {10.0F, 0.0F, 0.0F}}, false, Spline::Type::Linear);
  // Point 1 of the branch lies on point 1 of the main path, at (5, 0, 0), so changing paths there
  // causes no jump.
  SplinePath& branch = MakePath("Branch", {{5.0F, 5.0F, 0.0F}, {5.0F, 0.0F, 0.0F}, {5.0F, -5.0F, 0.0F}}, false);
  path.AddJunction(1, {Engine::SplineConnection{&branch, 1}});
  follower.SetPath(&path);
  int asked = 0;
  // The selector returns an index into the junction's connections, here 0 for the branch; a
  // negative result, as used further down, declines them.
  follower.SetJunctionSelector([&](const Engine::SplineJunction& _junction, SplineFollower&) {
    ++asked;
    EXPECT_EQ(_junction.m_PointIndex, 1U);
    return 0;
  });
  follower.Move(7.0);  // 5 to the junction, then 2 down the branch
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(follower.GetPath(), &branch);
  ExpectNear(follower.GetTransform().GetPosition(), {5.0F, -2.0F, 0.0F}, 1e-4F);

  follower.SetPath(&path);
  follower.SetJunctionSelector([](const Engine::SplineJunction&, SplineFollower&) { return -1; });
  follower.Move(7.0);
  EXPECT_EQ(follower.GetPath(), &path) << "declined: it stays on its path";
  ExpectNear(follower.GetTransform().GetPosition(), {7.0F, 0.0F, 0.0F}, 1e-4F);
}

TEST_F(FollowerTest, ListenerThatPlacesTheFollowerEndsTheMove) {
  path.SetPoints({{0.0F, 0.0F, 0.0F}, {10.0F, 0.0F, 0.0F}}, false, Spline::Type::Linear);
  int later = 0;
  // The listener jumps to 0.9 after 3 of the 6 units. The 3 left over are dropped, or the follower
  // would run on past 0.9, and the jump across 0.5 does not fire the later trigger.
  path.AddTrigger(0.3, [](SplineFollower& _f) { _f.SetPercent(0.9); });
  path.AddTrigger(0.5, [&](SplineFollower&) { ++later; });
  follower.SetPath(&path);
  follower.Move(6.0);
  EXPECT_EQ(later, 0);
  EXPECT_NEAR(follower.GetPercent(), 0.9, 1e-9);
}

TEST_F(FollowerTest, ProjectOnAPathInWorldSpaceAndAPathThatIsGone) {
  path.GetObject().GetTransform().SetPosition({0.0F, 0.0F, 3.0F});
  path.SetPoints({{0.0F, 0.0F, 0.0F}, {10.0F, 0.0F, 0.0F}}, false, Spline::Type::Linear);
  // Target and result are in world space: with the path shifted by 3 in z, the nearest point is
  // (4, 0, 3), at 4 / 10 = 0.4.
  const Engine::SplineSample s = path.Project({4.0F, 2.0F, 3.0F});
  EXPECT_NEAR(s.m_Percent, 0.4, 1e-4);
  ExpectNear(s.m_Position, {4.0F, 0.0F, 3.0F}, 1e-4F);

  follower.SetPath(&path, 0.5);
  follower.m_Speed = 3.0F;
  path.GetObject().Destroy();
  tw.StepFrame();
  // Taken after the frame that follows Destroy, so the exact comparison below covers only frames
  // in which the path is already gone.
  const glm::vec3 atDestruction = follower.GetTransform().GetPosition();
  tw.StepFrames(3);
  EXPECT_EQ(follower.GetPath(), nullptr);
  EXPECT_EQ(follower.GetTransform().GetPosition(), atDestruction);
}
