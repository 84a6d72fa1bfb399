/*
 * Boots the whole game into the shape board scene and checks two ways the board grows: a slot
 * opened by a rewarded video and a shape bought with coins. Each test calls BootShapeBoard first,
 * because the accessors follow the level manager's pointers without a check. The first test takes
 * one slot through three simulated ad outcomes, then reads slot states, local data and analytics.
 * The second compares shape counts and coins around a purchase, first with room on the board and
 * then with none.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/shapeboard/locked_and_for_sale_state.h"
#include "engine/ui/image.h"
#include "game/data/incremental_property.h"
#include "game/ui/property_btn_add.h"
#include "tests/ads/ads_fixture.h"
#include "tests/shapeboard/shape_board_fixture.h"

namespace Zarvo::Testing {
namespace {

using Outcome = Engine::SimulatedAdNetwork::Outcome;

// The whole game booted into the shape board level, with its ads.
struct ShapeBoardGame : AdsFixture {
  void BootShapeBoard() {
    const auto remote = tw.DataDir() / "remote-test.json";
    // The temporary stream closes at the end of this statement, so the config is complete on disk
    // before SetUpGame gets its path.
    std::ofstream(remote) << R"({"Parameters": {"m_IsDebug": true}})";
    Game::LaunchOptions options;
    options.m_Scene = Game::ShapeBoardBuilder::kSceneName;
    options.m_RemoteConfig = remote;
    std::string error;
    ASSERT_TRUE(Game::SetUpGame(tw.World(), options, error)) << error;
    // Has to follow SetUpGame, as it edits the loaded state assets, and precede the wait below:
    // with the wait-for-player action off, play starts without a tap.
    JoinEagerPlayer();
    ASSERT_TRUE(tw.StepUntil([] {
      const auto* game = Managers::GameManager::Instance();
      return game && game->m_State == State::Playing;
    }));
    Ads().SetInterAutoShow(false);
    ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsRewardedReady(); }, 600));
  }
  Game::GridController& Board() { return *Managers::LevelManager::Instance()->m_GridController.Get(); }
  Game::BaseSlot& Slot(const std::string& _id) {
    for (const auto& ref : Board().m_InnerSlots)
      if (ref->m_Id == _id) return *ref.Get();
    // An unknown id fails the test, yet a reference must still be returned, so the first slot is
    // handed back; the list must not be empty.
    ADD_FAILURE() << "no slot " << _id;
    return *Board().m_InnerSlots.front().Get();
  }
  Game::LockedAndForSaleState& Tag(const std::string& _id) {
    Engine::SceneObject* look = Slot(_id).m_StateProperties[2].m_ActiveItems.front().Get();
    return *look->FindChild("PriceTag")->GetComponent<Game::LockedAndForSaleState>();
  }
};

TEST_F(ShapeBoardGame, AVideoUnlockOpensTheSlotOnlyWhenWatchedToTheEnd) {
  BootShapeBoard();
  ASSERT_EQ(Slot("Slot_X12").m_State, Game::BaseSlot::State::LockedAndForSale);
  // WatchToEnd comes last because it opens the slot; after it, the other outcomes could no longer
  // show that the slot stays shut.
  for (const Outcome outcome : {Outcome::CloseEarly, Outcome::FailToPlay, Outcome::WatchToEnd}) {
    ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsRewardedReady() && !Ads().m_isAdShowing; }, 600));
    // Queued before the tap, so that the video this tap requests ends the chosen way.
    Net().QueueOutcome(outcome);
    Tag("Slot_X12").BtnFreeUnlock();
    ASSERT_TRUE(tw.StepUntil([&] { return !Ads().m_isAdShowing; }, 60 * 20));
    tw.StepRealSeconds(0.5);
    // Comparing two booleans checks both directions: for CloseEarly false must equal false, for
    // WatchToEnd true must equal true.
    EXPECT_EQ(Slot("Slot_X12").m_State == Game::BaseSlot::State::Unlocked, outcome == Outcome::WatchToEnd);
  }
  EXPECT_EQ(Slot("Slot_X12").GetSlotPropertyLocalData()->m_State, 3);
  // Its cascade: X13 for sale, X23 shown locked.
  EXPECT_EQ(Slot("Slot_X13").m_State, Game::BaseSlot::State::LockedAndForSale);
  EXPECT_EQ(Slot("Slot_X23").m_State, Game::BaseSlot::State::Locked);
  // Each request went out under "UnlockSlot" with the slot's id.
  const auto lines = AnalyticsLines();
  // Three rounds of a tap followed by its result, in loop order, give six names.
  EXPECT_EQ(Names(lines, "analytics_event", "rw_UnlockSlot_"),
            (std::vector<std::string>{"rw_UnlockSlot_tap", "rw_UnlockSlot_skip", "rw_UnlockSlot_tap",
                                      "rw_UnlockSlot_fail", "rw_UnlockSlot_tap", "rw_UnlockSlot_success"}));
  int withId = 0;
  // Parameters are compared whole, so an event with an extra or different parameter is not
  // counted.
  for (const auto& line : LinesOfKind(lines, "event"))
    if (line.value("name", "").starts_with("rw_UnlockSlot_") && line.contains("parameters") &&
        line.at("parameters") == Engine::Json({{"slot_id", "Slot_X12"}}))
      ++withId;
  EXPECT_EQ(withId, 6);
}

TEST_F(ShapeBoardGame, OneAddPurchaseDeliversExactlyOneShapeOnTheShapeBoard) {
  BootShapeBoard();
  Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value = 1000;
  const std::size_t shapes = Board().m_MainShapes.size();
  ASSERT_TRUE(IncrementalIdle::IncrementalManager::Instance()->IncrementValue("Add"));
  tw.StepFrames(2);
  EXPECT_EQ(Board().m_MainShapes.size(), shapes + 1);
  // No gear board map exists here, so the purchase was delivered without one.
  EXPECT_EQ(Game::MapController::Find(), nullptr);

  // With every slot taken the GEAR card refuses, and keeps the coins.
  auto* add = tw.World().FindFirstOfType<UI::PropertyBtn_Add>();
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->CanDeliverGear());
  // The card previews the shape the next purchase brings, in its colour.
  const int next = static_cast<int>(
      IncrementalIdle::IncrementalManager::Instance()->GetProperty("Add")->GetNextValue()->m_Value);
  ASSERT_FALSE(add->m_SkinContainers.empty());
  Engine::SceneObject* preview = add->m_SkinContainers.front()->FindChild("Preview");
  ASSERT_NE(preview, nullptr);
  // Values count from 1 and the lookup is one lower: a next value of 3 reads index 2.
  EXPECT_EQ(preview->FindChild("Disc")->GetComponent<Engine::UI::Image>()->GetColor(),
            Board().GetMainShape(next - 1)->GetData().m_Color);
  while (Game::BaseSlot* free = Board().GetRandomSlot()) Board().CreateMainShape("Shape_1", free);
  // The loop above ends only when GetRandomSlot returns null, so no slot is free now.
  EXPECT_FALSE(add->CanDeliverGear());
  const std::int64_t coins = Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value;
  const std::size_t full = Board().m_MainShapes.size();
  add->IncrementValue(false);
  tw.StepFrames(2);
  EXPECT_EQ(Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value, coins);
  EXPECT_EQ(Board().m_MainShapes.size(), full);
}

}  // namespace
}  // namespace Zarvo::Testing
