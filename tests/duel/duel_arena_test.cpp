/*
 * Builds the duel arena and checks what a match rests on: which layers touch, the tags bullets are
 * aimed at, the closed tracks, the name plates and the pace label. The fixture registers the
 * game's asset types before a test body runs, and each test then has DuelArenaBuilder fill a new
 * object, from the level content or from a layout made in code, and reads the DuelController and
 * its two sides. The bullet and pace label tests also step frames; the others look at the arena as
 * it was built.
 */
#include <gtest/gtest.h>

#include "engine/core/asset.h"
#include "engine/physics/physics_world.h"
#include "game/duel/bullet.h"
#include "game/duel/duel_controller.h"
#include "game/duel/duel_pace_label.h"
#include "game/duel/duel_player_ai.h"
#include "game/duel/duel_player_you.h"
#include "game/scenes/duel_arena_builder.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/test_world.h"

namespace Game = Zarvo::Game;
using Zarvo::Testing::TestWorld;

namespace {

struct DuelArena : ::testing::Test {
  TestWorld tw;
  void SetUp() override { Game::RegisterGameAssetTypes(); }
  Engine::PhysicsLayers& Layers() { return Engine::PhysicsWorld::Of(tw.World()).GetLayers(); }
  // Asks the mask of _a alone whether it holds _b, so the answer is for one direction; a caller
  // that wants a mutual rule has to ask twice.
  bool Collide(const char* _a, const char* _b) {
    return Layers().GetCollisionMask(Layers().NameToLayer(_a)).Contains(Layers().NameToLayer(_b));
  }
};

}  // namespace

TEST_F(DuelArena, TheContentsBulletsHitOnlyTheOtherSidesShapesAndTheWalls) {
  Game::DuelController* duel = Game::DuelArenaBuilder::BuildLevelDuel(tw.Create("DuelController"));
  ASSERT_NE(duel, nullptr);
  struct Case {
    const char* m_A;
    const char* m_B;
    bool m_Collide;
  };
  // Bullets pass through their own side's shapes, through other bullets and through the Default
  // layer. Shapes ignore both each other and the walls.
  for (const Case c : {Case{"DuelBulletYou", "DuelShapeAI", true}, Case{"DuelBulletAI", "DuelShapeYou", true},
                       Case{"DuelBulletYou", "DuelWall", true}, Case{"DuelBulletAI", "DuelWall", true},
                       Case{"DuelBulletYou", "DuelShapeYou", false}, Case{"DuelBulletAI", "DuelShapeAI", false},
                       Case{"DuelBulletYou", "DuelBulletAI", false}, Case{"DuelBulletYou", "DuelBulletYou", false},
                       Case{"DuelShapeYou", "DuelShapeAI", false}, Case{"DuelShapeYou", "DuelWall", false},
                       Case{"DuelBulletYou", "Default", false}}) {
    SCOPED_TRACE(std::string(c.m_A) + " and " + c.m_B);
    EXPECT_EQ(Collide(c.m_A, c.m_B), c.m_Collide);
    // Masks are read per layer, so a pair set on one side only would pass the check above and fail
    // here.
    EXPECT_EQ(Collide(c.m_B, c.m_A), c.m_Collide);
  }
  // Each side's bullets are aimed at the tag the other side gives its shapes.
  EXPECT_NE(duel->m_DuelPlayer_You->m_ShapeTag, duel->m_DuelPlayer_AI->m_ShapeTag);
  // Spawns a real bullet from the side's template and reads the tag on the copy, which is what a
  // fired bullet would carry.
  auto target = [&](const Game::BaseDuelPlayer& _side) {
    Engine::SceneObject& bullet = _side.m_RefBullet->Instantiate(tw.World());
    return bullet.GetComponent<Game::Bullet>()->m_InteractionTag;
  };
  EXPECT_EQ(target(*duel->m_DuelPlayer_You.Get()), duel->m_DuelPlayer_AI->m_ShapeTag);
  EXPECT_EQ(target(*duel->m_DuelPlayer_AI.Get()), duel->m_DuelPlayer_You->m_ShapeTag);
  // These two values come from the level content: adding an opponent or changing the first one
  // means changing them here.
  EXPECT_EQ(duel->m_DuelAIDatas.size(), 8U);
  EXPECT_EQ(duel->m_DuelAIDatas.front()->m_Name, "Rusty");
  const Game::BaseDuelPlayer* sides[] = {duel->m_DuelPlayer_You.Get(), duel->m_DuelPlayer_AI.Get()};
  for (const Game::BaseDuelPlayer* side : sides) {
    // Stops the test before the checks below dereference a missing track. A track has to be a
    // closed loop with a single trigger on it.
    ASSERT_NE(side->m_Computer.Get(), nullptr);
    EXPECT_TRUE(side->m_Computer->IsClosed());
    EXPECT_GT(side->m_Computer->GetLength(), 10.0F);
    EXPECT_EQ(side->m_Computer->GetTriggers().size(), 1U);
  }
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), 0);
}

TEST_F(DuelArena, WithoutAnArenaTheLevelHasNoDuelAndSaysSo) {
  TestWorld::Options options;
  options.m_ContentDir = std::filesystem::path(ZARVO_TEST_FIXTURES_DIR) / "empty";
  TestWorld empty(options);
  // SetUp registered the types before this second world existed, so they are registered again
  // before the build.
  Game::RegisterGameAssetTypes();
  EXPECT_EQ(Game::DuelArenaBuilder::BuildLevelDuel(empty.Create("DuelController")), nullptr);
  EXPECT_TRUE(empty.Log().Contains(Engine::Log::Level::Error, "No duel arena in content/levels/duel"));
}

