/*
 * Runs the real game through BoostsFixture and checks what the income, free gear, merge gift,
 * speed and auto click boosts do to it. A test calls Play(), starts a boost through its button,
 * OnClickAction() or BoostActive(), steps the world's clock and then reads gears, inventory, saved
 * data, ads requests or analytics. The order matters: a state read before the next step may still
 * be the one from before the action. The merge gift tests share the MergeGift helpers, and one of
 * them carries a save file into a second world to play the next start.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/render/post_process_volume.h"
#include "game/economy/boost_add_shape.h"
#include "game/economy/boost_auto_click.h"
#include "game/economy/boost_income.h"
#include "game/economy/boost_merge.h"
#include "game/economy/boost_speed.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/gear_template.h"
#include "tests/support/empty_board.h"
#include "tests/boosts/boosts_fixture.h"

namespace {

using Zarvo::Game::Gear;
using Zarvo::Testing::BoostsFixture;
using Zarvo::UI::BaseBoost;
using Zarvo::UI::Boost_AddShape;
using Zarvo::UI::Boost_AutoClick;
using Zarvo::UI::Boost_Income;
using Zarvo::UI::Boost_Merge;
using Zarvo::UI::Boost_Speed;

// A level-4 gear earns 16, so the boost has to show 16 x 3 = 48. The second half makes a level-4
// gear out of two Gear_3 while the boost is still running, which fails if the factor is applied
// just once to the gears present at the start.
TEST_F(BoostsFixture, TheIncomeBoostTriplesWhatEveryGearPaysAlsoAGearMergedWhileItRuns) {
  Play();
  Zarvo::Testing::ClearActiveBoard();  // the new game's start gear leaves the head slot to this one
  tw.StepFrame();
  Gear* gear = Place("Gear_4", Slot(1, 1));
  ASSERT_NE(gear, nullptr);
  tw.StepSeconds(1.0);
  ASSERT_FLOAT_EQ(gear->GetProperty().m_Income, 16.0F);
  Boost<Boost_Income>().OnClickAction();
  tw.StepSeconds(5.0);
  EXPECT_FLOAT_EQ(gear->GetProperty().m_Income, 48.0F);
  // A set, because the number of turns paid in five seconds does not matter: repeated payments of
  // 48 collapse into one entry, and a payment of 16 from before the boost does no harm.
  std::set<std::int64_t> paid;
  for (std::int64_t amount : Transactions("coin", "Gear")) paid.insert(amount);
  EXPECT_EQ(paid.count(48), 1U) << "revolutions paid 48";

  // Two level-3 gears merged on the head slot while the boost runs.
  Gear* merged = MergeOnHead("Gear_3");
  tw.StepSeconds(1.0);
  ASSERT_NE(merged, nullptr);
  ASSERT_EQ(merged->m_Level, 4);
  EXPECT_FLOAT_EQ(merged->GetProperty().m_Income, 48.0F) << "a gear made during the boost earns with it";

  // Six seconds of the boost have gone by already, so 30 more take the clock past its end.
  tw.StepRealSeconds(30.0);
  EXPECT_FLOAT_EQ(merged->GetProperty().m_Income, 16.0F) << "and back to its own income after it";
}

TEST_F(BoostsFixture, TheFreeGearIsDrawnBelowTheBestGearOnTheBoard) {
  struct Case {
    int m_Highest;
    int m_Range;
    int m_Count;
    int m_Bound;
  };
  // The bound is highest plus range, held between 0 and count - 1: 7 - 2 gives 5, 0 - 2 is raised
  // to 0, and 40 - 2 = 38 is cut to 19 for a pack of 20. An empty pack gives 0, not -1.
  const Case cases[] = {{7, -2, 20, 5},   {2, -2, 20, 0}, {0, -2, 20, 0}, {3, -2, 20, 1},
                        {40, -2, 20, 19}, {5, 0, 20, 5},  {5, -2, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Boost_AddShape::PickBound(c.m_Highest, c.m_Range, c.m_Count), c.m_Bound)
        << c.m_Highest << " " << c.m_Range << " " << c.m_Count;

  Play();
  Zarvo::Data::RemoteVariables::Instance()->m_Parameters.m_BoostAddShapeMaxRange = -2;  // whatever the content ships
  auto& add = Boost<Boost_AddShape>();
  ASSERT_NE(add.m_CurrentShape.Get(), nullptr) << "an empty board offers a gear";
  EXPECT_EQ(add.m_CurrentShape->GetLevel(), 1);
  Place("Gear_7", Slot(1, 1));
  std::set<int> levels;
  // The bound for level 7 is 7 - 2 = 5 and is itself excluded, so indices 0 to 4 give levels 1 to
  // 5. The draw is random; 300 rolls make it practically certain that all five turn up, and one
  // level too many would show as well.
  for (int i = 0; i < 300; ++i) {
    add.Customize();
    levels.insert(add.m_CurrentShape->GetLevel());
  }
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5})) << "pack indices 0 to 4 with the best gear at level 7";
}

TEST_F(BoostsFixture, TheFreeGearGoesIntoTheFirstFreeInventorySlotAndWaitsWhileTheInventoryIsFull) {
  Play();
  auto& add = Boost<Boost_AddShape>();
  tw.StepRealSeconds(10.0);
  EXPECT_EQ(add.m_TimerText->GetText(), "35") << "seconds until the next gear";
  EXPECT_NEAR(add.m_Slider->GetValue(), 35.0F, 0.1F);
  // Copied as a string before the press, since taking the gear replaces m_CurrentShape with a new
  // offer.
  const std::string offered = add.m_CurrentShape->GetId();
  // Slot 0 is taken so that the free gear has to skip it and land in slot 1.
  Place("Gear_1", &Inventory(0));
  ASSERT_TRUE(Press("AddGearBoostBtn"));
  tw.StepFrame();
  EXPECT_EQ(InventoryIds()[1], offered);
  EXPECT_NEAR(add.m_BoostTimer, 0.0F, 0.05F) << "a new offer";
  EXPECT_EQ(m_Ads->m_Requests.back().m_Placement, "Boost_AddShape");
  EXPECT_TRUE(Analytics("event", "Boost_AddShape_active").empty()) << "the free gear has no activation of its own";

  FillInventory("Gear_1");
  tw.StepFrame();
  EXPECT_FALSE(add.m_Button->IsInteractable());
  EXPECT_FALSE(add.m_States[0]->IsActiveSelf());
  EXPECT_TRUE(add.m_States[1]->IsActiveSelf());
  // Moves the timer away from zero; otherwise a wrong re-roll in BoostActive() would set it to the
  // value it already had and go unseen.
  tw.StepRealSeconds(2.0);
  const std::vector<std::string> full = InventoryIds();
  const Zarvo::Game::GearTemplate* kept = add.m_CurrentShape.Get();
  const float timer = add.m_BoostTimer;
  add.BoostActive();  // a video that ended with the inventory full
  EXPECT_EQ(InventoryIds(), full);
  EXPECT_EQ(add.m_CurrentShape.Get(), kept) << "the offer stays";
  EXPECT_EQ(add.m_BoostTimer, timer) << "not re-rolled";

  // The timer runs on while the inventory is full: 2 + 46 = 48 seconds since the last offer is 3
  // past the 45, which leaves 42 on the new one.
  tw.StepRealSeconds(46.0);
  EXPECT_EQ(add.m_TimerText->GetText(), "42") << "re-rolled after 45 s";
}

// Helpers for the gift that follows a merge. PopUpOpen() just reads the state, but GiftOffered()
// steps the game until the popup opens or its limit of 120 is reached, so time has passed when it
// returns.
struct MergeGift : BoostsFixture {
  void MergeOnBoard(const std::string& _gearId) { MergeOnHead(_gearId); }
  Boost_Merge& Gift() { return Boost<Boost_Merge>(); }
  bool PopUpOpen() { return Gift().m_BoostPopUp->m_isActive; }
  // The gift's popup opens once the merge's pop has played.
  bool GiftOffered() { return tw.StepUntil([&] { return PopUpOpen(); }, 120); }
};

// Two Gear_3 make a level-4 gear and bring no gift; two Gear_4 make level 5 and bring a Gear_4,
// one level below the result. The popup must first wait kAfterMergeSeconds, and declining moves
// the gift to the button and into the saved data.
TEST_F(MergeGift, ALevelFiveMergeOffersTheLevelBelowOnceAndADeclineKeepsItOnTheButton) {
  Play();
  MergeOnBoard("Gear_3");
  EXPECT_FALSE(PopUpOpen()) << "a level-4 merge offers nothing";
  MergeOnBoard("Gear_4");
  EXPECT_FALSE(PopUpOpen()) << "not over the merge's pop";
  tw.StepRealSeconds(Boost_Merge::kAfterMergeSeconds - 0.1);
  EXPECT_FALSE(PopUpOpen());
  EXPECT_FALSE(Visible("MergeBoostBtn")) << "nor is the button";
  ASSERT_TRUE(GiftOffered());
  tw.StepFrame();
  ASSERT_NE(Gift().m_CurrentGiftGear.Get(), nullptr);
  EXPECT_EQ(Gift().m_CurrentGiftGear->GetId(), "Gear_4");
  EXPECT_EQ(Gift().m_BoostPopUp->m_SkinContainer->GetChildCount(), 1U) << "the gift's preview";
  EXPECT_FALSE(Visible("MergeBoostBtn")) << "the button waits behind its popup";
  tw.StepRealSeconds(2.1);
  ASSERT_TRUE(Press("MergeBoostNoBtn"));
  tw.StepFrame();
  EXPECT_TRUE(Visible("MergeBoostBtn")) << "the declined gift stays on the button";
  EXPECT_EQ(Data().m_Data.m_BoostMergeData.m_LastGearId, "Gear_4");
  const auto declined = Analytics("event", "last_gear");
  ASSERT_EQ(declined.size(), 1U);
  // The event names the gear the merge made, Gear_5, and not the Gear_4 that was offered as the
  // gift.
  EXPECT_EQ(declined[0]["parameters"].value("id", ""), "Gear_5");
  EXPECT_EQ(declined[0]["parameters"].value("level", 0), 5);

  MergeOnBoard("Gear_4");
  tw.StepRealSeconds(Boost_Merge::kAfterMergeSeconds + 4.0);
  EXPECT_FALSE(PopUpOpen()) << "each gear is offered by popup once";
  EXPECT_TRUE(m_Ads->m_Requests.empty());
}

TEST_F(MergeGift, TheGiftNeedsAFreeInventorySlotAndNeverTakesAGearsPlace) {
  Play();
  MergeOnBoard("Gear_4");
  ASSERT_TRUE(GiftOffered());
  // Filled after the popup has opened, so the lack of room is met at the moment of the answer and
  // not when the offer is made.
  FillInventory("Gear_2");
  const std::vector<std::string> full = InventoryIds();
  const std::size_t gears = Grid().m_Gears.size();
  ASSERT_TRUE(Press("MergeBoostYesBtn"));
  tw.StepFrames(2);
  EXPECT_TRUE(m_Ads->m_Requests.empty()) << "no video while it could not be given";
  EXPECT_TRUE(Visible("MergeBoostBtn")) << "it waits on the button";
  EXPECT_FALSE(Press("MergeBoostBtn")) << "which cannot be pressed while the inventory is full";
  // Called directly because the button is locked; the gift has to survive a reward that finds no
  // room.
  Gift().BoostActive();  // a video that ended with the inventory full
  tw.StepSeconds(0.5);
  EXPECT_EQ(InventoryIds(), full) << "no gear lost";
  EXPECT_EQ(Grid().m_Gears.size(), gears);
  ASSERT_NE(Gift().m_CurrentGiftGear.Get(), nullptr) << "the gift still waits";

  // Slot 1 becomes the one free place, which is why the gift is looked for at index 1 below.
  Remove(Inventory(1).m_PlacedGear.Get());
  tw.StepFrame();
  ASSERT_TRUE(Press("MergeBoostBtn"));
  tw.StepFrame();
  EXPECT_EQ(InventoryIds()[1], "Gear_4") << "given into the free slot";
  EXPECT_EQ(Data().m_Data.m_BoostMergeData.m_LastGearId, "");
  EXPECT_EQ(Gift().m_CurrentGiftGear.Get(), nullptr);
  EXPECT_FALSE(Visible("MergeBoostBtn"));
  // A single event, although BoostActive() ran twice: the run that found no room must not be
  // logged as an activation.
  EXPECT_EQ(Analytics("event", "Boost_Merge_active").size(), 1U);
}

TEST_F(MergeGift, GiftRecordsAreKeptPerGearSoTheSecondMapOffersGiftsToo) {
  Play();
  // Refers to the vector itself and not to a record in it, so it stays usable while the vector
  // grows from 20 to 40 records.
  auto& records = Data().m_Data.m_BoostMergeData.m_Data;
  ASSERT_EQ(records.size(), 20U) << "one per gear of the first map's pack";
  EXPECT_TRUE(records[0].m_isShowed);
  // Gear_Star_4 is the fourth gear of its pack as well. If records were looked up by position,
  // this mark would suppress its gift.
  records[3].m_isShowed = true;  // Gear_4 was offered before
  Zarvo::Game::MapController::Find()->SetMap(1);
  tw.StepSeconds(1.0);
  MergeOnBoard("Gear_Star_4");
  EXPECT_TRUE(GiftOffered()) << "the star pack's gears have records of their own";
  EXPECT_EQ(records.size(), 40U);
  EXPECT_TRUE(records[3].m_isShowed) << "the first map's records are kept";
}

TEST_F(MergeGift, ADeclinedGiftIsBackOnTheButtonThreeSecondsAfterTheNextStart) {
  Play();
  MergeOnBoard("Gear_4");
  ASSERT_TRUE(GiftOffered());
  Gift().m_BoostPopUp->OnClickButtonNo();
  // The first game ends before its data.json is copied, so the second world starts from what that
  // session left on disk.
  tw.Quit();
  Zarvo::Testing::TestWorld again{Bare()};
  std::filesystem::copy_file(tw.DataDir() / "data.json", again.DataDir() / "data.json");
  Zarvo::Game::LaunchOptions options;
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(again.World(), options, error)) << error;
  // Steps the second world until its game reaches a state. The null check covers frames in which
  // there is no GameManager yet.
  auto inState = [&](Zarvo::Managers::GameManager::State _state) {
    return again.StepUntil([&] {
      const auto* game = Zarvo::Managers::GameManager::Instance();
      return game != nullptr && game->m_State == _state;
    });
  };
  ASSERT_TRUE(inState(Zarvo::Managers::GameManager::State::WaitingPlayerAct));
  ASSERT_TRUE(Engine::UI::Button::PressByName(again.World(), "PlayBtn"));
  ASSERT_TRUE(inState(Zarvo::Managers::GameManager::State::Playing));
  again.StepFrame();
  // Looked up by hand, because the fixture's Boost() searches the first world.
  auto* gift = again.World().FindFirstOfType<Boost_Merge>();
  // 2.5 seconds is short of the three-second wait, and one more makes 3.5, which is past it.
  again.StepRealSeconds(2.5);
  EXPECT_EQ(gift->m_CurrentGiftGear.Get(), nullptr);
  again.StepRealSeconds(1.0);
  ASSERT_NE(gift->m_CurrentGiftGear.Get(), nullptr);
  EXPECT_EQ(gift->m_CurrentGiftGear->GetId(), "Gear_4");
  EXPECT_EQ(gift->m_SkinContainer->GetChildCount(), 1U);
}

TEST_F(BoostsFixture, TheRainbowShiftsTheBoardsHuesAndPutsBackWhatWasThere) {
  Play();
  auto& volume = *Game().m_Volume.Get();
  // A hue of 12 with the adjustment switched off is an unlikely default, so finding both again
  // after the boost shows that they were put back and not merely reset.
  volume.m_ColorAdjustments.m_HueShift = 12.0F;
  volume.m_ColorAdjustments.m_Active = false;
  auto* camera = Engine::CameraSystem::Of(tw.World()).GetInterfaceCamera();
  ASSERT_NE(camera, nullptr);
  auto& speed = Boost<Boost_Speed>();
  speed.OnClickAction();
  tw.StepRealSeconds(1.0);
  EXPECT_TRUE(volume.m_ColorAdjustments.m_Active);
  // The hue follows real time, so the tolerance of 3 allows for a small difference between the
  // moment it was set and the moment it is read here.
  EXPECT_NEAR(volume.m_ColorAdjustments.m_HueShift, Boost_Speed::RainbowHue(tw.Time().RealTime()), 3.0F);
  EXPECT_FALSE(Engine::CameraPostProcessing::Renders(&camera->GetObject())) << "the interface keeps its colours";
  tw.StepRealSeconds(30.0);
  EXPECT_FALSE(volume.m_ColorAdjustments.m_Active);
  EXPECT_FLOAT_EQ(volume.m_ColorAdjustments.m_HueShift, 12.0F);
  EXPECT_TRUE(Engine::CameraPostProcessing::Renders(&camera->GetObject()));

  // The flag takes away the colours alone: the second run must still double the tap speed.
  Remote().m_UseSpeedRainbowEffect = false;
  speed.OnClickAction();
  tw.StepRealSeconds(1.0);
  EXPECT_FALSE(volume.m_ColorAdjustments.m_Active) << "switched off remotely";
  EXPECT_EQ(Tap().m_BoosterSpeedMultiplier, 2.0F);
}

TEST_F(BoostsFixture, TheAutoClickHandShowsWhileTheBoostRuns) {
  Play();
  // The hand is not a boost, but Boost() finds an object of whatever type it is given.
  auto& hand = Boost<Zarvo::UI::AutoClickHand>();
  EXPECT_FALSE(hand.m_TutorialObject->IsActiveSelf());
  Boost<Boost_AutoClick>().OnClickAction();
  tw.StepFrame();
  EXPECT_TRUE(hand.m_TutorialObject->IsActiveSelf());
  EXPECT_FLOAT_EQ(Tap().m_BoosterAutoClickMultiplier, 1.5F);
  tw.StepRealSeconds(20.1);
  EXPECT_FALSE(hand.m_TutorialObject->IsActiveSelf());
  EXPECT_FLOAT_EQ(Tap().m_BoosterAutoClickMultiplier, 1.0F);
}

}  // namespace
