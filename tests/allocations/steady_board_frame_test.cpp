#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/render/renderer.h"
#include "game/data/player_data.h"
#include "game/economy/boost_add_shape.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_launcher.h"
#include "tests/support/counting_new.h"
#include "tests/support/eager_player.h"
#include "tests/support/full_board.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::TestWorld;

// A full board turning steadily: gears turn, cast their rays, pay at every completed turn (with its
// feedback and its analytics line) and the starter keeps the head gear going. Such a frame asks the
// heap for nothing; the first seconds after filling the board (new gears, first plays, buffers
// finding their size), the periodic save and the gear offer's renewal may.
TEST(SteadyBoardFrame, AsksTheHeapForNothing) {
#if !ZARVO_COUNTING_NEW
  GTEST_SKIP() << "allocations are the address sanitizer's own here";
#endif
  TestWorld::Options options;
  options.m_SceneName.clear();
  TestWorld tw{options};
  Engine::AudioService::InstallSilent(tw.World());
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), {}, error)) << error;
  Zarvo::Testing::JoinEagerPlayer();
  Engine::Renderer::Of(tw.World()).SetEnabled(false);  // as headless: nothing is drawn
  ASSERT_TRUE(tw.StepUntil([] {
    const auto* game = Zarvo::Managers::GameManager::Instance();
    return game != nullptr && game->m_State == Zarvo::Managers::GameManager::State::Playing;
  }));
  Zarvo::Game::Grid* grid = Zarvo::Testing::FillActiveBoard();
  ASSERT_NE(grid, nullptr);
  tw.StepSeconds(60.0);
  // The gear offer renews itself every so often and builds its picture anew: the window measured
  // starts just after it did.
  const auto* offer = tw.World().FindFirstOfType<Zarvo::UI::Boost_AddShape>();
  ASSERT_NE(offer, nullptr);
  float timer = offer->m_BoostTimer;
  ASSERT_TRUE(tw.StepUntil([&] {
    const bool renewed = offer->m_BoostTimer < timer;
    timer = offer->m_BoostTimer;
    return renewed;
  }));
  tw.StepSeconds(1.0);

  const std::int64_t coinsBefore = Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value;
  int quietFrames = 0;
  int turningFrames = 0;
  std::string allocating;
  for (int frame = 0; frame < 300; ++frame) {
    const std::size_t linesBefore = tw.Log().Lines().size();
    const std::uint64_t before = Zarvo::Testing::AllocationCount();
    tw.StepFrame();
    const std::uint64_t allocations = Zarvo::Testing::AllocationCount() - before;
    int turning = 0;
    for (const auto& gear : grid->m_Gears) turning += gear->m_isRotating ? 1 : 0;
    turningFrames += turning >= 30 ? 1 : 0;
    // A frame that logs (the periodic save says it saved) has more to do than a steady one.
    if (tw.Log().Lines().size() != linesBefore) continue;
    ++quietFrames;
    if (allocations > 0 && allocating.size() < 200)
      allocating += " frame " + std::to_string(frame) + ": " + std::to_string(allocations) + ";";
  }
  EXPECT_EQ(allocating, "");
  EXPECT_GE(quietFrames, 290);
  EXPECT_EQ(turningFrames, 300) << "the board kept turning";
  EXPECT_GT(Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value, coinsBefore) << "and paying";
}

}  // namespace
