/*
 * Runs small scenes through the physics world and checks trigger events, body motion, how
 * colliders follow their transforms, and collision layers. StepPhysics advances in fixed steps of
 * 0.02 s, so 50 steps are one second and expected positions follow from velocity times time.
 * Objects and components are changed between steps, and the tests state whether a change counts at
 * once or only from the next step. Trigger events are gathered as text in one journal, so their
 * order across objects can be compared too.
 */
#include <gtest/gtest.h>

#include "engine/physics/trigger_listener.h"
#include "tests/physics/physics_fixture.h"

using Engine::RigidBody;
using Zarvo::Testing::PhysicsFixture;

namespace {

// Writes "enter:Other" and "exit:Other" (or "exit:<gone>") into a shared journal.
class TriggerJournal : public Engine::Component, public Engine::TriggerListener {
 public:
  // Only the address is kept, so the listeners of several objects append to one vector and the
  // order between them shows.
  explicit TriggerJournal(std::vector<std::string>& _journal) : m_Journal(&_journal) {}

  // An entry begins with the listener's own object name, as in "Gate enter Bullet", so the journal
  // tells which side was called.
  void OnTriggerEnter(Engine::Collider& _other) override {
    m_Journal->push_back(GetName() + " enter " + _other.GetObject().GetName());
  }
  // The other collider comes as a pointer because it can be null: when it was destroyed, the exit
  // still arrives but there is no object left to name.
  void OnTriggerExit(Engine::Collider* _other) override {
    m_Journal->push_back(GetName() + " exit " + (_other != nullptr ? _other->GetObject().GetName() : "<gone>"));
  }

