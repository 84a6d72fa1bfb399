/*
 * Plays the content-built board of a new save frame by frame and checks how it grows: rows that
 * multiply income, slot groups opened for coins or a video, slot displays, and the camera step for
 * shape-board slots. The fixture builds and starts the board before the test body runs, but leaves
 * the scripted ads uninstalled until a test calls InstallAds. Tests then place gears, press
 * buttons or raise events, step the world, and read back the objects' states, their displays and
 * the map's saved data. Much of that reading goes through Shown, which reduces a list of display
 * objects to the index of the one that is switched on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/tween/tween_service.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/economy/scripted_rewarded_ads.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/camera_resizer.h"
#include "game/gearboard/grid_line_multiplier.h"
#include "game/gearboard/grid_slot_modifier.h"
#include "game/gearboard/group_un_locker.h"
#include "game/services/rewarded_ads.h"
#include "tests/gearboard/board_fixture.h"
#include "tests/support/empty_board.h"

using Zarvo::Game::BaseGridSlot;
using Zarvo::Game::CameraResizer;
using Zarvo::Game::Gear;
using Zarvo::Game::GridLineMultiplier;
using Zarvo::Game::GroupUnLocker;
using Zarvo::Managers::ScriptedRewardedAds;
using Zarvo::Testing::BoardFixture;
using LineState = Zarvo::Game::GridLineMultiplier::State;
namespace Events = Zarvo::Events;
namespace Managers = Zarvo::Managers;

namespace {

// The real first map, played from a new save.
struct ExpansionTest : BoardFixture {
  // Kept here as well as handed to the world, so a test can queue outcomes and read the recorded
  // requests after installation.
  std::shared_ptr<ScriptedRewardedAds> ads = std::make_shared<ScriptedRewardedAds>();

  void SetUp() override {
    BoardFixture::SetUp();
    BuildContentBoard();
    ActivateAndStart();
  }
  void InstallAds() { Managers::RewardedAds::Install(tw.World(), ads); }
  // Rows are numbered from 1, as in the slot coordinates, while the list starts at 0: Row(2) reads
  // entry 1. Passing 0 would wrap to a huge index.
  GridLineMultiplier& Row(int _row) { return *Grid().m_LineMultipliers[static_cast<std::size_t>(_row - 1)].Get(); }
  GroupUnLocker& Group(int _index) { return *Grid().m_GroupUnLockers[static_cast<std::size_t>(_index - 1)].Get(); }
  // Returns the index of the single active display, -1 when none is active and -2 when several
  // are. With displays 0 and 2 on, the result goes from -1 to 0 and then to -2, and further active
  // ones keep it at -2, so an overlap can never pass for a valid index.
  int Shown(const std::vector<Engine::Ref<Engine::SceneObject>>& _displays) {
    int shown = -1;
    for (std::size_t i = 0; i < _displays.size(); ++i)
      if (_displays[i]->IsActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
};

TEST_F(ExpansionTest, ALockedRowGoesOnOfferTheFrameItFillsAndStaysOnOffer) {
  GridLineMultiplier& row = Row(2);
  ASSERT_EQ(row.m_State, LineState::Lock);
  // Three gears leave the fourth cell empty, which proves that a partly filled row is not yet
  // offered.
  for (int x = 1; x <= 3; ++x) Put(Slot(static_cast<float>(x), 2), 1);
  tw.StepFrame();
  EXPECT_EQ(row.m_State, LineState::Lock);
  Put(Slot(4, 2), 1);
  tw.StepFrame();
  EXPECT_EQ(row.m_State, LineState::LockedAndForSale);
  EXPECT_EQ(Shown(row.m_States), 2);
  // Entry 1 is row 2, and the saved number 2 matches the index of the display shown above, so the
  // offer is written to the map's data as soon as it appears.
  EXPECT_EQ(ActiveMap().GetLocalData()->m_LineMultiplierData[1].m_State, 2);
  Grid().RemoveGear(Slot(4, 2)->m_PlacedGear.Get());
  tw.StepFrames(2);
  EXPECT_EQ(row.m_State, LineState::LockedAndForSale) << "emptying the row keeps the offer";
}

TEST_F(ExpansionTest, AFullUnlockedRowMultipliesItsGearsAndAGapEndsIt) {
  GridLineMultiplier& row = Row(1);
  ASSERT_EQ(row.m_State, LineState::Unlocked) << "a new save unlocks the first row";
  EXPECT_EQ(row.m_MultiplyTexts[0]->GetText(), "x1.1");
  Zarvo::Testing::ClearActiveBoard();  // the new game's start gear
  tw.StepFrame();
  std::vector<Gear*> gears;
  for (int x = 1; x <= 4; ++x) gears.push_back(Put(Slot(static_cast<float>(x), 1), 3));
  Settle();
  // A level 3 gear earns 7 here, so the full row raises each of the four to 7 * 1.1 = 7.7.
  for (Gear* gear : gears) EXPECT_FLOAT_EQ(gear->m_Property.m_Income, 7.0F * 1.1F);
  EXPECT_EQ(Shown(row.m_SubStates), 0);
  Grid().RemoveGear(gears[3]);
  tw.StepFrames(2);
  // Stops at 3 because gears[3] has just been removed; the remaining gears fall back to the plain
  // 7.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(gears[static_cast<std::size_t>(i)]->m_Property.m_Income, 7.0F);
  EXPECT_EQ(Shown(row.m_SubStates), 1);
}

TEST_F(ExpansionTest, ARowOnOfferIsUnlockedOnlyByAWatchedVideo) {
  GridLineMultiplier& row = Row(3);
  // Puts the row on offer directly, so the test doesn't depend on filling it with gears first.
  row.SetState(LineState::LockedAndForSale);
  row.OnClickUnlockBtn();
  EXPECT_EQ(row.m_State, LineState::LockedAndForSale) << "no ads: the request fails";
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "no ads are installed"));
  InstallAds();
  // Each pass queues one outcome and spends it with one click, so the script is empty again when
  // the loop ends.
  for (auto outcome : {ScriptedRewardedAds::Outcome::Skip, ScriptedRewardedAds::Outcome::Fail,
                       ScriptedRewardedAds::Outcome::Unavailable}) {
    ads->m_Script.push_back(outcome);
    row.OnClickUnlockBtn();
    EXPECT_EQ(row.m_State, LineState::LockedAndForSale);
  }
  // With nothing queued, the default outcome answers, and it counts as a watched video.
  row.OnClickUnlockBtn();
  EXPECT_EQ(row.m_State, LineState::Unlocked);
  // Three refused clicks plus the successful one; the click made before the ads were installed is
  // not among them.
  ASSERT_EQ(ads->m_Requests.size(), 4U);
  EXPECT_EQ(ads->m_Requests.back().m_Placement, "UnlockColumnMultiplier");
  ASSERT_TRUE(ads->m_Requests.back().m_Parameters);
  const auto& entries = ads->m_Requests.back().m_Parameters->Entries();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].first, "column_multiplier_id");
  EXPECT_EQ(std::get<std::string>(entries[0].second), "LineMultiplier_3");
}

TEST_F(ExpansionTest, AGroupBoughtWithExactlyItsPrice) {
  GroupUnLocker& group = Group(1);
  group.m_Cost = 500;
  // One coin short of the price of 500, to test the boundary from below: display 1 is shown and
  // the button refuses the press. The single coin added later makes the balance equal to the
  // price, which is enough and leaves 0 after the purchase.
  Save().IncreaseCoin(499, "test");
  tw.StepFrame();
  EXPECT_EQ(Shown(group.m_ActiveStates), 1);
  EXPECT_FALSE(group.m_CoinMethodBtn->IsInteractable());
  EXPECT_FALSE(group.m_CoinMethodBtn->Press());
  Save().IncreaseCoin(1, "test");
  // The balance has changed outside the group, so a frame has to run before its display and button
  // are read again.
  tw.StepFrame();
  EXPECT_EQ(Shown(group.m_ActiveStates), 0);
  ASSERT_TRUE(group.m_CoinMethodBtn->Press());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(group.m_State, GroupUnLocker::State::Hide);
  for (const auto& slot : group.m_GridSlots) EXPECT_EQ(slot->m_State, BaseGridSlot::State::Unlocked) << slot->m_Id;
  // Entry 0 is group 1, and 0 is the saved form of Hide, so the purchase is recorded in the map's
  // data too.
  EXPECT_EQ(ActiveMap().GetLocalData()->m_GroupUnlockerData[0].m_State, 0);
  EXPECT_EQ(Shown(group.m_States), 0);
}

TEST_F(ExpansionTest, AFreeGroupOpensThroughAVideoWithoutTouchingTheCoins) {
  GroupUnLocker& group = Group(2);
  ASSERT_EQ(group.m_State, GroupUnLocker::State::UnlockMethodFree);
  for (const auto& slot : group.m_GridSlots) ASSERT_EQ(slot->m_State, BaseGridSlot::State::Hide);
  InstallAds();
  Save().IncreaseCoin(10, "test");
  // Only the first click is scripted to be skipped. The second falls through to the default
  // outcome and opens the group.
  ads->m_Script.push_back(ScriptedRewardedAds::Outcome::Skip);
  group.OnClickActionFreeBtn_FreeMethod();
  EXPECT_EQ(group.m_State, GroupUnLocker::State::UnlockMethodFree);
  group.OnClickActionFreeBtn_FreeMethod();
  EXPECT_EQ(group.m_State, GroupUnLocker::State::Hide);
  for (const auto& slot : group.m_GridSlots) EXPECT_EQ(slot->m_State, BaseGridSlot::State::Unlocked);
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(ads->m_Requests.back().m_Placement, "GroupUnlocker_2");
  // The placement already carries the group's number, so unlike a row's request this one comes
  // without parameters.
  EXPECT_FALSE(ads->m_Requests.back().m_Parameters);
}

// An offer further up than the view reaches would sit under the top bar, a video's one too.
TEST_F(ExpansionTest, AnOfferShowsOnlyWhileTheViewHoldsItWhetherItAsksForCoinsOrAVideo) {
  InstallAds();
  tw.StepFrames(3);
  // A new board frames its two open rows and the two groups above them.
  EXPECT_EQ(Shown(Group(1).m_States), static_cast<int>(GroupUnLocker::State::UnlockMethodCoin));
  // The displays are ordered like the State values, so casting a state gives the index expected
  // from Shown.
  EXPECT_EQ(Shown(Group(2).m_States), static_cast<int>(GroupUnLocker::State::UnlockMethodFree));
  for (int out : {3, 4}) {
    EXPECT_FALSE(Group(out).IsInView()) << "group " << out;
    EXPECT_EQ(Shown(Group(out).m_States), -1) << "group " << out;
  }
  // Changes the answer for unscripted requests while the board is running: the video offer must
  // disappear, and the coin offer beside it must stay.
  ads->m_Default = ScriptedRewardedAds::Outcome::Unavailable;
  tw.StepFrames(2);
  EXPECT_EQ(Shown(Group(2).m_States), -1) << "no offer that no video can answer";
  EXPECT_EQ(Shown(Group(1).m_States), static_cast<int>(GroupUnLocker::State::UnlockMethodCoin));
}

TEST_F(ExpansionTest, SlotStatesOutsideTheirDisplaysShowNothingAndLockedSlotsNoHighlight) {
  BaseGridSlot* slot = Slot(1, 1);
  // A value with no display of its own must switch all displays off rather than index past the
  // list, and the slot must refuse gears.
  slot->SetState(static_cast<BaseGridSlot::State>(7));
  EXPECT_EQ(Shown(slot->m_States), -1);
  EXPECT_FALSE(slot->IsCanBePlaced());
  slot->SetState(BaseGridSlot::State::Locked);
  slot->ShowHighlight();
  EXPECT_FALSE(slot->m_HighlightObject->IsActiveSelf());
  // The same call on an unlocked slot does light the object, so the check above fails to see it
  // because of the lock and not because the highlight is missing.
  slot->SetState(BaseGridSlot::State::Unlocked);
  slot->ShowHighlight();
  EXPECT_TRUE(slot->m_HighlightObject->IsActiveSelf());
}

// A shape-board slot as the camera resizer sees it.
class ShapeSlot final : public Engine::Component, public Zarvo::Game::UnlockedSlotInfo {
 public:
  std::string m_Id;
  // Hands out a reference to m_Id, so the test can give the same component another id between two
  // events.
  const std::string& GetUnlockedSlotId() const override { return m_Id; }
};

TEST_F(ExpansionTest, TheCameraResizerStepsOnlyOnItsShapeBoardSlots) {
  auto& resizer = level->CreateChild("CameraResizer").AddComponent<CameraResizer>();
  auto& view = level->CreateChild("ShapeBoardCamera").AddComponent<Engine::VirtualCamera>();
  view.SetGroupFramingSize(0.5F);
  resizer.m_VCam = &view;
  auto& background = level->CreateChild("Background");
  resizer.M_BG = &background;
  // The entry pairs a slot id with the framing size and the background height that the step must
  // reach, 0.65 and 3 for Slot_7.
  resizer.m_Triggers.push_back({"Slot_7", 0.65F, 3.0F});
  auto& shape = level->CreateChild("ShapeSlot").AddComponent<ShapeSlot>();
  // Takes the base Object pointer so that a shape slot and an ordinary grid slot can be sent
  // through the same event. The 0.3 seconds give the camera time to finish its step before the
  // values are read.
  auto unlock = [&](Engine::Object* _slot) {
    Managers::EventManager::TriggerEvent(
        Events::SlotStateUnlock,
        Managers::MakePayload({{std::string(Events::Keys::Slot), Managers::BoxObject(_slot)}}));
    tw.StepSeconds(0.3);
  };
  shape.m_Id = "Slot_3";
  unlock(&shape);
  unlock(Slot(3, 2));  // a grid slot, whatever its id
  EXPECT_FLOAT_EQ(view.GetGroupFramingSize(), 0.5F);
  EXPECT_FLOAT_EQ(background.GetTransform().GetLocalPosition().y, 0.0F);
  shape.m_Id = "Slot_7";
  unlock(&shape);
  EXPECT_FLOAT_EQ(view.GetGroupFramingSize(), 0.65F);
  EXPECT_FLOAT_EQ(background.GetTransform().GetLocalPosition().y, 3.0F);
}

}  // namespace
