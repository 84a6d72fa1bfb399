#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/physics/physics_fixture.h"

using Engine::LayerMask;
using Zarvo::Testing::NameOf;
using Zarvo::Testing::PhysicsFixture;

namespace {

// Every kind of query over a little scene of circles and boxes on two layers, some under a turned
// parent, written out as text so that two runs can be compared whole.
std::string Answers(Engine::PhysicsWorld& _physics, LayerMask _mask) {
  std::string out;
  auto hits = [&out](const std::vector<Engine::RaycastHit>& _hits) {
    for (const auto& h : _hits) out += NameOf(h) + "@" + std::to_string(h.m_Distance) + " ";
    out += "|";
  };
  auto found = [&out](const std::vector<Engine::Ref<Engine::Collider>>& _found) {
    for (const auto& c : _found) out += (c ? c->GetObject().GetName() : "<gone>") + " ";
    out += "|";
  };
  for (float angle = 0.0F; angle < 360.0F; angle += 15.0F) {
    const glm::vec3 d(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0.0F);
    hits(_physics.RaycastAll({0.0F, 0.0F, 0.0F}, d, 3.0F, _mask));  // short rays
    hits(_physics.RaycastAll({-8.0F, 0.3F, 0.0F}, d, 20.0F, _mask));  // long rays
    const auto nearest = _physics.Raycast({0.2F, -0.2F, 0.0F}, d, 2.5F, _mask);
    out += nearest ? NameOf(*nearest) : "-";
    hits(_physics.CircleCastAll({0.0F, 0.0F, 0.0F}, 0.15F, d, 3.0F, _mask));
    hits(_physics.BoxCastAll({0.0F, 0.0F, 0.0F}, {0.1F, 0.2F}, angle, d, 3.0F, _mask));
  }
  for (float x = -1.5F; x <= 2.5F; x += 0.25F) {
    found(_physics.OverlapPointAll({x, 0.4F}, _mask));
    found(_physics.OverlapCircleAll({x, -0.3F}, 0.35F, _mask));
    found(_physics.OverlapBoxAll({x, 0.1F}, {0.2F, 0.5F}, 30.0F, _mask));
    out += _physics.AnyOverlapCircle({x, 0.0F}, 0.3F, _mask) ? "y" : "n";
  }
  hits(_physics.RaycastAll({0.5F, 0.0F, -5.0F}, {0.0F, 0.0F, 1.0F}, 10.0F, _mask));  // along the view axis
  return out;
}

// Static colliders sit in the query index while no dynamic body can meet them, and in the broad
// phase while one can; either way every query finds exactly the same.
class Placement : public ::testing::Test, public PhysicsFixture {
 protected:
  Placement() {
    auto& layers = Physics().GetLayers();
    m_Balls = layers.Define("Balls");
    m_Walls = layers.Define("Walls");
    m_Mover = layers.Define("Mover");
    layers.SetCollision(m_Mover, m_Balls, false);
    auto& spinner = Object("Spinner", {0.5F, 0.0F, 0.0F});
    spinner.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 40.0F});
    for (int i = 0; i < 4; ++i) {
      auto& ball = Circle("Ball" + std::to_string(i), {0.6F * static_cast<float>(i - 1), 0.5F, 0.1F * static_cast<float>(i)},
                          0.1F, &spinner);
      ball.GetObject().SetLayer(m_Balls);
      m_BallObjects.push_back(&ball.GetObject());
    }
    Box("WallA", {1.5F, -0.5F, 0.5F}, {0.4F, 1.5F}).GetObject().SetLayer(m_Walls);
    Box("WallB", {-1.0F, 0.0F, 1.0F}, {0.3F, 0.3F}).GetObject().SetLayer(m_Walls);
    Circle("Plain", {0.0F, -1.0F, 2.0F}, 0.4F);
    StepPhysics(1);
  }
  // A dynamic body far away on the mover layer, which meets walls and the default layer only.
  Engine::SceneObject& AddMover() {
    auto& mover = Circle("Mover", {50.0F, 50.0F, 0.0F}, 0.1F).GetObject();
    mover.SetLayer(m_Mover);
    mover.AddComponent<Engine::RigidBody>(Engine::RigidBody::Type::Dynamic);
    StepPhysics(1);
    return mover;
  }

  std::vector<Engine::SceneObject*> m_BallObjects;
  int m_Balls = 0;
  int m_Walls = 0;
  int m_Mover = 0;
};