 private:
  std::vector<std::string>* m_Journal;
};

// A sensor gate of radius 0.5 at the origin and a dynamic bullet of radius 0.1 starting at x = -2.
// They touch while their centres are less than 0.6 apart, and both write to the same journal.
class Sensors : public ::testing::Test, public PhysicsFixture {
 protected:
  Sensors() {
    auto& gate = Circle("Gate", glm::vec3(0.0F), 0.5F);
    gate.SetSensor(true);
    gate.GetObject().AddComponent<TriggerJournal>(m_Journal);
    m_Bullet = &Object("Bullet", {-2.0F, 0.0F, 0.0F});
    m_Bullet->AddComponent<Engine::CircleCollider>(0.1F);
    m_Body = &m_Bullet->AddComponent<RigidBody>();
    m_Bullet->AddComponent<TriggerJournal>(m_Journal);
  }
  std::vector<std::string> m_Journal;
  Engine::SceneObject* m_Bullet = nullptr;
  RigidBody* m_Body = nullptr;
};

TEST_F(Sensors, EnterFiresOncePerEntryOnBothSidesAndExitMatchesIt) {
  // 5 units per second is 0.1 per step, so 20 steps go from x = -2 to 0 and cross the gate's edge
  // at about x = -0.6. The exit falls in the next 30 steps, past x = 0.6.
  m_Body->SetVelocity({5.0F, 0.0F});
  StepPhysics(20);  // x = 0: inside the gate
  EXPECT_EQ(m_Journal, (std::vector<std::string>{"Gate enter Bullet", "Bullet enter Gate"}));
  StepPhysics(30);  // x = 3: out again
  ASSERT_EQ(m_Journal.size(), 4U);
  EXPECT_EQ(m_Journal[2], "Gate exit Bullet");
  EXPECT_EQ(m_Journal[3], "Bullet exit Gate");

  m_Journal.clear();
  m_Body->SetVelocity({-5.0F, 0.0F});
  // 60 steps cover 6 units, from x = 3 to -3, so a whole pass yields one enter and one exit for
  // each side, and no repeats while inside.
  StepPhysics(60);  // back through the gate to x = -3
  EXPECT_EQ(m_Journal, (std::vector<std::string>{"Gate enter Bullet", "Bullet enter Gate", "Gate exit Bullet",
                                                 "Bullet exit Gate"}));
}

TEST_F(Sensors, DisablingOrDestroyingAColliderInsideEndsTheContact) {
  m_Bullet->GetTransform().SetPosition(glm::vec3(0.0F));
  StepPhysics(2);
  ASSERT_EQ(m_Journal.size(), 2U);

  m_Journal.clear();
  // A disabled collider still exists, so both sides hear the exit and both can name the other,
  // unlike after the destruction below.
  m_Bullet->GetComponent<Engine::CircleCollider>()->SetEnabled(false);
  StepPhysics(1);
  EXPECT_EQ(m_Journal, (std::vector<std::string>{"Gate exit Bullet", "Bullet exit Gate"}));
  m_Bullet->GetComponent<Engine::CircleCollider>()->SetEnabled(true);
  StepPhysics(2);
  // The journal was not cleared since the disabling: two exits are still in it and two new enters
  // follow.
  EXPECT_EQ(m_Journal.size(), 4U) << "entering again after re-enabling";

  m_Journal.clear();
  m_Bullet->Destroy();
  StepPhysics(2);
  EXPECT_EQ(m_Journal, (std::vector<std::string>{"Gate exit <gone>"}))
      << "the survivor hears the exit; the destroyed side is never called";
}

TEST_F(Sensors, StaticCollidersAloneRaiseNoEvents) {
  // The gate has no body of its own, so with the bullet static neither side is dynamic, though the
  // two overlap at the origin.
  m_Body->SetType(RigidBody::Type::Static);
  m_Bullet->GetTransform().SetPosition(glm::vec3(0.0F));
  StepPhysics(3);
  EXPECT_TRUE(m_Journal.empty()) << "as in Box2D, one side needs a dynamic body";
}

// Two bullets that reach the gate in the same step are reported in the order their colliders were
// made, whatever order the broad phase finds their contacts in (it follows the bodies' order).
TEST(SensorOrder, EventsOfOneStepComeInTheOrderTheCollidersWereMade) {
  // Both rounds make the bodies left first and right second; only the order of the colliders
  // changes. A result that followed the bodies would fail the second round.
  for (const bool leftColliderFirst : {true, false}) {
    PhysicsFixture f;
    std::vector<std::string> journal;
    auto body = [&](const std::string& _name, float _x) -> Engine::SceneObject& {
      auto& object = f.Object(_name, {_x, 0.0F, 0.0F});
      // The velocity points at the origin with a size of 5 from either side, so the two bullets
      // mirror each other and reach the gate's edge, 0.4 away, in the same step.
      object.AddComponent<RigidBody>().SetVelocity({-_x * 5.0F, 0.0F});
      object.AddComponent<TriggerJournal>(journal);
      return object;
    };
    auto& left = body("Left", -1.0F);
    auto& right = body("Right", 1.0F);
    (leftColliderFirst ? left : right).AddComponent<Engine::CircleCollider>(0.1F);
    (leftColliderFirst ? right : left).AddComponent<Engine::CircleCollider>(0.1F);
    // The gate gets no journal, so only the bullets write, one line each.
    auto& gate = f.Circle("Gate", glm::vec3(0.0F), 0.5F);
    gate.SetSensor(true);
    // After ten steps of 0.1 both centres are at about x = 0, still inside the gate, so no exits
    // are mixed in.
    f.StepPhysics(10);
    const std::vector<std::string> expected =
        leftColliderFirst ? std::vector<std::string>{"Left enter Gate", "Right enter Gate"}
                          : std::vector<std::string>{"Right enter Gate", "Left enter Gate"};
    EXPECT_EQ(journal, expected) << (leftColliderFirst ? "left's collider made first" : "right's collider made first");
  }
}

TEST(RigidBodies, BulletGivenAnImpulseBouncesOffAStaticWall) {
  PhysicsFixture f;
  // The wall is 0.2 wide, so its near face is at x = 1.9 and a bullet of radius 0.1 touches it
  // with its centre at 1.8.
  f.Box("Wall", {2.0F, 0.0F, 0.0F}, {0.2F, 10.0F});
  auto& bullet = f.Object("Bullet", {0.0F, 0.0F, 0.5F});
  // Box2D takes the larger restitution of the two shapes, so setting 1 on the bullet alone gives a
  // full bounce.
  bullet.AddComponent<Engine::CircleCollider>(0.1F).SetRestitution(1.0F);
  auto& body = bullet.AddComponent<RigidBody>();
  body.AddImpulse({10.0F, 0.0F});  // mass 1: 10 units per second
  EXPECT_FLOAT_EQ(body.GetVelocity().x, 10.0F);

  f.StepPhysics(10);  // 0.2 s: 2 units, just at the wall
  f.StepPhysics(10);
  EXPECT_LT(body.GetVelocity().x, -9.0F);
  EXPECT_NEAR(body.GetVelocity().y, 0.0F, 1e-3F);
  const glm::vec3 p = bullet.GetTransform().GetPosition();
  EXPECT_LT(p.x, 1.9F);
  EXPECT_FLOAT_EQ(p.z, 0.5F) << "z is left alone";
}

TEST(RigidBodies, ImpulseGivenBeforeTheBodyComesToLifeIsKept) {
  PhysicsFixture f;
  f.m_World.World().BeginSpawnBatch();  // as a template copy is made
  auto& bullet = f.Object("Bullet", glm::vec3(0.0F));
  bullet.AddComponent<Engine::CircleCollider>(0.1F);
  auto& body = bullet.AddComponent<RigidBody>();
  body.SetMass(2.0F);
  // The body is not yet live inside the batch, so the impulse has to be remembered until it is. 4
  // over a mass of 2 gives 2 units per second.
  body.AddImpulse({0.0F, 4.0F});
  f.m_World.World().EndSpawnBatch();
  f.StepPhysics(50);
  EXPECT_NEAR(bullet.GetTransform().GetPosition().y, 2.0F, 1e-3F) << "2 units per second for 1 s";
}

TEST(RigidBodies, DynamicBodyDrivesItsTransformAndMovingItByHandTeleports) {
  PhysicsFixture f;
  auto& parent = f.Object("Parent", {10.0F, 0.0F, 0.0F});
  // The ship starts at its parent's place, world x = 10. After one second it must read 11 in the
  // world but 1 locally, so the body's world pose has to be converted when written back.
  auto& ship = f.Object("Ship", glm::vec3(0.0F), &parent);
  ship.AddComponent<Engine::BoxCollider>(glm::vec2(0.5F));
  auto& body = ship.AddComponent<RigidBody>();
  body.SetVelocity({1.0F, 0.0F});
  body.SetAngularVelocity(90.0F);
  f.StepPhysics(50);
  EXPECT_NEAR(ship.GetTransform().GetPosition().x, 11.0F, 1e-3F);
  EXPECT_NEAR(ship.GetTransform().GetLocalPosition().x, 1.0F, 1e-3F) << "written through the parent";
  EXPECT_NEAR(ship.GetTransform().GetEulerAngles().z, 90.0F, 0.01F);

  // 150 more steps make four seconds in all, or 360 degrees at 90 per second, which must read as 0
  // again.
  f.StepPhysics(150);  // past 180 degrees, where the angle read back wraps
  EXPECT_NEAR(ship.GetTransform().GetEulerAngles().z, 0.0F, 0.05F);

  // This is a world position, so the parent's x of 10 plays no part: from x = 0, one second at the
  // kept velocity ends at 1.
  ship.GetTransform().SetPosition({0.0F, 5.0F, 0.0F});
  f.StepPhysics(50);
  EXPECT_NEAR(ship.GetTransform().GetPosition().x, 1.0F, 1e-3F) << "teleported, velocity kept";
  EXPECT_NEAR(ship.GetTransform().GetPosition().y, 5.0F, 1e-3F);
  EXPECT_FLOAT_EQ(body.GetVelocity().x, 1.0F);
}

TEST(RigidBodies, KinematicBodyMovesByItsVelocityAndPushesDynamicOnes) {
  PhysicsFixture f;
  auto& pusher = f.Object("Pusher", glm::vec3(0.0F));
  pusher.AddComponent<Engine::BoxCollider>(glm::vec2(0.5F, 2.0F));
  pusher.AddComponent<RigidBody>(RigidBody::Type::Kinematic).SetVelocity({2.0F, 0.0F});
  auto& ball = f.Object("Ball", {1.0F, 0.0F, 0.0F});
  ball.AddComponent<Engine::CircleCollider>(0.2F);
  ball.AddComponent<RigidBody>();
  // Were the impulse taken, the pusher would be far beyond the x = 2 expected after one second.
  pusher.GetComponent<RigidBody>()->AddImpulse({100.0F, 0.0F});  // a kinematic body takes none
  f.StepPhysics(50);
  EXPECT_NEAR(pusher.GetTransform().GetPosition().x, 2.0F, 1e-3F) << "2 units per second, not pushed back";
  // The pusher's front face ends at 2 + 0.25 = 2.25, so a ball of radius 0.2 cannot be centred
  // much below 2.45; 2.4 leaves room for the solver's slop.
  EXPECT_GT(ball.GetTransform().GetPosition().x, 2.4F) << "the resting ball was pushed ahead";
}

TEST(RigidBodies, CollidersMoveToABodyAddedLaterAndBackWhenItIsDisabled) {
  PhysicsFixture f;
  auto& ship = f.Object("Ship", glm::vec3(0.0F));
  auto& collider = ship.AddComponent<Engine::CircleCollider>(0.25F);
  // With no body on the object the collider reports none, and adding one takes it over without
  // being told which colliders to use.
  EXPECT_EQ(collider.GetAttachedBody(), nullptr);
  auto& body = ship.AddComponent<RigidBody>();
  EXPECT_EQ(collider.GetAttachedBody(), &body);
  body.SetVelocity({2.0F, 0.0F});
  f.StepPhysics(25);
  EXPECT_TRUE(f.Physics().OverlapPoint({1.0F, 0.0F}));

  // Half a second at 2 units per second has brought the ship to x = 1. If the disabled body still
  // moved it, the next 25 steps would bring it to 2.
  body.SetEnabled(false);
  EXPECT_EQ(collider.GetAttachedBody(), nullptr);
  // Losing its body does not take the collider out of the world: it goes on as a static one, which
  // is why the counts below are one collider and no body.
  EXPECT_TRUE(collider.IsAttached());
  f.StepPhysics(25);
  EXPECT_NEAR(ship.GetTransform().GetPosition().x, 1.0F, 1e-3F) << "a static collider stays";
  EXPECT_EQ(f.Physics().ColliderCount(), 1U);
  EXPECT_EQ(f.Physics().BodyCount(), 0U);
}

TEST(ColliderFollowing, CollidersFollowMovingRotatingAndScalingParentsEachStep) {
  PhysicsFixture f;
  auto& parent = f.Object("Parent", glm::vec3(0.0F));
  auto& box = f.Object("Box", {1.0F, 0.0F, 0.0F}, &parent).AddComponent<Engine::BoxCollider>(glm::vec2(0.4F, 0.2F));
  // The offset adds to the object's place: 1 + 0.5 puts the box's centre at x = 1.5.
  box.SetOffset({0.5F, 0.0F});
  f.StepPhysics(1);
  auto& physics = f.Physics();
  EXPECT_TRUE(physics.OverlapPoint({1.5F, 0.0F}));

  parent.GetTransform().SetLocalPosition({0.0F, 3.0F, 0.0F});
  EXPECT_TRUE(physics.OverlapPoint({1.5F, 0.0F})) << "queries see the last step until the next";
  f.StepPhysics(1);
  EXPECT_FALSE(physics.OverlapPoint({1.5F, 0.0F}));
  EXPECT_TRUE(physics.OverlapPoint({1.5F, 3.0F}));

  parent.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
  // Brings the colliders to their transforms without advancing the simulation, so the queries see
  // the turn at once. The centre (1.5, 0) turns to (0, 1.5) and the parent's y of 3 lifts it to
  // (0, 4.5).
  physics.SyncTransforms();
  EXPECT_TRUE(physics.OverlapPoint({0.0F, 4.5F})) << "the offset turns with the object";
  EXPECT_TRUE(physics.OverlapPoint({0.05F, 4.65F})) << "and so does the box: 0.2 wide, 0.4 tall now";
  EXPECT_FALSE(physics.OverlapPoint({0.15F, 4.5F}));

  parent.GetTransform().SetLocalScale(glm::vec3(2.0F));
  physics.SyncTransforms();
  EXPECT_TRUE(physics.OverlapPoint({0.0F, 6.0F})) << "centre at 3 + 2 * 1.5";
  EXPECT_TRUE(physics.OverlapPoint({0.15F, 6.0F})) << "0.4 wide now";

  auto& circle = f.Circle("Circle", {5.0F, 0.0F, 0.0F}, 0.5F);
  // The probe is 0.8 from the centre: outside the old radius of 0.5 and inside the new one of 1.
  circle.SetRadius(1.0F);
  EXPECT_FALSE(physics.OverlapPoint({5.8F, 0.0F}));
  f.StepPhysics(1);
  EXPECT_TRUE(physics.OverlapPoint({5.8F, 0.0F})) << "a new size counts from the next step";
}

TEST(ColliderFollowing, InactiveObjectsLeaveThePhysicsWorld) {
  PhysicsFixture f;
  auto& parent = f.Object("Parent", glm::vec3(0.0F));
  f.Circle("Child", glm::vec3(0.0F), 0.5F, &parent);
  EXPECT_TRUE(f.Physics().OverlapPoint(glm::vec2(0.0F)));
  parent.SetActive(false);
  // No step lies between the change and the query: leaving and rejoining the world counts at once,
  // while a moved transform waits for a step or a sync.
  EXPECT_FALSE(f.Physics().OverlapPoint(glm::vec2(0.0F)));
  parent.SetActive(true);
  EXPECT_TRUE(f.Physics().OverlapPoint(glm::vec2(0.0F)));
  parent.Destroy();
  f.m_World.StepFrame();
  EXPECT_EQ(f.Physics().ColliderCount(), 0U);
}

TEST(PhysicsLayers, NamesUpToSixteenLayers) {
  // The layers stand alone here; the world is used for its log, where their messages are looked
  // up.
  Zarvo::Testing::TestWorld tw;
  Engine::PhysicsLayers layers;
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.Define("GearBall"), 1);
  EXPECT_EQ(layers.Define("GearBall"), 1) << "defining again finds it";
  EXPECT_TRUE(layers.Define(8, "Slot"));
  EXPECT_FALSE(layers.Define(9, "Slot")) << "one name, one layer";
  EXPECT_FALSE(layers.Define(16, "TooHigh"));
  EXPECT_EQ(layers.LayerToName(8), "Slot");
  EXPECT_EQ(layers.LayerToName(31), "");
  // Layers 0, 1 and 8 are taken, and these 13 names fill 2 to 7 and 9 to 15. The next name
  // therefore finds nothing free and gets -1.
  for (int i = 2; i < 15; ++i) EXPECT_GE(layers.Define("L" + std::to_string(i)), 2);
  EXPECT_EQ(layers.Define("OneTooMany"), -1);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "no free layer for 'OneTooMany'"));
  // An unknown name adds no bit and only warns, so the mask holds layer 8 alone.
  EXPECT_EQ(layers.GetMask({"Slot", "Nope"}).m_Bits, 1U << 8);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "no layer named 'Nope'"));
}

