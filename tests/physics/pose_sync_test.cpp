/*
 * Tests that colliders follow their objects through a hierarchy of parents, and that the yes-or-no
 * circle query agrees with the listing one. The pose tests share a ball two levels deep: they
 * alter a transform, a parent or the radius, run one physics step, then probe points to see where
 * the collider now is. The last test compares both overlap queries on one scene, leaving out the
 * asking object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/physics/physics_fixture.h"

using Engine::LayerMask;
using Zarvo::Testing::PhysicsFixture;

namespace {

// A ball collider two levels down: Board > Gear > Ball, the ball 1 to the right of its gear.
class BallOnGear : public ::testing::Test, public PhysicsFixture {
 protected:
  BallOnGear() {
    m_Board = &Object("Board", glm::vec3(0.0F));
    m_Gear = &Object("Gear", {2.0F, 0.0F, 0.0F}, m_Board);
    // Its world position starts at 0 + 2 + 1 = 3 on x, the point the first case expects.
    m_Ball = &Circle("Ball", {1.0F, 0.0F, 0.0F}, 0.1F, m_Gear);
    m_Other = &Object("Other", {0.0F, 5.0F, 0.0F});
    StepPhysics(1);
  }
  // Compares the collider itself, not a name, so a hit on anything else counts as a miss.
  bool BallAt(const glm::vec2& _point) {
    const auto found = Physics().OverlapPoint(_point);
    return found.Get() == m_Ball;
  }

  Engine::SceneObject* m_Board = nullptr;
  Engine::SceneObject* m_Gear = nullptr;
  Engine::CircleCollider* m_Ball = nullptr;
  Engine::SceneObject* m_Other = nullptr;
};

// Colliders whose chain did not move keep their pose without a rebuild; every kind of change
// anywhere up the chain must still reach the collider at the next step.
TEST_F(BallOnGear, ColliderFollowsEveryChangeAlongItsChain) {
  struct Case {
    std::string m_What;
    std::function<void()> m_Change;
    glm::vec2 m_Expected;
  };
  // The cases build on each other, so their order matters. After the root moves up by 1 and the
  // gear turns, the ball is at (2, 1) + (0, 1) = (2, 2). Doubling the root's scale puts the gear
  // at (4, 1) and the ball 2 above it, at (4, 3). The gear's move to the world origin then leaves
  // the ball at (0, 2).
  const std::vector<Case> cases = {
      {"nothing moves", [] {}, {3.0F, 0.0F}},
      {"the root moves", [&] { m_Board->GetTransform().SetLocalPosition({0.0F, 1.0F, 0.0F}); }, {3.0F, 1.0F}},
      {"the gear turns", [&] { m_Gear->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F}); }, {2.0F, 2.0F}},
      {"the root scales", [&] { m_Board->GetTransform().SetLocalScale(glm::vec3(2.0F)); }, {4.0F, 3.0F}},
      {"the gear moves in world space", [&] { m_Gear->GetTransform().SetPosition({0.0F, 0.0F, 0.0F}); }, {0.0F, 2.0F}},
      {"the ball changes parent", [&] { m_Ball->GetObject().SetParent(m_Other, false); }, {1.0F, 5.0F}},
      {"the new parent turns", [&] { m_Other->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(180.0F), glm::vec3(0, 0, 1))); },
       {-1.0F, 5.0F}},
  };
  glm::vec2 before{3.0F, 0.0F};
  for (const Case& c : cases) {
    c.m_Change();
    // The change has to be picked up by this one step, before the probes below.
    StepPhysics(1);
    EXPECT_TRUE(BallAt(c.m_Expected)) << c.m_What;
    // In the case without movement both points are the same, so the old spot must not be expected
    // to be empty. Elsewhere the points are at least 1 apart, far more than the ball's radius even
    // when doubled.
    if (before != c.m_Expected) {
      EXPECT_FALSE(BallAt(before)) << c.m_What << ": still where it was";
    }
    before = c.m_Expected;
  }
}

TEST_F(BallOnGear, ResizedColliderOnAStillObjectIsRebuilt) {
  m_Ball->SetRadius(0.5F);
  StepPhysics(1);
  // 0.4 from the centre at x = 3: outside the old radius of 0.1, inside the new 0.5. No transform
  // changed, so the new radius alone must cause the rebuild.
  EXPECT_TRUE(BallAt({3.4F, 0.0F}));
}

TEST(PhysicsQueries, AnyOverlapCircleAnswersAsTheListDoesWithoutTheExceptedObject) {
  PhysicsFixture f;
  auto& layers = f.Physics().GetLayers();
  const int ballLayer = layers.Define("GearBall");
  auto& self = f.Circle("Self", glm::vec3(0.0F), 0.1F);
  self.GetObject().SetLayer(ballLayer);
  // Its near edge is at 0.35 - 0.1 = 0.25, between the radii 0.24 and 0.26 used below. Slot lies
  // equally far off on another layer.
  f.Circle("Near", {0.35F, 0.0F, 0.0F}, 0.1F).GetObject().SetLayer(ballLayer);
  f.Circle("Slot", {0.0F, -0.35F, 0.0F}, 0.1F);
  f.StepPhysics(1);
  const LayerMask balls = LayerMask::Of(ballLayer);

  struct Case {
    glm::vec2 m_Center;
    float m_Radius;
    LayerMask m_Mask;
    bool m_Expected;
  };
  const std::vector<Case> cases = {
      {{0.0F, 0.0F}, 0.2F, balls, false},            // only the ball itself is that close
      {{0.0F, 0.0F}, 0.26F, balls, true},            // the neighbour's edge at 0.25
      {{0.0F, 0.0F}, 0.24F, balls, false},
      {{0.0F, 0.0F}, 0.26F, LayerMask::Of(0), true},  // the slot on the default layer
      {{0.0F, 0.0F}, 0.26F, LayerMask::None(), false},
      {{5.0F, 5.0F}, 1.0F, LayerMask::All(), false},
  };
  for (const Case& c : cases) {
    // The list has no exception of its own, so self is filtered out here to form the answer the
    // direct query must match.
    bool listed = false;
    for (const auto& ref : f.Physics().OverlapCircleAll(c.m_Center, c.m_Radius, c.m_Mask))
      if (ref.Get() != &self) listed = true;
    EXPECT_EQ(listed, c.m_Expected) << c.m_Center.x << "," << c.m_Center.y << " r " << c.m_Radius;
    // The last argument is the object to ignore; without it the ball on its own layer would make
    // the first case true.
    EXPECT_EQ(f.Physics().AnyOverlapCircle(c.m_Center, c.m_Radius, c.m_Mask, &self.GetObject()), c.m_Expected)
        << c.m_Center.x << "," << c.m_Center.y << " r " << c.m_Radius;
  }
  EXPECT_TRUE(f.Physics().AnyOverlapCircle({0.0F, 0.0F}, 0.05F, balls)) << "nothing excepted: the ball itself";
}

}  // namespace
