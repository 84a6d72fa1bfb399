/*
 * Tests the game's raycaster component: which hits it keeps, which shape it sweeps and at which
 * moment of the frame it casts. The caster stands at the origin looking along x, targets are
 * circles of radius 0.2, and results are read from its m_HitObject and m_HitObjects. Some tests
 * let the world's frames trigger the cast, while the shape test calls Cast directly. The timing
 * tests infer when a cast happened from the distance it recorded or from whether it hit at all.
 */
#include <gtest/gtest.h>

#include "game/effects/raycaster.h"
#include "tests/physics/physics_fixture.h"

using Zarvo::Game::Raycaster;
using Zarvo::Testing::PhysicsFixture;
using Zarvo::Testing::TestWorld;

namespace {

std::vector<std::string> Names(const std::vector<Raycaster::HitObject>& _hits) {
  std::vector<std::string> out;
  for (const auto& h : _hits) out.push_back(h.m_Transform ? h.m_Transform->GetName() : "<gone>");
  return out;
}

// Keeps two outcomes apart: an empty string means no hit was kept, "<gone>" means a hit whose
// transform no longer resolves.
std::string NameOf(const std::optional<Raycaster::HitObject>& _hit) {
  if (!_hit) return "";
  return _hit->m_Transform ? _hit->m_Transform->GetName() : "<gone>";
}

// A raycaster at the origin whose forward axis points along +x, and targets placed along x.
class RaycasterTest : public ::testing::Test, public PhysicsFixture {
 protected:
  Raycaster& MakeCaster(Raycaster::UpdateMethod _method = Raycaster::UpdateMethod::EveryFrame) {
    auto& o = Object("Caster", glm::vec3(0.0F));
    // A quarter turn about y takes the forward axis from +z to +x, into the plane where the
    // targets lie.
    o.GetTransform().SetLocalEulerAngles({0.0F, 90.0F, 0.0F});
    auto& caster = o.AddComponent<Raycaster>();
    caster.m_UpdateMethod = _method;
    return caster;
  }
  Engine::SceneObject& Target(const std::string& _name, float _x, const std::string& _tag = "Untagged",
                              float _y = 0.0F) {
    auto& collider = Circle(_name, {_x, _y, 0.0F}, 0.2F);
    collider.GetObject().SetTag(_tag);
    return collider.GetObject();
  }
};

TEST_F(RaycasterTest, MultipleModeListsEveryHitInOrderWhateverTheTags) {
  auto& caster = MakeCaster();
  Target("Third", 3.0F, "Coin");
  // Created after Third, so the expected order has to come from distance.
  Target("First", 1.0F, "Coin");
  Target("Second", 2.0F);
  Target("TooFar", 20.0F, "Coin");
  m_World.StepFrame();
  EXPECT_EQ(Names(caster.m_HitObjects), (std::vector<std::string>{"First", "Second", "Third"}));
  EXPECT_EQ(NameOf(caster.m_HitObject), "First");
  // The edge of First: 1.0 - 0.2 = 0.8.
  EXPECT_NEAR(caster.m_HitObject->m_Distance, 0.8F, 1e-4F);
  EXPECT_NEAR(caster.m_HitObject->m_Point.x, 0.8F, 1e-4F);
}

TEST_F(RaycasterTest, SingleModeKeepsTheFirstHitOnlyWhenItsTagIsListed) {
  struct Case {
    std::string m_NearTag;
    std::vector<std::string> m_HitTags;
    std::string m_Expected;
  };
  // An empty tag list matches nothing rather than everything, as the last case shows.
  const std::vector<Case> cases = {
      {"Coin", {"Coin"}, "Near"},
      {"Coin", {"Gem", "Coin"}, "Near"},
      {"Untagged", {"Coin"}, ""},  // the tagged one behind it does not count
      {"Coin", {}, ""},
  };
  // One caster serves all the cases, so the third also proves that a cast without a match clears
  // the hit left by the second.
  auto& caster = MakeCaster();
  caster.m_CastMultiple = false;
  auto& near = Target("Near", 1.0F);
  Target("Behind", 2.0F, "Coin");
  for (const Case& c : cases) {
    near.SetTag(c.m_NearTag);
    caster.m_HitTags = c.m_HitTags;
    m_World.StepFrame();
    EXPECT_EQ(NameOf(caster.m_HitObject), c.m_Expected) << "near tag " << c.m_NearTag;
    EXPECT_TRUE(caster.m_HitObjects.empty());
  }
}

TEST_F(RaycasterTest, LayerMaskLimitsWhatCanBeHit) {
  auto& caster = MakeCaster();
  const int coins = Physics().GetLayers().Define("Coin");
  Target("Near", 1.0F);
  Target("Far", 2.0F).SetLayer(coins);
  // Near stands in front but on another layer, so it neither appears nor blocks Far.
  caster.m_HitLayers = Engine::LayerMask::Of(coins);
  m_World.StepFrame();
  EXPECT_EQ(Names(caster.m_HitObjects), (std::vector<std::string>{"Far"}));
}

TEST_F(RaycasterTest, BoxAndSphereCastsSweepTheirWidthAlongForward) {
  struct Case {
    Raycaster::Type m_Type;
    std::vector<std::string> m_Hits;
  };
  auto& caster = MakeCaster();
  caster.m_SphereCastSettings.m_Radius = 0.4F;
  caster.m_BoxCastSettings.m_Extens = {1.0F, 0.8F, 1.0F};  // half height 0.4
  caster.m_MaxDistance = 5.0F;
  Target("Beside", 2.0F, "Untagged", 0.5F);  // 0.3 to 0.7 in y
  Target("Ahead", 3.0F);
  // The line runs at y = 0 and passes under Beside, which starts at 0.3; the sphere and the box
  // both reach 0.4 and touch it.
  for (const Case& c : {Case{Raycaster::Type::Line, {"Ahead"}}, Case{Raycaster::Type::Sphere, {"Beside", "Ahead"}},
                        Case{Raycaster::Type::Box, {"Beside", "Ahead"}}}) {
    caster.m_Type = c.m_Type;
    // Casts on the spot, so no frame has to be stepped between the shapes.
    caster.Cast();
    EXPECT_EQ(Names(caster.m_HitObjects), c.m_Hits) << "type " << static_cast<int>(c.m_Type);
  }
  // This is a full height, so the box reaches only 0.2 upwards, short of 0.3.
  caster.m_BoxCastSettings.m_Extens = {1.0F, 0.4F, 1.0F};
  caster.m_Type = Raycaster::Type::Box;
  caster.Cast();
  EXPECT_EQ(Names(caster.m_HitObjects), (std::vector<std::string>{"Ahead"})) << "a thinner box passes beside";
}

TEST(RaycasterTiming, ManualCastsOnTheFirstFrameThenEachTimeTheStepHasAccumulated) {
  TestWorld::Options options;
  // Four frames make exactly 0.5, and both values are exact in binary, so the accumulated time
  // reaches the step without rounding error.
  options.m_FrameDelta = 0.125F;
  PhysicsFixture f(options);
  auto& o = f.Object("Caster", glm::vec3(0.0F));
  o.GetTransform().SetLocalEulerAngles({0.0F, 90.0F, 0.0F});
  auto& caster = o.AddComponent<Raycaster>();
  caster.m_UpdateMethod = Raycaster::UpdateMethod::Manual;
  caster.m_UpdateTimeStep = 0.5F;
  auto& target = f.Circle("Target", {1.0F, 0.0F, 0.0F}, 0.2F).GetObject();

  // The target moves a little further every frame; a cast shows the distance of its frame.
  std::vector<int> castFrames;
  for (int frame = 1; frame <= 12; ++frame) {
    const float x = 1.0F + 0.1F * static_cast<float>(frame);
    // Set before the frame is stepped, so a cast within that frame sees this position.
    target.GetTransform().SetPosition({x, 0.0F, 0.0F});
    f.m_World.StepFrame();
    // Holds on frames without a cast too, because the last hit stays in place until the next one.
    ASSERT_TRUE(caster.m_HitObject);
    // A hit left from an earlier frame is off by at least 0.1, far above the tolerance, so only a
    // cast made in this frame matches.
    if (std::abs(caster.m_HitObject->m_Distance - (x - 0.2F)) < 1e-3F) castFrames.push_back(frame);
  }
  // The first frame, then every fourth: 1, 5, 9. The next would be 13, after the loop ends.
  EXPECT_EQ(castFrames, (std::vector<int>{1, 5, 9}));
}

// Moves the raycaster onto the line of a target in its first update.
class AimAtTarget : public Engine::Component {
 protected:
  void OnUpdate() override { GetTransform().SetPosition({0.0F, 0.0F, 0.0F}); }
};

TEST(RaycasterTiming, EachUpdateMethodCastsAtItsPointOfTheFrame) {
  struct Case {
    Raycaster::UpdateMethod m_Method;
    bool m_HitAfterFirstFrame;
    bool m_HitAfterSecondFrame;
  };
  // EveryFrame casts before the aim moves the caster, so it misses at first and hits a frame
  // later. AfterFrame casts once the updates are done and hits at once. PhysicsStep has no step in
  // the first frame; two frames make 0.033 s, enough for one step of 0.02 s.
  for (const Case& c : {Case{Raycaster::UpdateMethod::EveryFrame, false, true},
                        Case{Raycaster::UpdateMethod::AfterFrame, true, true},
                        Case{Raycaster::UpdateMethod::PhysicsStep, false, true}}) {
    // A fresh world per case keeps accumulated time and earlier hits from carrying over.
    PhysicsFixture f;
    f.Circle("Target", {1.0F, 0.0F, 0.0F}, 0.2F);
    // At y = 5 the ray passes far above the target, so a hit proves that the cast came after the
    // move.
    auto& o = f.Object("Caster", {0.0F, 5.0F, 0.0F});
    o.GetTransform().SetLocalEulerAngles({0.0F, 90.0F, 0.0F});
    auto& caster = o.AddComponent<Raycaster>();
    caster.m_UpdateMethod = c.m_Method;
    o.AddComponent<AimAtTarget>();  // updates after the raycaster's own update
    f.m_World.StepFrame();          // 1/60 s: no physics step yet
    EXPECT_EQ(caster.m_HitObject.has_value(), c.m_HitAfterFirstFrame) << static_cast<int>(c.m_Method);
    f.m_World.StepFrame();
    EXPECT_EQ(caster.m_HitObject.has_value(), c.m_HitAfterSecondFrame) << static_cast<int>(c.m_Method);
  }
}

}  // namespace
