/*
 * Checks the grid as a whole: gears created by the "Add" upgrade, empty-slot counts, swaps,
 * merges, and which map's grid reacts. The fixture starts a 4 by 3 map with three merge slots and
 * listens for the add and merge events, storing the announced template ids in two vectors. Tests
 * either raise the upgrade signal directly through Upgrade or buy the step with coins, then
 * compare the slots, the gear list and the recorded ids. The last test starts from the bare
 * fixture, because its purchase has to come before the grid's first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/gearboard/gear_template.h"
#include "tests/gearboard/board_fixture.h"

using Zarvo::Game::BaseGridSlot;
using Zarvo::Game::Gear;
using Zarvo::Game::GearTemplate;
using Zarvo::Testing::BoardFixture;
namespace Events = Zarvo::Events;
namespace Managers = Zarvo::Managers;

namespace {

struct GridTest : BoardFixture {
  std::vector<std::string> added;   // template ids of "AddGear"
  std::vector<std::string> merged;  // template ids of "MergeGears"

  void SetUp() override {
    BoardFixture::SetUp();
    BuildMap(Rectangle(4, 3));
    ActivateAndStart();
    // Builds a listener that appends to one of the fixture's vectors. It holds that vector by
    // reference, so it must not be called once the fixture is gone. A payload without a template
    // is stored as "?", which keeps the number of events right and makes the mismatch visible.
    auto record = [](std::vector<std::string>& _into, std::string_view _key) {
      return [&_into, _key](const Managers::EventPayload& _payload) {
        const auto* gear = Managers::GetObject<GearTemplate>(_payload, std::string(_key));
        _into.push_back(gear ? gear->GetId() : "?");
      };
    };
    Managers::EventManager::StartListening(Events::AddGear,
                                           Managers::EventListener::Of(nullptr, 1, record(added, Events::Keys::Gear)));
    Managers::EventManager::StartListening(
        Events::MergeGears, Managers::EventListener::Of(nullptr, 2, record(merged, Events::Keys::MergedGear)));
  }
  // Raises the manager's signal without a purchase: no coins are taken, and any level can be sent
  // whatever the ladder's current step.
  void Upgrade(const char* _id, float _value) {
    Zarvo::IncrementalIdle::IncrementalManager::Instance()->onPropertyUpgraded.Invoke(_id, {0, _value});
  }
};

TEST_F(GridTest, TheAddUpgradePutsItsLevelIntoTheFirstEmptyMergeSlot) {
  MergeSlot(0).SetState(BaseGridSlot::State::Unlocked);
  // Occupies the first merge slot, so the upgrade has to pass over it and use the second.
  MergeSlot(0).CreateAndPlace("Gear_1");
  Upgrade("Add", 3.0F);
  const Gear* gear = MergeSlot(1).m_PlacedGear.Get();
  ASSERT_NE(gear, nullptr);
  EXPECT_EQ(gear->m_Level, 3);
  // The suffix is the counter's value before it goes up: 0 for this gear, after which the counter
  // stands at 1 and the next gear ends in _1.
  EXPECT_EQ(gear->GetObject().GetName(), "Circle_3(Clone)_0");
  EXPECT_EQ(added, std::vector<std::string>{"Gear_3"});
  EXPECT_EQ(Grid().m_AddGearCounter, 1);
  Upgrade("Add", 2.0F);
  EXPECT_EQ(MergeSlot(2).m_PlacedGear->GetObject().GetName(), "Circle_2(Clone)_1");
  EXPECT_EQ(MergeSlot(0).m_PlacedGear->GetObject().GetName(), "Circle_1(Clone)") << "a slot's own copy has no suffix";
}

TEST_F(GridTest, TheAddUpgradeOutsideThePackOrWithoutAFreeMergeSlot) {
  for (float value : {0.0F, 21.0F}) Upgrade("Add", value);
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(Grid().m_AddGearCounter, 0) << "an index outside the pack changes nothing";
  // Fills the three merge slots, so the fourth request finds no place.
  for (int i = 0; i < 3; ++i) Upgrade("Add", 1.0F);
  ASSERT_EQ(Grid().GetEmptyMergeSlot(), nullptr);
  Upgrade("Add", 1.0F);
  EXPECT_EQ(Grid().m_Gears.size(), 3U) << "no slot, no gear";
  EXPECT_EQ(added.size(), 4U) << "but the event is raised";
  // Counts the requests with a valid level, not the gears made: three placed plus one that found
  // no slot.
  EXPECT_EQ(Grid().m_AddGearCounter, 4);
  Upgrade("Speed", 3.0F);
  EXPECT_EQ(Grid().m_Gears.size(), 3U) << "other upgrades are not the grid's";
}

TEST_F(GridTest, ABoughtAddUpgradeCreatesItsGear) {
  // The first step's price, as the content ships it.
  Save().IncreaseCoin(Zarvo::IncrementalIdle::IncrementalManager::Instance()->GetProperty("Add")->m_Values[1].m_Cost,
                      "test");
  // The balance is exactly the price of entry 1, so this covers the whole path from payment
  // through the signal to the gear, and the coins must end at 0.
  ASSERT_TRUE(Zarvo::IncrementalIdle::IncrementalManager::Instance()->IncrementValue("Add"));
  EXPECT_EQ(Coins(), 0);
  ASSERT_TRUE(MergeSlot(0).m_PlacedGear);
  EXPECT_EQ(MergeSlot(0).m_PlacedGear->m_Level, 1);
}

TEST_F(GridTest, CountsOfEmptySlotsAndTheHighestLevel) {
  EXPECT_EQ(Grid().GetLastUnlockGearLevel(), 0);
  // 4 * 3 = 12 board slots, which with the 3 merge slots make 15.
  EXPECT_EQ(Grid().GetEmptyGridSlotCount(), 12);
  EXPECT_EQ(Grid().GetEmptyMergeSlotCount(), 3);
  EXPECT_EQ(Grid().GetEmptyAllSlotCount(), 15);
  Put(Slot(1, 1), 4);
  Put(Slot(2, 1), 7);
  Put(&MergeSlot(1), 2);
  Slot(3, 3)->SetState(BaseGridSlot::State::Hide);
  MergeSlot(2).SetState(BaseGridSlot::State::Locked);
  EXPECT_EQ(Grid().GetLastUnlockGearLevel(), 7);
  // Two slots are filled and one is hidden: 12 - 2 - 1 = 9. The merge count likewise leaves out
  // the filled and the locked slot, 3 - 1 - 1 = 1.
  EXPECT_EQ(Grid().GetEmptyGridSlotCount(), 9);
  EXPECT_EQ(Grid().GetEmptyMergeSlotCount(), 1);
  EXPECT_EQ(Grid().GetEmptyMergeSlot(), &MergeSlot(0));
  // Marks the slot as full without placing a gear, which shows that the search goes by the
  // sub-state.
  MergeSlot(0).m_SubState = BaseGridSlot::SubState::Full;
  EXPECT_EQ(Grid().GetEmptyMergeSlot(), &MergeSlot(2)) << "the state of a merge slot is not looked at";
}

TEST_F(GridTest, ASwapPlacesTwiceAndReSynchronisesTwice) {
  Gear* a = Put(Slot(1, 1), 2);
  Gear* b = Put(Slot(2, 1), 3);
  // Lets the re-synchronisations caused by the two placements finish, so that after the log is
  // cleared only those of the swap are counted.
  Settle();
  tw.Log().Clear();
  Grid().ChangeGears(a, b);
  EXPECT_EQ(Slot(1, 1)->m_PlacedGear.Get(), b);
  EXPECT_EQ(Slot(2, 1)->m_PlacedGear.Get(), a);
  Settle();
  EXPECT_EQ(tw.Log().Count("[Grid System] Deactivating Slots"), 2);
  // Two re-synchronisations of two rounds each give the 4 entries.
  EXPECT_EQ(tw.Log().Count("[Grid System] Checking Missing Slots"), 4) << "two rounds each";
}

TEST_F(GridTest, AMergeAnnouncesTheTemplateOfItsResult) {
  Gear* a = Put(Slot(1, 1), 5);
  Gear* b = Put(Slot(2, 1), 5);
  Grid().MergeGears(a, b);
  EXPECT_EQ(merged, std::vector<std::string>{"Gear_6"});
  // The result takes the place of the second gear, on slot (2, 1), one level above the two it was
  // made from.
  EXPECT_EQ(Slot(2, 1)->m_PlacedGear->m_Level, 6);
  Grid().MergeGears(nullptr, Slot(2, 1)->m_PlacedGear.Get());
  EXPECT_EQ(merged.size(), 1U) << "nothing without both gears";
}

TEST_F(GridTest, OnlyTheActiveMapsGridHearsTheUpgrades) {
  auto layout = Rectangle(2, 2);
  layout.m_Id = "Map_Other";
  BuildMap(layout);
  // Both maps exist, but the first is made active, so Grid() below means the first map's grid and
  // the second has to be reached through the controller.
  Activate(0);
  Upgrade("Add", 1.0F);
  EXPECT_EQ(Grid().m_Gears.size(), 1U);
  Zarvo::Game::Grid& other = *controller->m_Maps[1]->m_Grid.Get();
  EXPECT_TRUE(other.m_Gears.empty());
}

}  // namespace

TEST_F(BoardFixture, AnAddBoughtBeforeTheGridsFirstFrameStillCreatesItsGear) {
  BuildMap(Rectangle(4, 3));
  Activate();  // the board is shown, but no frame has run: the grid has not started
  // The first step's price, as the content ships it.
  Save().IncreaseCoin(Zarvo::IncrementalIdle::IncrementalManager::Instance()->GetProperty("Add")->m_Values[1].m_Cost,
                      "test");
  // The result is checked without stepping a frame, so the grid must already react to upgrades
  // once its map is activated, not only after it has started.
  ASSERT_TRUE(Zarvo::IncrementalIdle::IncrementalManager::Instance()->IncrementValue("Add"));
  ASSERT_TRUE(MergeSlot(0).m_PlacedGear) << "the coins were taken, so the gear must come";
  EXPECT_EQ(MergeSlot(0).m_PlacedGear->m_Level, 1);
}