TEST_F(DuelArena, AnArenaWithoutOpponentsPlaysEvenAndATrackOfTwoPointsIsReported) {
  Game::DuelArenaLayout::Data layout;
  // Four corners of a square with sides of 2, shared by both sides; the layout names no opponents.
  layout.m_You.m_TrackPoints = {{-1.0F, -1.0F}, {1.0F, -1.0F}, {1.0F, 1.0F}, {-1.0F, 1.0F}};
  layout.m_AI.m_TrackPoints = layout.m_You.m_TrackPoints;
  Game::DuelController& duel = Game::DuelArenaBuilder::Build(tw.Create("DuelController"), layout);
  EXPECT_TRUE(duel.m_DuelAIDatas.empty());
  // With no opponents the index is -1 rather than 0, and a null opponent gets 100 percent, an even
  // match.
  EXPECT_EQ(duel.CurrentOpponentIndex(), -1);
  EXPECT_EQ(duel.OpponentPercent(nullptr), 100);
  Game::DuelArenaLayout::Data bad = layout;
  // Build returns a reference, so a track cut to two points shows up in the log and not as a null
  // result.
  bad.m_You.m_TrackPoints.resize(2);
  Game::DuelArenaBuilder::Build(tw.Create("BadDuel"), bad);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "needs at least three points"));
}

TEST_F(DuelArena, AMissedBulletGoesBeforeItReachesEitherNamePlate) {
  Game::DuelController* duel = Game::DuelArenaBuilder::BuildLevelDuel(tw.Create("DuelController"));
  ASSERT_NE(duel, nullptr);
  auto plateY = [](const Game::BaseDuelPlayer& _side) {
    return _side.GetObject().FindChild("NamePlate")->GetTransform().GetPosition().y;
  };
  struct Case {
    const Game::BaseDuelPlayer* m_Side;
    float m_Heading;  // up or down the arena
  };
  for (const Case c : {Case{duel->m_DuelPlayer_You.Get(), 1.0F}, Case{duel->m_DuelPlayer_AI.Get(), -1.0F}}) {
    SCOPED_TRACE(c.m_Heading);
    Engine::SceneObject& bullet = c.m_Side->m_RefBullet->Instantiate(tw.World());
    // Through the middle of the arena, where no track is, towards the other side's plate.
    bullet.GetTransform().SetPosition({0.0F, 0.0F, 0.0F});
    bullet.GetComponent<Engine::RigidBody>()->SetVelocity({0.0F, 10.0F * c.m_Heading});
    const Engine::Ref<Engine::SceneObject> shot(&bullet);
    const Game::BaseDuelPlayer* you = duel->m_DuelPlayer_You.Get();
    const Game::BaseDuelPlayer* ai = duel->m_DuelPlayer_AI.Get();
    const Game::BaseDuelPlayer& other = c.m_Side == you ? *ai : *you;
    // The plate's edge facing the middle, 0.475 from its position. A plate at y 5 met with heading
    // 1 gives 4.525; one at -5 with heading -1 gives -4.525, which the heading turns into 4.525 in
    // the last check.
    const float plateEdge = plateY(other) - c.m_Heading * 0.475F;
    float furthest = 0.0F;
    // The Ref reads null once the bullet is destroyed, which ends the loop early. The position is
    // taken before the step, so the last one recorded is from the start of the frame in which the
    // bullet went.
    for (int frame = 0; frame < 120 && shot.Get() != nullptr; ++frame) {
      furthest = std::max(furthest, c.m_Heading * shot->GetTransform().GetPosition().y);
      tw.StepFrame();
    }
    EXPECT_EQ(shot.Get(), nullptr) << "gone well within its lifetime";
    EXPECT_LT(furthest, c.m_Heading * plateEdge) << "never over the plate";
  }
}

TEST_F(DuelArena, ATapShowsOnThePlayersPaceLabel) {
  Game::DuelController* duel = Game::DuelArenaBuilder::BuildLevelDuel(tw.Create("DuelController"));
  ASSERT_NE(duel, nullptr);
  auto* label = duel->m_DuelPlayer_You->GetObject().GetComponentInChildren<Game::DuelPaceLabel>();
  ASSERT_NE(label, nullptr);
  // The opponent's side must have no such label.
  EXPECT_EQ(duel->m_DuelPlayer_AI->GetObject().GetComponentInChildren<Game::DuelPaceLabel>(), nullptr);
  Game::BaseDuelPlayer& you = *duel->m_DuelPlayer_You.Get();
  // The label shows current speed over base speed, so equal values read x1.0 and give the resting
  // colour to compare with later.
  you.m_CurrentSpeed = you.m_BaseSpeed;
  tw.StepFrame();
  const Engine::WorldText& text = *label->m_Text.Get();
  EXPECT_EQ(text.GetText(), "x1.0 PACE");
  const glm::vec4 rest = text.m_Color;
  you.m_CurrentSpeed = 1.8F * you.m_BaseSpeed;  // as a tap's speed-up makes it
  you.m_CurrentSpeedDuration = 0.5F;
  tw.StepFrame();
  EXPECT_EQ(text.GetText(), "x1.8 PACE");
  EXPECT_NE(text.m_Color, rest) << "lit while the speed-up runs";
  EXPECT_GT(text.GetTransform().GetLocalScale().x, 1.1F) << "the tap swells the label";
  you.m_CurrentSpeedDuration = 0.0F;
  you.m_CurrentSpeed = you.m_BaseSpeed;
  // Half a second lets the swell die down. The colour must be back exactly, the scale only to
  // within 0.02.
  tw.StepSeconds(0.5);
  EXPECT_EQ(text.m_Color, rest);
  EXPECT_NEAR(text.GetTransform().GetLocalScale().x, 1.0F, 0.02F);
}
