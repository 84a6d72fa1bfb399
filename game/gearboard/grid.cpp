/*
 * Runs a board: it keeps the gear list, creates, swaps and merges gears, and works out which slots
 * have power. Setup sorts the slots into a serpentine order that the power steps then walk. A
 * placement or merge event schedules a re-synchronisation, which switches all sorted slots off,
 * waits briefly, and then runs two passes of powering slots and turning gears. Upgrades with the
 * id "Add" create a gear in an empty merge slot.
 */
#include "game/gearboard/grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "game/core/scene_refs.h"
#include "game/core/utilities.h"
#include "game/data/incremental_manager.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_builder.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/merge_slot.h"

namespace Zarvo::Game {

namespace {
// The delays add up: the power passes run 0.25 after a placement or merge and 0.6 after setup.
constexpr float kReSyncAfterPlacement = 0.15F;
constexpr float kReSyncAfterSetup = 0.5F;
constexpr float kPowerPassDelay = 0.1F;

bool IsFullAndActive(const GridSlot& _slot) {
  return _slot.m_SubState == BaseGridSlot::SubState::Full && _slot.m_PowerState == GridSlot::PowerState::Active;
}
}  // namespace

MergeSlot* Grid::GetEmptyMergeSlot() const {
  for (const auto& ref : m_MergeSlots)
    if (MergeSlot* slot = ref.Get(); slot && slot->m_SubState == BaseGridSlot::SubState::Empty) return slot;
  return nullptr;
}

int Grid::GetEmptyGridSlotCount() const {
  return static_cast<int>(std::count_if(m_Slots.begin(), m_Slots.end(), [](const auto& _ref) {
    const GridSlot* slot = _ref.Get();
    return slot != nullptr && slot->IsCanBePlaced();
  }));
}

int Grid::GetEmptyMergeSlotCount() const {
  return static_cast<int>(std::count_if(m_MergeSlots.begin(), m_MergeSlots.end(), [](const auto& _ref) {
    const MergeSlot* slot = _ref.Get();
    return slot != nullptr && slot->IsCanBePlaced();
  }));
}

// The highest level among the gears alive now, not a record, so it can fall when a gear is
// removed. Without gears it is 0.
int Grid::GetLastUnlockGearLevel() const {
  int highest = 0;
  bool any = false;
  for (const auto& ref : m_Gears)
    if (const Gear* gear = ref.Get()) {
      highest = any ? std::max(highest, gear->m_Level) : gear->m_Level;
      any = true;
    }
  return highest;
}

void Grid::Setup() {
  m_ParentMap = GetObject().GetComponentInParent<Map>();
  // The order must exist before the first re-synchronisation, because the power steps walk
  // m_SortedSlots and not m_Slots.
  CheckPrioritySlots();
  ScheduleReSync(kReSyncAfterSetup);
}

// Odd rows run left to right and even rows back. On a 4 by 10 grid the walk is (1,1) to (4,1),
// then (4,2) to (1,2), then (1,3) and so on; positions without a slot are passed over.
void Grid::CheckPrioritySlots() {
  m_SortedSlots.clear();
  float width = m_GridSize.x;
  float height = m_GridSize.y;
  // Written as negated comparisons so that NaN is caught too, since NaN <= 256 is false. A NaN
  // side becomes 0, which leaves the walk empty, and an infinite one becomes 256.
  if (!(width <= kMaxGridSide) || !(height <= kMaxGridSide)) {
    Core::Logger::LogError(kLogTag, "Grid size beyond " + std::to_string(static_cast<int>(kMaxGridSide)) +
                                        " slots a side; the walk is cut there");
    width = std::isnan(width) ? 0.0F : std::min(width, kMaxGridSide);
    height = std::isnan(height) ? 0.0F : std::min(height, kMaxGridSide);
  }
  auto append = [&](float _x, float _y) {
    const glm::vec2 position(_x, _y);
    for (const auto& ref : m_Slots) {
      GridSlot* slot = ref.Get();
      if (slot == nullptr) continue;
      const glm::vec2 delta = slot->m_Coordinate - position;
      // Compares squared distance, so coordinates match within about 0.00001 and need not be
      // exactly equal floats.
      if (glm::dot(delta, delta) < 1e-10F) {
        m_SortedSlots.emplace_back(slot);
        return;
      }
    }
  };
  for (int y = 1; static_cast<float>(y) < height + 1.0F; ++y) {
    if (y % 2 != 0) {
      for (int x = 1; static_cast<float>(x) < width + 1.0F; ++x) append(static_cast<float>(x), static_cast<float>(y));
    } else {
      for (int x = static_cast<int>(width); x >= 1; --x) append(static_cast<float>(x), static_cast<float>(y));
    }
  }
  // Each slot gets the one before it in the walk as its priority slot. With 4 slots, i takes 3, 2
  // and 1; the first slot has no predecessor and is not touched, and an empty list ends the loop
  // at once.
  for (std::size_t i = m_SortedSlots.size(); i-- > 1;)
    if (GridSlot* slot = m_SortedSlots[i].Get()) slot->m_PriorityGridSlot = m_SortedSlots[i - 1];
}

void Grid::ReSyncGrid() {
  // Stays false until the delayed passes have finished, so callers can tell that power states are
  // in flux. The callback holds a weak handle because the grid may be gone by then.
  m_PowerSynced = false;
  DeactiveSlotsPower();
  Engine::Ref<Grid> self(this);
  Core::Utilities::Utilities::DelayedCall(kPowerPassDelay, [self] {
    if (Grid* grid = self.Get()) grid->RunPowerPasses();
  });
}

void Grid::RunPowerPasses() {
  // Power comes before directions, because only gears on active slots are turned. The second pass
  // asks the slots that are still inactive again, now that the end of the first pass may have
  // powered others.
  for (int pass = 0; pass < 2; ++pass) {
    CheckAllGridSlotsPowerActive();
    AllGearsSyncDirections();
    CheckMissingSlots();
  }
  m_PowerSynced = true;
}

void Grid::DeactiveSlotsPower() {
  Core::Logger::Log(kLogTag, "Deactivating Slots");
  for (const auto& ref : m_SortedSlots)
    if (GridSlot* slot = ref.Get()) slot->m_PowerState = GridSlot::PowerState::Deactive;
}

void Grid::CheckAllGridSlotsPowerActive() {
  Core::Logger::Log(kLogTag, "Activating Slots");
  for (const auto& ref : m_SortedSlots)
    if (GridSlot* slot = ref.Get(); slot && slot->m_PowerState != GridSlot::PowerState::Active)
      slot->CheckPowerActive();
}

void Grid::AllGearsSyncDirections() {
  Core::Logger::Log(kLogTag, "Sync Directions");
  for (const auto& ref : m_SortedSlots) {
    GridSlot* slot = ref.Get();
    if (slot == nullptr || !IsFullAndActive(*slot)) continue;
    if (Gear* gear = slot->m_PlacedGear.Get()) gear->SyncDirection(false);
  }
}

void Grid::CheckMissingSlots() {
  Core::Logger::Log(kLogTag, "Checking Missing Slots");
  m_TempMissedSlots.clear();
  // Goes backwards, so a slot left without power is asked after those later in the walk; the
  // forward step asked it before them. The slots are collected first, so power gained during the
  // second loop does not change which ones are handled.
  for (std::size_t i = m_SortedSlots.size(); i-- > 0;) {
    GridSlot* slot = m_SortedSlots[i].Get();
    if (slot != nullptr && slot->m_SubState == BaseGridSlot::SubState::Full &&
        slot->m_PowerState != GridSlot::PowerState::Active)
      m_TempMissedSlots.emplace_back(slot);
  }
  for (const auto& ref : m_TempMissedSlots) {
    GridSlot* slot = ref.Get();
    if (slot == nullptr) continue;
    slot->CheckPowerActive();
    if (Gear* gear = slot->m_PlacedGear.Get()) gear->SyncDirection(true);
  }
}

void Grid::CreateAndPlace(const std::string& _gearId, BaseGridSlot* _slot) {
  const Map* map = m_ParentMap.Get();
  const GearTemplate* gearTemplate = map != nullptr ? map->GetGear(_gearId) : nullptr;
  if (gearTemplate == nullptr || _slot == nullptr) return;
  Gear* gear = GearBuilder::Spawn(*gearTemplate, *_slot);
  if (gear == nullptr) return;
  // The counter rises after an upgrade's gear is made, so the first one bought gets the suffix
  // "_0".
  gear->GetObject().SetName(gear->GetObject().GetName() + "_" + std::to_string(m_AddGearCounter));
  _slot->Place(*gear);
  m_Gears.emplace_back(gear);
}

// The position is turned into an id and looked up again by the other overload, so ids within a
// pack have to be distinct.
void Grid::CreateAndPlace(int _index, BaseGridSlot* _slot) {
  const Map* map = m_ParentMap.Get();
  const GearTemplate* gearTemplate =
      map != nullptr ? GearPacks::TemplateAt(map->m_GearPackList.get(), _index) : nullptr;
  if (gearTemplate == nullptr) return;
  CreateAndPlace(gearTemplate->GetId(), _slot);
}

void Grid::ChangeGears(Gear* _gearFrom, Gear* _gearTo) {
  if (_gearFrom == nullptr || _gearTo == nullptr) return;
  // Both slots are noted before either gear moves, since placing a gear may change its slot. They
  // are then marked empty because a full slot refuses a gear.
  BaseGridSlot* slotFrom = _gearFrom->m_PlacedSlot.Get();
  BaseGridSlot* slotTo = _gearTo->m_PlacedSlot.Get();
  if (slotFrom == nullptr || slotTo == nullptr) return;
  slotFrom->m_SubState = BaseGridSlot::SubState::Empty;
  slotTo->m_SubState = BaseGridSlot::SubState::Empty;
  slotFrom->Place(*_gearTo);
  slotTo->Place(*_gearFrom);
  if (!BoardContext::IsPlaying()) Core::Play(m_ChangeGearsFeedbacks);
}

void Grid::MergeGears(Gear* _gearFrom, Gear* _gearTo) {
  if (_gearFrom == nullptr || _gearTo == nullptr) return;
  // The next template and the target slot are read before the gears are destroyed. The result
  // depends on _gearTo alone; levels are not compared here, so the caller must pair equal gears.
  // At the top level there is no next gear and nothing happens.
  Engine::Ref<GearTemplate> next = _gearTo->m_NextGear;
  BaseGridSlot* target = _gearTo->m_PlacedSlot.Get();
  if (!next || target == nullptr) return;
  RemoveGear(_gearFrom);
  RemoveGear(_gearTo);
  // RemoveGear does not touch the slot's state, so it is emptied here, or the slot would refuse
  // the merged gear.
  target->m_SubState = BaseGridSlot::SubState::Empty;
  target->CreateAndPlace(next->GetId());
  if (!BoardContext::IsPlaying()) Core::Play(target->m_MergeFeedbacks);
  // The payload carries the new gear's template, not the placed gear. The grid listens to this
  // event itself and so schedules its own re-synchronisation.
  Managers::EventManager::TriggerEvent(
      Events::MergeGears,
      Managers::MakePayload({{std::string(Events::Keys::MergedGear), Managers::BoxObject(next.Get())}}));
}

void Grid::RemoveGear(Gear* _gear) {
  if (_gear == nullptr) return;
  auto it = std::find_if(m_Gears.begin(), m_Gears.end(), [&](const auto& _ref) { return _ref.Get() == _gear; });
  // A gear that is not listed is still destroyed.
  if (it != m_Gears.end()) m_Gears.erase(it);
  _gear->GetObject().Destroy();
}

void Grid::AddGear(Gear& _gear) { m_Gears.emplace_back(&_gear); }

void Grid::OnPropertyUpgraded(const std::string& _id, IncrementalIdle::IncrementalValue _value) {
  if (_id != "Add") return;
  const Map* map = m_ParentMap.Get();
  const int index = _value.PackIndex();
  GearTemplate* gearTemplate = map != nullptr ? GearPacks::TemplateAt(map->m_GearPackList.get(), index) : nullptr;
  if (gearTemplate == nullptr) return;
  CreateAndPlace(index, GetEmptyMergeSlot());
  Managers::EventManager::TriggerEvent(
      Events::AddGear, Managers::MakePayload({{std::string(Events::Keys::Gear), Managers::BoxObject(gearTemplate)}}));
  ++m_AddGearCounter;
}

void Grid::OnEnable() {
  // The map is known from the first moment the grid listens, so an upgrade bought before the
  // grid's first frame still finds its gear pack.
  if (!m_ParentMap) m_ParentMap = GetObject().GetComponentInParent<Map>();
  using Managers::EventListener;
  using Managers::EventManager;
  EventManager::StartListening(Events::PlacedSlot, EventListener::Of(this, &Grid::OnPlacedOrMerged));
  EventManager::StartListening(Events::MergeGears, EventListener::Of(this, &Grid::OnPlacedOrMerged));
  // The callback holds a bare pointer to the grid, so OnDisable has to remove it by the id kept
  // here.
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
    m_UpgradeSubscription = upgrades->onPropertyUpgraded.Add(
        [this](const std::string& _id, IncrementalIdle::IncrementalValue _value) { OnPropertyUpgraded(_id, _value); },
        this);
}

void Grid::OnDisable() {
  using Managers::EventListener;
  using Managers::EventManager;
  EventManager::StopListening(Events::PlacedSlot, EventListener::Of(this, &Grid::OnPlacedOrMerged));
  EventManager::StopListening(Events::MergeGears, EventListener::Of(this, &Grid::OnPlacedOrMerged));
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
    upgrades->onPropertyUpgraded.Remove(m_UpgradeSubscription);
  m_UpgradeSubscription = 0;
}

void Grid::OnStart() { Setup(); }

// Each event schedules its own run; calls close together are not joined into one.
void Grid::OnPlacedOrMerged(const Managers::EventPayload& /*_payload*/) { ScheduleReSync(kReSyncAfterPlacement); }

void Grid::ScheduleReSync(float _delay) {
  Engine::Ref<Grid> self(this);
  Core::Utilities::Utilities::DelayedCall(_delay, [self] {
    if (Grid* grid = self.Get()) grid->ReSyncGrid();
  });
}

}  // namespace Zarvo::Game