TEST_F(Placement, QueriesFindTheSameWhereverStaticCollidersAreKept) {
  const std::vector<LayerMask> masks = {LayerMask::All(), LayerMask::Of(m_Balls), LayerMask::Of(m_Walls),
                                        LayerMask::Of(m_Balls) | LayerMask::Of(0)};
  std::vector<std::string> indexed;
  for (LayerMask mask : masks) indexed.push_back(Answers(Physics(), mask));
  EXPECT_EQ(Physics().QueryOnlyCount(), 7U);

  auto& mover = AddMover();
  EXPECT_EQ(Physics().QueryOnlyCount(), 4U) << "walls and the plain circle meet the mover; the balls do not";
  for (std::size_t i = 0; i < masks.size(); ++i) {
    // The mover itself is far from every query.
    EXPECT_EQ(Answers(Physics(), masks[i]), indexed[i]) << "mask " << masks[i].m_Bits;
  }

  m_World.World().Destroy(mover);
  m_World.StepFrame();
  StepPhysics(1);
  EXPECT_EQ(Physics().QueryOnlyCount(), 7U);
  for (std::size_t i = 0; i < masks.size(); ++i) EXPECT_EQ(Answers(Physics(), masks[i]), indexed[i]);
}

TEST_F(Placement, MovedAndReLayeredCollidersAreFoundWhereTheyAreNow) {
  Engine::SceneObject* ball0 = m_BallObjects[0];
  ball0->GetTransform().SetPosition({5.0F, 5.0F, 0.0F});
  EXPECT_FALSE(Physics().OverlapPoint({5.0F, 5.0F})) << "queries see the last step's poses";
  StepPhysics(1);
  EXPECT_EQ(Physics().OverlapPoint({5.0F, 5.0F})->GetObject().GetName(), "Ball0");
  // A new layer counts at once, as for colliders in the broad phase.
  ball0->SetLayer(m_Walls);
  EXPECT_FALSE(Physics().OverlapPoint({5.0F, 5.0F}, LayerMask::Of(m_Balls)));
  EXPECT_TRUE(Physics().OverlapPoint({5.0F, 5.0F}, LayerMask::Of(m_Walls)));
  EXPECT_TRUE(Physics().AnyOverlapCircle({5.0F, 5.0F}, 0.01F, LayerMask::Of(m_Walls)));
  EXPECT_FALSE(Physics().Raycast({4.0F, 5.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, 2.0F, LayerMask::Of(m_Balls)));
  EXPECT_TRUE(Physics().Raycast({4.0F, 5.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, 2.0F, LayerMask::Of(m_Walls)));
  // An object at no number at all is found nowhere and keeps the others findable.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  m_BallObjects[1]->GetTransform().SetPosition({nan, nan, 0.0F});
  StepPhysics(1);
  EXPECT_EQ(Physics().OverlapPoint({5.0F, 5.0F})->GetObject().GetName(), "Ball0");
  std::vector<std::string> balls;
  for (const auto& c : Physics().OverlapCircleAll({0.0F, 0.0F}, 100.0F, LayerMask::Of(m_Balls)))
    balls.push_back(c->GetObject().GetName());
  EXPECT_EQ(balls, (std::vector<std::string>{"Ball2", "Ball3"}));
}

TEST_F(Placement, ADynamicBodyStillMeetsStaticCollidersItCollidesWith) {
  auto& mover = AddMover();
  auto* body = mover.GetComponent<Engine::RigidBody>();
  mover.GetTransform().SetPosition({1.0F, -0.5F, 0.0F});
  body->SetVelocity({5.0F, 0.0F});
  StepPhysics(10);
  EXPECT_LT(mover.GetTransform().GetPosition().x, 1.5F) << "the wall on its way stops it";
  EXPECT_LT(body->GetVelocity().x, 0.5F);
}

}  // namespace
