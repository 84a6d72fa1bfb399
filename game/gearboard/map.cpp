#include "game/gearboard/map.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/greedy_pick.h"
#include "game/core/logger.h"
#include "game/core/scene_refs.h"
#include "game/data/gear_pack_list.h"
#include "game/data/player_data.h"
#include "game/gearboard/board_camera.h"
#include "game/gearboard/board_framing.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_line_multiplier.h"
#include "game/gearboard/grid_slot.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/map_view_state.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/merge_slot.h"
#include "game/gearboard/starter.h"

namespace Zarvo::Game {

namespace {
constexpr int kUnlocked = 3;
constexpr int kLock = 1;
constexpr const char* kLogTag = "Map";

// Rebuilds _records in the order of _items, each item's record found by id: a saved record whose
// item still exists is kept (its state put back to the authored one, with a warning, when it is
// outside 0.._maxState), a new item gets a record in its authored state, and the records of items
// that are gone are dropped and named in the log. _describe adds what a dropped record held.
template <class Record, class Item, class Authored, class Describe>
void MatchById(const std::string& _mapId, const char* _what, std::vector<Record>& _records,
               const std::vector<const Item*>& _items, int _maxState, Authored _authored, Describe _describe) {
  std::vector<Record> matched;
  matched.reserve(_items.size());
  std::vector<bool> used(_records.size(), false);
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const Item& item = *_items[i];
    std::size_t found = _records.size();
    for (std::size_t r = 0; r < _records.size() && found == _records.size(); ++r)
      if (!used[r] && _records[r].m_Id == item.m_Id) found = r;
    Record record;
    if (found < _records.size()) {
      used[found] = true;
      record = std::move(_records[found]);
      if (record.m_State < 0 || record.m_State > _maxState) {
        const int authored = _authored(i, item);
        Core::Logger::LogWarning(kLogTag, _mapId + ": the saved state " + std::to_string(record.m_State) + " of " +
                                              _what + " " + item.m_Id + " is not one of 0 to " +
                                              std::to_string(_maxState) + "; using its authored state " +
                                              std::to_string(authored));
        record.m_State = authored;
      }
    } else {
      record.m_Id = item.m_Id;
      record.m_State = _authored(i, item);
    }
    matched.push_back(std::move(record));
  }
  for (std::size_t r = 0; r < _records.size(); ++r)
    if (!used[r])
      Core::Logger::LogWarning(kLogTag, _mapId + ": the saved " + _what + " \"" + _records[r].m_Id + "\"" +
                                            _describe(_records[r]) + " is not on the board any more; dropped");
  _records = std::move(matched);
}

template <class Item, class Ref>
std::vector<const Item*> Present(const std::vector<Ref>& _refs) {
  std::vector<const Item*> items;
  for (const auto& ref : _refs)
    if (const Item* item = ref.Get()) items.push_back(item);
  return items;
}
}  // namespace

Map::MapRecord* Map::GetLocalData() const {
  Data::PlayerData* save = BoardContext::Save();
  if (save == nullptr) return nullptr;
  for (MapRecord& record : save->m_Data.m_MapLocalData.m_Data)
    if (record.m_Id == m_Id) return &record;
  return nullptr;
}

GearTemplate* Map::GetGear(const std::string& _gearId) const {
  return GearPacks::FindTemplate(m_GearPackList.get(), _gearId);
}

float Map::GetTotalGearIncomes() const {
  const Grid* grid = m_Grid.Get();
  if (grid == nullptr) return 0.0F;
  float total = 0.0F;
  for (const auto& ref : grid->m_Gears)
    if (const Gear* gear = ref.Get()) total += gear->m_Property.m_Income;
  return total;
}

float Map::GetTotalIncomePerSecond() const {
  const Starter* starter = m_Starter.Get();
  if (starter == nullptr || !(starter->m_TurnedPerSecond > 0.0F)) return 0.0F;
  return GetTotalGearIncomes() / starter->m_TurnedPerSecond;
}

int Map::GetTotalGearLevels() const {
  const Grid* grid = m_Grid.Get();
  if (grid == nullptr) return 0;
  int total = 0;
  for (const auto& ref : grid->m_Gears)
    if (const Gear* gear = ref.Get()) total += gear->m_Level;
  return total;
}