TEST(PhysicsLayers, LayersThatDoNotCollidePassThroughEachOther) {
  PhysicsFixture f;
  auto& layers = f.Physics().GetLayers();
  const int bullets = layers.Define("Bullet");
  const int walls = layers.Define("Wall");
  layers.SetCollision(bullets, walls, false);
  f.Box("Wall", {1.0F, 0.0F, 0.0F}, {0.2F, 4.0F}).GetObject().SetLayer(walls);
  auto& bullet = f.Object("Bullet", glm::vec3(0.0F));
  bullet.SetLayer(bullets);
  bullet.AddComponent<Engine::CircleCollider>(0.1F);
  bullet.AddComponent<RigidBody>().SetVelocity({5.0F, 0.0F});
  f.StepPhysics(25);
  // Half a second at 5 units per second ends at 2.5 exactly, well past the wall at x = 1, so the
  // wall did not even slow the bullet.
  EXPECT_NEAR(bullet.GetTransform().GetPosition().x, 2.5F, 1e-3F);

  // An object may carry a layer number above 15, but its collider cannot use it. The complaint
  // comes with the next step and is not repeated on later ones.
  bullet.SetLayer(20);
  f.StepPhysics(1);
  EXPECT_EQ(f.m_World.Log().Count("Collider on 'Bullet': layer 20 is not a physics layer (0-15)"), 1);
  f.StepPhysics(1);
  EXPECT_EQ(f.m_World.Log().Count("layer 20 is not a physics layer"), 1) << "said once";
}

}  // namespace
