/*
 * Exercises the things a runner meets on its path, such as collectibles, gates, obstacles and
 * effectors, and the data that decides which object groups a level gets. Many cases place an
 * object and call OnTriggerEnter by hand, so filters, removal and effects can be checked without
 * running up to it; the related gates are instead reached by running. The last two cases need no
 * runner: they check how group templates are listed from rates and how spawned groups are found
 * under a level container.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "engine/physics/circle_collider.h"
#include "game/runner/collectible.h"
#include "game/runner/color_gate.h"
#include "game/runner/effectors.h"
#include "game/runner/gate.h"
#include "game/runner/numeric_gate.h"
#include "game/runner/runner_generator.h"
#include "game/runner/runner_level_data.h"
#include "game/runner/track_object_builder.h"
#include "tests/runner/runner_fixture.h"

namespace RG = Zarvo::RunnerGenerator;
using Zarvo::Testing::RunnerFixture;

namespace {

class TrackObjects : public ::testing::Test, public RunnerFixture {
 protected:
  // Positions the object first and then builds the component on it; _alongY is the way the runner
  // runs, _x the sideways offset.
  template <class T>
  T& Place(const char* _name, float _alongY, float _x = 0.0F) {
    auto& object = tw.Create(_name);
    object.GetTransform().SetPosition({_x, _alongY, 0.0F});
    return RG::BuildTrackObject<T>(object, {1.0F, 0.5F}, {0.2F, 0.6F, 0.9F, 1.0F});
  }
  // The collider sits on the movement container, the part that steering and jumps move, so its
  // height is the body's and not the path's.
  Engine::Collider& RunnerCollider() {
    return *Runner().m_MovementContainer.Get()->GetComponent<Engine::CircleCollider>();
  }
  // Runs until the runner has passed this far up the path.
  void RunTo(float _y) {
    ASSERT_TRUE(tw.StepUntil([&] { return Runner().GetTransform().GetPosition().y >= _y; }));
  }
};

TEST_F(TrackObjects, OnlyListedLayersAndTagsCount) {
  auto& collectible = Place<RG::Collectible>("Coin", 50.0F);
  int count = 0;
  collectible.m_OnInteracted = [&](RG::Interactable&, Engine::Collider&) { ++count; };
  auto& stranger = tw.Create("Stranger");
  auto& strangerCollider = stranger.AddComponent<Engine::CircleCollider>(0.3F);
  struct Case {
    int m_Layer;
    const char* m_Tag;
    bool m_Counts;
  };
  const int runnerLayer = RunnerCollider().GetObject().GetLayer();
  // The second case differs from the first only in the tag and the third only in the layer, so
  // each must be refused for that one reason. This needs the runner's layer to be other than 0.
  for (const Case& c : {Case{runnerLayer, RG::kRunnerTag, true}, Case{runnerLayer, "Enemy", false},
                        Case{0, RG::kRunnerTag, false}}) {
    stranger.SetLayer(c.m_Layer);
    stranger.SetTag(c.m_Tag);
    count = 0;
    collectible.OnTriggerEnter(strangerCollider);
    EXPECT_EQ(count, c.m_Counts ? 1 : 0) << c.m_Layer << " " << c.m_Tag;
  }
}

TEST_F(TrackObjects, RelatedGatesCountTheRunnerOnceWhenItTouchesBoth) {
  auto& left = Place<RG::Gate>("GateLeft", 30.0F, -0.5F);
  auto& right = Place<RG::Gate>("GateRight", 30.0F, 0.5F);
  // The link is made in both directions because the runner may touch either gate first, and the
  // one touched first has to mark the other.
  left.m_RelatedGates.emplace_back(&right);
  right.m_RelatedGates.emplace_back(&left);
  int counted = 0;
  left.m_OnInteracted = right.m_OnInteracted = [&](RG::Interactable&, Engine::Collider&) { ++counted; };
  Start();
  RunTo(33.0F);
  EXPECT_EQ(counted, 1) << "the runner overlaps both gates; only the first trigger counts";
  EXPECT_TRUE(left.HasInteracted(RunnerCollider().GetObject()));
  EXPECT_TRUE(right.HasInteracted(RunnerCollider().GetObject()));
  left.OnTriggerEnter(RunnerCollider());
  EXPECT_EQ(counted, 1) << "never again";
}

TEST_F(TrackObjects, RemovalSwitchesCollidersOffAndHidesAfterTheDelay) {
  auto& coin = Place<RG::Collectible>("Coin", 100.0F);
  coin.m_DestroyOnInteraction = true;
  coin.m_DestroyDelay = 0.5F;
  coin.OnTriggerEnter(RunnerCollider());
  tw.StepSeconds(0.3);
  EXPECT_TRUE(coin.m_Container.Get()->IsActiveSelf());
  tw.StepSeconds(0.3);
  EXPECT_FALSE(coin.m_Container.Get()->IsActiveSelf());
  EXPECT_FALSE(coin.m_Colliders.front().Get()->IsEnabled());
}

TEST_F(TrackObjects, AnObjectHigherThanItsReachPassesOver) {
  auto& obstacle = Place<RG::Obstacle>("Wall", 100.0F);
  // The height compared is that of the runner's body above the path: 1.0 is over the reach of 0.5
  // and passes, 0.2 is under it and counts.
  obstacle.m_MaxHeight = 0.5F;
  Runner().m_MovementContainer.Get()->GetTransform().SetLocalPosition({0.0F, 1.0F, 0.0F});
  EXPECT_FALSE(obstacle.IsValidInteraction(RunnerCollider()));
  Runner().m_MovementContainer.Get()->GetTransform().SetLocalPosition({0.0F, 0.2F, 0.0F});
  EXPECT_TRUE(obstacle.IsValidInteraction(RunnerCollider()));
}

TEST_F(TrackObjects, EffectorsActOnTheRunnerTheyFind) {
  Start();
  auto& jump = Place<RG::JumpEffector>("Jump", 100.0F);
  jump.m_JumpHeight = 1.5F;
  jump.OnTriggerEnter(RunnerCollider());
  EXPECT_EQ(Runner().m_AnimState, State::Jumping);
  ASSERT_TRUE(tw.StepUntil([&] { return Runner().m_AnimState == State::Flying; }));
  EXPECT_EQ(MovementLocal().y, 1.5F);
  ASSERT_TRUE(tw.StepUntil([&] { return Runner().m_AnimState == State::Running; }));

  auto& fly = Place<RG::FlyEffector>("Fly", 100.0F);
  fly.m_Recover = false;
  fly.m_JumpHeight = 2.5F;
  fly.OnTriggerEnter(RunnerCollider());
  tw.StepSeconds(3.0);
  EXPECT_EQ(MovementLocal().y, 2.5F) << "no recovery: stays up";
}

TEST_F(TrackObjects, AnEffectorTouchedByNoRunnerOnlyPlaysItsPart) {
  auto& speed = Place<RG::SpeedEffector>("Speed", 100.0F);
  speed.m_DestroyOnInteraction = true;
  auto& loose = tw.Create("Loose");
  // The layer and tag match, so the touch passes the filter, yet no runner can be found from this
  // object. The effect is left out while the removal still happens.
  loose.SetLayer(RunnerCollider().GetObject().GetLayer());
  loose.SetTag(RG::kRunnerTag);
  speed.OnTriggerEnter(loose.AddComponent<Engine::CircleCollider>(0.2F));
  tw.StepFrames(2);
  EXPECT_FALSE(speed.m_Container.Get()->IsActiveSelf());
}

TEST_F(TrackObjects, SpeedEffectorOperators) {
  Start();
  // GetSpeed works from the follower's speed and leaves it unchanged, so each row starts from 10:
  // 10 + 4 = 14, 10 / 4 = 2.5.
  Follower().m_Speed = 10.0F;
  auto& effector = Place<RG::SpeedEffector>("Speed", 100.0F);
  using Op = RG::SpeedEffector::Operator;
  struct Case {
    Op m_Operator;
    float m_Value;
    float m_Speed;
  };
  // Among the edge rows, a division by 0 and an infinite product keep the current 10, while an
  // operator outside the enum gives 0.
  for (const Case& c : {Case{Op::Add, 4.0F, 14.0F}, Case{Op::Subtract, 4.0F, 6.0F}, Case{Op::Multiply, 1.5F, 15.0F},
                        Case{Op::Divide, 4.0F, 2.5F}, Case{Op::Divide, 0.0F, 10.0F}, Case{Op::Equality, 7.0F, 7.0F},
                        Case{static_cast<Op>(9), 7.0F, 0.0F},
                        Case{Op::Multiply, std::numeric_limits<float>::infinity(), 10.0F}}) {
    effector.m_Operator = c.m_Operator;
    effector.m_Speed = c.m_Value;
    EXPECT_EQ(effector.GetSpeed(Runner()), c.m_Speed) << static_cast<int>(c.m_Operator) << " " << c.m_Value;
  }
}

TEST_F(TrackObjects, ASpeedEffectorChangesTheSpeedForItsDurationUnlessContinuous) {
  Start();
  Speed().m_AccelerationSpeed = 0.0F;
  auto& effector = Place<RG::SpeedEffector>("Speed", 100.0F);
  effector.m_Operator = RG::SpeedEffector::Operator::Equality;
  effector.m_Speed = 12.0F;
  effector.m_EffectDuration = 0.5F;
  effector.OnTriggerEnter(RunnerCollider());
  EXPECT_EQ(FollowerSpeed(), 12.0F);
  tw.StepSeconds(0.6);
  EXPECT_EQ(FollowerSpeed(), Movement().m_MoveSpeed);
  // The same effector acts on the same runner again, and the 0.5 s duration no longer ends the
  // effect: after 1 s the speed is still 12.
  effector.m_Continuous = true;
  effector.OnTriggerEnter(RunnerCollider());
  tw.StepSeconds(1.0);
  EXPECT_EQ(FollowerSpeed(), 12.0F);
}

TEST_F(TrackObjects, NumericGateTexts) {
  auto& gate = Place<RG::NumericGate>("Numeric", 100.0F);
  auto& typeText = gate.GetObject().CreateChild("Type").AddComponent<Engine::WorldText>();
  auto& numberText = gate.GetObject().CreateChild("Number").AddComponent<Engine::WorldText>();
  gate.m_TypeText = Engine::Ref<Engine::WorldText>(&typeText);
  gate.m_NumericText = Engine::Ref<Engine::WorldText>(&numberText);
  gate.m_GateType = "Speed";
  using Op = RG::NumericGate::Operation;
  // The sign comes from the operation and the value is written without trailing zeros, so 2.0
  // reads x2 and 12.5 reads +12.5. An operation outside the enum falls back to plus.
  for (auto [op, value, text] : {std::tuple{Op::Multiply, 2.0F, "x2"}, std::tuple{Op::Add, 12.5F, "+12.5"},
                                 std::tuple{Op::Subtract, 3.0F, "-3"}, std::tuple{Op::Divide, 0.1F, "%0.1"},
                                 std::tuple{static_cast<Op>(7), 1.0F, "+1"}}) {
    gate.m_Operation = op;
    gate.m_Value = value;
    gate.OnValidate();
    EXPECT_EQ(numberText.GetText(), text);
  }
  EXPECT_EQ(typeText.GetText(), "Speed");
}

TEST_F(TrackObjects, AColorGateRecoloursTheRunner) {
  auto& gate = Place<RG::ColorGate>("Color", 100.0F);
  auto* plate = gate.GetObject().FindChild("Container")->FindChild("Plate")->GetComponent<Engine::RoundedRect>();
  gate.m_Renderer = Engine::Ref<Engine::Drawable>(plate);
  gate.m_GateColor = {1.0F, 0.0F, 0.0F, 1.0F};
  gate.m_RunnerColor = {0.0F, 1.0F, 0.0F, 1.0F};
  gate.OnValidate();
  EXPECT_EQ(plate->m_Color, gate.m_GateColor);
  // The plate wears m_GateColor, while the runner that touches the gate gets m_RunnerColor; two
  // different colours keep the checks from mixing them up.
  gate.OnTriggerEnter(RunnerCollider());
  EXPECT_EQ(Runner().m_Renderers.front().Get()->m_Color, gate.m_RunnerColor);
  EXPECT_FALSE(RG::ChangeMaterial(plate, gate.m_RunnerColor, 1)) << "a drawable has one material";
  EXPECT_FALSE(RG::ChangeMaterial(nullptr, gate.m_RunnerColor));
}

TEST_F(TrackObjects, GroupsSnapOntoThePathInItsFrameWithoutDriftAndKeepRecordedOffsets) {
  auto& groupObject = tw.Create("Group");
  // The group stands 3 to the side of the path. A has local x 1, so it is at world x 4 before the
  // snap and at x 1 after it, while its y of 40 is kept; B goes from x 2 to -1 at y 50.
  groupObject.GetTransform().SetPosition({3.0F, 40.0F, 0.0F});
  auto& group = groupObject.AddComponent<RG::RunnerObjectGroup>();
  auto& a = groupObject.CreateChild("A");
  a.GetTransform().SetLocalPosition({1.0F, 0.0F, 5.0F});
  a.AddComponent<RG::NearestPointDetector>();
  auto& b = groupObject.CreateChild("B");
  b.GetTransform().SetLocalPosition({-1.0F, 10.0F, 0.0F});
  b.AddComponent<RG::NearestPointDetector>();
  group.SyncObjectsToVolume(*m_Path, 0.0F);
  ASSERT_EQ(group.m_Objects.size(), 2U);
  const glm::vec3 first = a.GetTransform().GetPosition();
  EXPECT_NEAR(first.x, 1.0F, 1e-3F) << "sideways from the path, not from where the group stood";
  EXPECT_NEAR(first.y, 40.0F, 1e-3F);
  EXPECT_NEAR(b.GetTransform().GetPosition().y, 50.0F, 1e-3F);
  EXPECT_NEAR(b.GetTransform().GetPosition().x, -1.0F, 1e-3F);
  // Offsets are recorded at the first snap and reused while the number of objects stays the same,
  // so the second snap works from the same numbers.
  group.SyncObjectsToVolume(*m_Path, 0.0F);
  EXPECT_NEAR(glm::distance(a.GetTransform().GetPosition(), first), 0.0F, 1e-4F) << "a second snap does not drift";
  EXPECT_EQ(a.GetComponent<RG::NearestPointDetector>()->m_OffsetPos, glm::vec3(1.0F, 0.0F, 5.0F))
      << "same count: the recorded offsets stay";
}

TEST(RunnerDifficulty, RandomListsRepeatByRateAndAreShuffledOrderedIsACopy) {
  RG::RunnerDifficultyData data;
  // These templates build nothing: the lists are compared by shared pointer, so only identity and
  // order count.
  auto make = [](int _n, const char* _prefix) {
    std::vector<RG::GroupTemplate> list;
    for (int i = 0; i < _n; ++i)
      list.push_back(std::make_shared<Engine::Template>(_prefix + std::to_string(i), [](Engine::SceneObject&) {}));
    return list;
  };
  data.m_EasyGroups = make(3, "Easy");
  data.m_MediumGroups = make(2, "Medium");
  data.m_HardGroups = make(4, "Hard");
  // Each list goes in as often as its rate says: 3 * 2 easy, 2 * 1 medium and 4 * 0 hard make 8
  // entries.
  data.m_EasyGroupRate = 2;
  data.m_MediumGroupRate = 1;
  data.m_HardGroupRate = 0;
  // GetGroupList draws from the shared random source, so it is seeded right before the call and
  // again before the repeat.
  Engine::Random::Seed(7);
  const auto list = data.GetGroupList();
  ASSERT_EQ(list.size(), 8U);
  EXPECT_EQ(std::count(list.begin(), list.end(), data.m_EasyGroups[0]), 2);
  EXPECT_EQ(std::count(list.begin(), list.end(), data.m_MediumGroups[1]), 1);
  EXPECT_EQ(std::count(list.begin(), list.end(), data.m_HardGroups[0]), 0);
  Engine::Random::Seed(7);
  EXPECT_EQ(data.GetGroupList(), list) << "the same seed, the same order";
  std::vector<RG::GroupTemplate> unshuffled = data.m_EasyGroups;
  unshuffled.insert(unshuffled.end(), data.m_EasyGroups.begin(), data.m_EasyGroups.end());
  unshuffled.insert(unshuffled.end(), data.m_MediumGroups.begin(), data.m_MediumGroups.end());
  bool shuffled = false;
  // A single shuffle could happen to leave the order as it was, so up to five seeds are tried and
  // one changed order is enough.
  for (std::uint64_t seed = 1; seed < 6 && !shuffled; ++seed) {
    Engine::Random::Seed(seed);
    shuffled = data.GetGroupList() != unshuffled;
  }
  EXPECT_TRUE(shuffled);
  data.m_EasyGroupRate = -2;
  EXPECT_EQ(data.GetGroupList().size(), 2U) << "a negative rate adds nothing";

  // In this order the rates play no part: the medium rate is still 1, yet just the two ordered
  // groups come back.
  data.m_PlacementOrder = RG::RunnerDifficultyData::PlacementOrder::Ordered;
  data.m_OrderedGroup = make(2, "Ordered");
  auto ordered = data.GetGroupList();
  EXPECT_EQ(ordered, data.m_OrderedGroup);
  ordered.clear();
  EXPECT_EQ(data.m_OrderedGroup.size(), 2U) << "the asset's list is not handed out";
}

TEST(RunnerGeneratorGroups, AreTheGroupsUnderTheLevelContainerInHierarchyOrder) {
  Zarvo::Testing::TestWorld tw;
  auto& generator = tw.Create("Generator").AddComponent<RG::RunnerGenerator>();
  auto& level = tw.Create("Level");
  generator.m_LevelContainer = Engine::Ref<Engine::SceneObject>(&level);
  auto& first = level.CreateChild("G1").AddComponent<RG::RunnerObjectGroup>();
  auto& hidden = level.CreateChild("G2");
  auto& second = hidden.AddComponent<RG::RunnerObjectGroup>();
  // An inactive group is still found; the one on Elsewhere is not, as it lies outside the
  // container.
  hidden.SetActive(false);
  tw.Create("Elsewhere").AddComponent<RG::RunnerObjectGroup>();
  EXPECT_EQ(generator.GetSpawnedGroups(), (std::vector<RG::RunnerObjectGroup*>{&first, &second}));
}

}  // namespace