std::vector<GearTemplate*> Map::GetGearListForTotalLevel(int _level) const {
  std::vector<GearTemplate*> gears;
  std::vector<int> levels;
  for (int i = 0; i < GearPacks::Count(m_GearPackList.get()); ++i)
    if (GearTemplate* gear = GearPacks::TemplateAt(m_GearPackList.get(), i)) {
      gears.push_back(gear);
      levels.push_back(gear->GetLevel());
    }
  std::vector<GearTemplate*> result;
  for (const int index : Core::Utilities::GreedyPick(levels, _level)) result.push_back(gears[static_cast<std::size_t>(index)]);
  return result;
}

void Map::Active() {
  m_isActive = true;
  if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(true);
  if (Managers::LevelManager* level = Managers::LevelManager::Instance()) level->m_RivalBoard = m_ViewState.Get();
  BoardCamera::Select(m_VCam.Get());
  Core::Play(m_ActiveFeedbacks);
  Managers::EventManager::TriggerEvent(
      Events::ActiveMap, Managers::MakePayload({{std::string(Events::Keys::Map), Managers::BoxObject(this)}}));
  CheckNullDatas();
  SetDatas();
  // Framed as restored: the groups have just hidden their slots.
  if (Engine::SceneObject* container = m_Container.Get())
    if (auto* framing = container->GetComponent<BoardFraming>()) framing->Snap();
}

void Map::DeActive() {
  m_isActive = false;
  if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(false);
  if (Managers::LevelManager* level = Managers::LevelManager::Instance();
      level != nullptr && level->m_RivalBoard.Get() == m_ViewState.Get())
    level->m_RivalBoard.Reset();
  Core::Play(m_DeActiveFeedbacks);
}

void Map::CheckNullDatas() {
  MapRecord* record = GetLocalData();
  const Grid* grid = m_Grid.Get();
  if (record == nullptr || grid == nullptr) return;

  // A record that never held slots is a new game: it gets the map's start gears once its slots are
  // matched. A record matched again keeps what it holds.
  const bool newGame = record->m_SlotData.empty();
  // Records are matched by id, so that a content update that adds, removes or reorders slots keeps
  // every gear whose slot is still there. Empty entries of the lists have no record.
  std::vector<const BaseGridSlot*> slots;
  for (const GridSlot* slot : Present<GridSlot>(grid->m_Slots)) slots.push_back(slot);
  for (const MergeSlot* slot : Present<MergeSlot>(grid->m_MergeSlots)) slots.push_back(slot);
  MatchById(
      m_Id, "slot", record->m_SlotData, slots, static_cast<int>(BaseGridSlot::State::Unlocked),
      [](std::size_t, const BaseGridSlot&) { return kUnlocked; },
      [](const MapRecord::SlotData& _slot) {
        return _slot.m_PlacementItemId.empty() ? std::string() : " (with the gear " + _slot.m_PlacementItemId + ")";
      });
  if (newGame)
    for (const auto& [slotId, gearId] : m_StartGears)
      for (auto& slot : record->m_SlotData)
        if (slot.m_Id == slotId && slot.m_PlacementItemId.empty()) {
          slot.m_PlacementItemId = gearId;
          break;
        }

  // The first row is open from the start; the others wait to be filled.
  MatchById(
      m_Id, "row", record->m_LineMultiplierData, Present<GridLineMultiplier>(grid->m_LineMultipliers),
      static_cast<int>(GridLineMultiplier::State::Unlocked),
      [](std::size_t _index, const GridLineMultiplier&) { return _index == 0 ? kUnlocked : kLock; },
      [](const MapRecord::LineMultiplierData&) { return std::string(); });

  MatchById(
      m_Id, "group", record->m_GroupUnlockerData, Present<GroupUnLocker>(grid->m_GroupUnLockers),
      static_cast<int>(GroupUnLocker::State::UnlockMethodFree),
      [](std::size_t, const GroupUnLocker& _group) { return static_cast<int>(_group.m_StartState); },
      [](const MapRecord::GroupUnlockerData&) { return std::string(); });
}

void Map::SetDatas() {
  Grid* grid = m_Grid.Get();
  if (GetLocalData() == nullptr || grid == nullptr) return;
  for (const auto& slot : grid->m_Slots)
    if (GridSlot* s = slot.Get()) s->SetDatas();
  for (const auto& slot : grid->m_MergeSlots)
    if (MergeSlot* s = slot.Get()) s->SetDatas();
  for (const auto& line : grid->m_LineMultipliers)
    if (GridLineMultiplier* l = line.Get()) l->SetDatas();
  for (const auto& group : grid->m_GroupUnLockers)
    if (GroupUnLocker* g = group.Get()) g->SetDatas();
}

}  // namespace Zarvo::Game
