/*
 * Checks ray casts, shape casts and overlap queries against small hand-placed scenes whose
 * distances can be worked out on paper. The first part turns a ball about a centre and casts from
 * it, first at fixed angles and then from components running inside the frame loop. The rest
 * builds a fresh fixture per test and compares names, so both the set of colliders found and their
 * order are checked. Expected distances run to a collider's near edge, except along z, where they
 * run to its depth.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tests/physics/physics_fixture.h"

using Engine::LayerMask;
using Zarvo::Testing::NameOf;
using Zarvo::Testing::PhysicsFixture;

namespace {

// Keeps the order of the hits, so comparing the result with a literal list also tests sorting.
std::vector<std::string> Names(const std::vector<Engine::RaycastHit>& _hits) {
  std::vector<std::string> out;
  for (const auto& h : _hits) out.push_back(NameOf(h));
  return out;
}

std::vector<std::string> Names(const std::vector<Engine::Ref<Engine::Collider>>& _found) {
  std::vector<std::string> out;
  for (const auto& c : _found) out.push_back(c ? c->GetObject().GetName() : "<gone>");
  return out;
}

// A ball 0.5 from the centre of a spinning part casts a ray outwards (its own right axis); a
// neighbour's ball sits 0.75 from the centre at 90 degrees, radius 0.1.
class SpinningBall : public ::testing::Test, public PhysicsFixture {
 protected:
  SpinningBall() {
    m_Spinner = &Object("Spinner", glm::vec3(0.0F));
    // The position is local to the spinner, so turning the spinner carries the ball round a circle
    // of radius 0.5 and keeps its right axis pointing away from the centre.
    m_Ball = &Circle("Ball", {0.5F, 0.0F, 0.0F}, 0.1F, m_Spinner).GetObject();
    Circle("Neighbour", {0.0F, 0.75F, 0.0F}, 0.1F);
    StepPhysics(1);
  }
  // Sets an absolute angle, so calls do not build on each other. No step is needed before the
  // cast: origin and direction are read straight from the transforms, and the neighbour stays
  // still.
  bool Hits(float _angle, float _rayDistance) {
    m_Spinner->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, _angle});
    const auto& t = m_Ball->GetTransform();
    auto hit = Physics().Raycast(t.GetPosition(), t.Right(), _rayDistance);
    return hit && NameOf(*hit) == "Neighbour";
  }
  Engine::SceneObject* m_Spinner = nullptr;
  Engine::SceneObject* m_Ball = nullptr;
};

TEST_F(SpinningBall, RayHitsOnlyWhileTheRotationBringsTheNeighbourWithinReach) {
  struct Case {
    float m_Angle;
    bool m_Hit;
  };
  // At 84 degrees the ray's line passes 0.75 * sin(6) = 0.078 from the neighbour's centre, inside
  // its radius of 0.1, and meets its edge about 0.184 from the ball, just within the reach of 0.2.
  // At 60 degrees the line passes 0.375 away and misses.
  for (const Case& c : {Case{0, false}, Case{60, false}, Case{84, true}, Case{90, true}, Case{96, true},
                        Case{120, false}, Case{270, false}})
    EXPECT_EQ(Hits(c.m_Angle, 0.2F), c.m_Hit) << "at " << c.m_Angle << " degrees";
  EXPECT_FALSE(Hits(90, 0.1F)) << "a ray too short never reaches the neighbour";
  // At 90 degrees the ball is at y = 0.5 and the neighbour's edge at 0.75 - 0.1 = 0.65, a gap of
  // 0.15 that these two lengths bracket.
  EXPECT_FALSE(Hits(90, 0.149F));
  EXPECT_TRUE(Hits(90, 0.151F));
}

// Turns its object about z by a rate in degrees per second of game time, every frame.
class Spin : public Engine::Component {
 public:
  explicit Spin(float _rate) : m_Rate(_rate) {}

 protected:
  void OnUpdate() override {
    // Scaling by the frame's time makes the angle depend on elapsed time, not on the frame count:
    // at 90 degrees per second, a frame of 1/60 s turns 1.5 degrees.
    GetTransform().RotateLocal({0.0F, 0.0F, m_Rate * GetWorld().GetTime().DeltaTime()});
  }

 private:
  float m_Rate;
};

// Casts the ball's outward ray in every physics step, as a motor does, and counts the contacts.
class ContactRay : public Engine::Component {
 public:
  int m_Entries = 0;
  int m_Steps = 0;
  // The outcome of the previous physics step, kept so that a new contact can be told from a
  // continuing one.
  bool m_Touching = false;

 protected:
  void OnFixedUpdate() override {
    ++m_Steps;
    auto& t = GetTransform();
    auto hit = Engine::PhysicsWorld::Of(GetWorld()).Raycast(t.GetPosition(), t.Right(), 0.2F);
    const bool touching = hit && NameOf(*hit) == "Neighbour";
    // Counts only the change from apart to touching; a contact lasting several steps adds one
    // entry. The flag must be overwritten after this test, or no entry would ever be seen.
    if (touching && !m_Touching) ++m_Entries;
    m_Touching = touching;
  }
};

TEST_F(SpinningBall, TurningInTheFrameLoopTouchesOncePerRevolutionAndMissesPastIt) {
  m_Spinner->AddComponent<Spin>(90.0F);
  auto& ray = m_Ball->AddComponent<ContactRay>();
  m_World.StepSeconds(1.0);  // 0 to 90 degrees: reaches the neighbour at about 82
  EXPECT_EQ(ray.m_Entries, 1);
  m_World.StepSeconds(0.5);  // 135 degrees: well past it
  EXPECT_FALSE(ray.m_Touching);
  // Now 4.0 s in all, 360 degrees: the ball is back at its start without meeting the neighbour a
  // second time.
  m_World.StepSeconds(2.5);  // the rest of the revolution
  EXPECT_EQ(ray.m_Entries, 1);
  // 450 degrees in all, so the ball stands at 90 again.
  m_World.StepSeconds(1.0);
  EXPECT_EQ(ray.m_Entries, 2) << "the next revolution touches again";
  // Five seconds at 0.02 s a step is about 250 steps; the bound leaves some slack while proving
  // that the ray ran in the physics steps throughout.
  EXPECT_GT(ray.m_Steps, 240);
}

TEST(PhysicsQueries, RayReportsTheNearestHitAndAllHitsInOrder) {
  PhysicsFixture f;
  // Created out of distance order, so a list in creation order would fail the checks below.
  f.Circle("Far", {3.0F, 0.0F, 0.0F}, 0.25F);
  f.Circle("Near", {1.0F, 0.0F, 0.0F}, 0.25F);
  f.Circle("Middle", {2.0F, 0.0F, 0.0F}, 0.25F);
  f.Circle("Aside", {2.0F, 1.0F, 0.0F}, 0.25F);
  auto& physics = f.Physics();

  // Short rays and long ones take different paths through the broad phase; both must agree.
  for (const float length : {3.5F, 10.0F, INFINITY}) {
    // INFINITY must work as a length too; multiplying it by the direction's zero components would
    // give NaN, so an end point cannot simply be computed that way.
    auto nearest = physics.Raycast(glm::vec3(0.0F), {1.0F, 0.0F, 0.0F}, length);
    ASSERT_TRUE(nearest) << length;
    EXPECT_EQ(NameOf(*nearest), "Near");
    EXPECT_NEAR(nearest->m_Distance, 0.75F, 1e-4F);
    EXPECT_NEAR(nearest->m_Point.x, 0.75F, 1e-4F);
    EXPECT_NEAR(nearest->m_Normal.x, -1.0F, 1e-4F);

    // The direction has length 2 on purpose: distances must still come out in world units, 3 -
    // 0.25 = 2.75 for Far and not half of that.
    const auto all = physics.RaycastAll(glm::vec3(0.0F), {2.0F, 0.0F, 0.0F}, length);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Near", "Middle", "Far"})) << length;
    ASSERT_EQ(all.size(), 3U);
    EXPECT_NEAR(all[2].m_Distance, 2.75F, 1e-4F);
  }
  // Middle's edge at 1.75 is within 2.0, Far's at 2.75 is not.
  EXPECT_EQ(Names(physics.RaycastAll(glm::vec3(0.0F), {1.0F, 0.0F, 0.0F}, 2.0F)),
            (std::vector<std::string>{"Near", "Middle"}))
      << "the length cuts the ray";
  EXPECT_FALSE(physics.Raycast(glm::vec3(0.0F), {-1.0F, 0.0F, 0.0F}, 10.0F));
  EXPECT_FALSE(physics.Raycast(glm::vec3(0.0F), glm::vec3(0.0F), 10.0F)) << "no direction, no hit";
  EXPECT_FALSE(physics.Raycast(glm::vec3(0.0F), {1.0F, 0.0F, 0.0F}, 0.0F));
}

TEST(PhysicsQueries, RayStartingInsideAColliderDoesNotHitIt) {
  PhysicsFixture f;
  // Surrounds the ray's origin, as a caster's own collider would, and must not hide the one beyond
  // it.
  f.Circle("Own", glm::vec3(0.0F), 0.2F);
  f.Circle("Other", {1.0F, 0.0F, 0.0F}, 0.2F);
  auto hit = f.Physics().Raycast(glm::vec3(0.0F), {1.0F, 0.0F, 0.0F}, 5.0F);
  ASSERT_TRUE(hit);
  EXPECT_EQ(NameOf(*hit), "Other");
}

TEST(PhysicsQueries, EqualDistancesGoToTheColliderCreatedFirst) {
  PhysicsFixture f;
  // Both lie at z = 1 while the first rays run at z = 0: a ray within the plane finds colliders
  // whatever their depth.
  f.Circle("Older", {1.0F, 0.0F, 1.0F}, 0.25F);
  f.Circle("Newer", {1.0F, 0.0F, 1.0F}, 0.25F);
  auto& physics = f.Physics();
  for (const float length : {2.0F, 10.0F}) {
    EXPECT_EQ(NameOf(*physics.Raycast(glm::vec3(0.0F), {1.0F, 0.0F, 0.0F}, length)), "Older");
    EXPECT_EQ(Names(physics.RaycastAll(glm::vec3(0.0F), {1.0F, 0.0F, 0.0F}, length)),
              (std::vector<std::string>{"Older", "Newer"}));
  }
  // Along z both are met at depth 1, so the tie is settled by age here too.
  EXPECT_EQ(NameOf(*physics.Raycast({1.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 1.0F}, 5.0F)), "Older");
}

TEST(PhysicsQueries, TiltedRayMeasuresItsDistanceInThreeDimensions) {
  PhysicsFixture f;
  f.Circle("Target", {1.0F, 0.0F, 5.0F}, 0.25F);
  // 45 degrees out of the plane: 0.75 in x is 0.75 * sqrt(2) along the ray.
  auto hit = f.Physics().Raycast(glm::vec3(0.0F), {1.0F, 0.0F, 1.0F}, 10.0F);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->m_Distance, 0.75F * std::sqrt(2.0F), 1e-4F);
  // The hit point lies on the ray, at the depth the ray has reached by x = 0.75, not at the
  // target's depth of 5.
  EXPECT_NEAR(hit->m_Point.z, 0.75F, 1e-4F);
  EXPECT_FALSE(f.Physics().Raycast(glm::vec3(0.0F), {1.0F, 0.0F, 1.0F}, 1.0F)) << "1.0 along the ray is 0.71 in x";
}

TEST(PhysicsQueries, LayerMasksFilterRaysAndOverlaps) {
  PhysicsFixture f;
  auto& layers = f.Physics().GetLayers();
  // Define returns the layer's index, which serves both SetLayer and LayerMask::Of; GetMask looks
  // layers up by name instead.
  const int ball = layers.Define("GearBall");
  const int slot = layers.Define("Slot");
  f.Circle("BallHit", {1.0F, 0.0F, 0.0F}, 0.25F).GetObject().SetLayer(ball);
  f.Circle("SlotHit", {2.0F, 0.0F, 0.0F}, 0.25F).GetObject().SetLayer(slot);
  f.Circle("DefaultHit", {3.0F, 0.0F, 0.0F}, 0.25F);
  auto& physics = f.Physics();
  const glm::vec3 o(0.0F);
  const glm::vec3 x(1.0F, 0.0F, 0.0F);

  struct Case {
    LayerMask m_Mask;
    std::vector<std::string> m_Hits;
  };
  const std::vector<Case> cases = {
      {LayerMask::All(), {"BallHit", "SlotHit", "DefaultHit"}},
      {layers.GetMask({"GearBall"}), {"BallHit"}},
      {layers.GetMask({"Slot", "Default"}), {"SlotHit", "DefaultHit"}},
      {~LayerMask::Of(ball), {"SlotHit", "DefaultHit"}},
      {LayerMask::None(), {}},
  };
  for (const Case& c : cases)
    for (const float length : {3.5F, 10.0F}) {
      EXPECT_EQ(Names(physics.RaycastAll(o, x, length, c.m_Mask)), c.m_Hits) << "mask " << c.m_Mask.m_Bits;
      auto first = physics.Raycast(o, x, length, c.m_Mask);
      // The single cast must agree with the head of the full list; an empty string on both sides
      // stands for no hit.
      EXPECT_EQ(first ? NameOf(*first) : "", c.m_Hits.empty() ? "" : c.m_Hits.front());
    }
  EXPECT_FALSE(physics.OverlapPoint({2.0F, 0.0F}, layers.GetMask({"GearBall"})));
  EXPECT_TRUE(physics.OverlapPoint({2.0F, 0.0F}, layers.GetMask({"Slot"})));

  // A layer changed at run time counts at once for queries.
  physics.OverlapPoint({1.0F, 0.0F})->GetObject().SetLayer(slot);
  // No step runs after the change. BallHit now passes the Slot mask and comes first because it is
  // nearer.
  EXPECT_EQ(Names(physics.RaycastAll(o, x, 10.0F, layers.GetMask({"Slot"}))),
            (std::vector<std::string>{"BallHit", "SlotHit"}));
}

TEST(PhysicsQueries, CastAlongTheViewAxisFindsWhatLiesAheadInDepthOrder) {
  PhysicsFixture f;
  // The axis through x = 0, y = 0 passes inside each of these outlines except Elsewhere, which
  // begins at x = 4.5. Shallow spans x from -0.7 to 0.3.
  f.Circle("Behind", {0.0F, 0.0F, -1.0F}, 0.5F);
  f.Circle("Level", {0.0F, 0.0F, 0.0F}, 0.5F);
  f.Circle("Deep", {0.1F, 0.0F, 2.0F}, 0.5F);
  f.Box("Shallow", {-0.2F, 0.0F, 1.0F}, {1.0F, 1.0F});
  f.Circle("Elsewhere", {5.0F, 0.0F, 1.0F}, 0.5F);
  auto& physics = f.Physics();
  const glm::vec3 forward(0.0F, 0.0F, 1.0F);

  // Deep was created before Shallow, so this order can only come from depth.
  EXPECT_EQ(Names(physics.RaycastAll(glm::vec3(0.0F), forward, 100.0F)),
            (std::vector<std::string>{"Shallow", "Deep"}))
      << "a collider level with the origin is the caster's own and is skipped";
  EXPECT_EQ(Names(physics.RaycastAll(glm::vec3(0.0F), -forward, 100.0F)), (std::vector<std::string>{"Behind"}));
  EXPECT_EQ(Names(physics.RaycastAll(glm::vec3(0.0F), forward, 1.5F)), (std::vector<std::string>{"Shallow"}));
  auto pick = physics.Raycast({0.0F, 0.0F, -10.0F}, forward, INFINITY);
  ASSERT_TRUE(pick);
  EXPECT_EQ(NameOf(*pick), "Behind");
  // Colliders are flat along z: the distance from -10 to -1 is 9, with no radius taken off.
  EXPECT_FLOAT_EQ(pick->m_Distance, 9.0F);
  EXPECT_FLOAT_EQ(pick->m_Point.z, -1.0F);
}

TEST(PhysicsQueries, ShapeCastsSweepTheirWidth) {
  PhysicsFixture f;
  // Covers y from 0.3 to 0.5, so a cast along y = 0 touches it only if it reaches at least 0.3
  // sideways.
  f.Circle("Off", {2.0F, 0.4F, 0.0F}, 0.1F);
  f.Box("Wall", {4.0F, 0.0F, 0.0F}, {0.2F, 4.0F});
  f.Circle("Start", glm::vec3(0.0F), 0.1F);
  auto& physics = f.Physics();
  const glm::vec3 x(1.0F, 0.0F, 0.0F);

  auto ray = physics.Raycast(glm::vec3(0.0F), x, 10.0F);
  ASSERT_TRUE(ray);
  EXPECT_EQ(NameOf(*ray), "Wall") << "the thin ray passes beside Off";

  auto circle = physics.CircleCast(glm::vec3(0.0F), 0.35F, x, 10.0F);
  ASSERT_TRUE(circle);
  EXPECT_EQ(NameOf(*circle), "Off");
  EXPECT_EQ(Names(physics.CircleCastAll(glm::vec3(0.0F), 0.35F, x, 10.0F)),
            (std::vector<std::string>{"Off", "Wall"}))
      << "Start overlaps the cast from the outset and is skipped";
  auto wall = physics.CircleCast(glm::vec3(0.0F), 0.2F, x, 10.0F);
  ASSERT_TRUE(wall);
  // A radius of 0.2 slips under Off and stops when its front meets the wall's face: 4 - 0.1 - 0.2
  // = 3.7.
  EXPECT_NEAR(wall->m_Distance, 3.7F, 0.02F);

  // The box is given by half its size: 0.35 reaches Off's lower edge at 0.3, while 0.25 below does
  // not.
  EXPECT_EQ(Names(physics.BoxCastAll(glm::vec3(0.0F), {0.2F, 0.35F}, 0.0F, x, 10.0F)),
            (std::vector<std::string>{"Off", "Wall"}));
  EXPECT_EQ(Names(physics.BoxCastAll(glm::vec3(0.0F), {0.2F, 0.25F}, 0.0F, x, 10.0F)),
            (std::vector<std::string>{"Wall"}));
  // After 3.0 the box's front is at 3.2, short of the wall at 3.9.
  EXPECT_EQ(Names(physics.BoxCastAll(glm::vec3(0.0F), {0.2F, 0.25F}, 0.0F, x, 3.0F)), std::vector<std::string>{});
}

TEST(PhysicsQueries, OverlapsListCollidersInCreationOrder) {
  PhysicsFixture f;
  f.Circle("A", glm::vec3(0.0F), 1.0F);
  f.Box("B", {0.5F, 0.0F, 0.0F}, {1.0F, 1.0F});
  f.Circle("C", {3.0F, 0.0F, 0.0F}, 0.5F);
  auto& physics = f.Physics();
  EXPECT_EQ(Names(physics.OverlapPointAll({0.5F, 0.0F})), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(physics.OverlapPoint({0.5F, 0.0F})->GetObject().GetName(), "A");
  EXPECT_FALSE(physics.OverlapPoint({2.0F, 2.0F}));
  // The circle spans x from 0.9 to 2.1; A and B both end at 1.0, and C starts at 2.5.
  EXPECT_EQ(Names(physics.OverlapCircleAll({1.5F, 0.0F}, 0.6F)), (std::vector<std::string>{"A", "B"}));
  // Half sizes again: 2 + 0.45 = 2.45 stops short of C at 2.5, and 0.55 crosses it. Turned by 90
  // degrees, the box reaches only 0.1 along x.
  EXPECT_EQ(Names(physics.OverlapBoxAll({2.0F, 0.0F}, {0.45F, 0.1F}, 0.0F)), (std::vector<std::string>{}));
  EXPECT_EQ(Names(physics.OverlapBoxAll({2.0F, 0.0F}, {0.45F, 0.1F}, 90.0F)), (std::vector<std::string>{}));
  EXPECT_EQ(Names(physics.OverlapBoxAll({2.0F, 0.0F}, {0.55F, 0.1F}, 0.0F)), (std::vector<std::string>{"C"}));
}

}  // namespace
