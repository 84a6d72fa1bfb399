#include "game/gearboard/map.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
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
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/merge_slot.h"
#include "game/gearboard/starter.h"

namespace Zarvo::Game {

namespace {
constexpr int kUnlocked = 3;
constexpr int kLock = 1;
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
  std::vector<GearTemplate*> result;
  const int count = GearPacks::Count(m_GearPackList.get());
  int target = _level;
  for (;;) {
    int sum = 0;
    bool restart = false;
    for (int i = 0; i < count && !restart; ++i) {
      GearTemplate* gear = GearPacks::TemplateAt(m_GearPackList.get(), i);
      if (gear == nullptr) continue;
      if (sum + gear->GetLevel() <= target) {
        result.push_back(gear);
        sum += gear->GetLevel();
      } else if (target - sum > 0) {
        target -= sum;
        restart = true;
      }
    }
    // A walk that gathered no level cannot shrink the remainder: with a first template above the
    // remainder it would restart for ever.
    if (!restart || sum <= 0) return result;
  }
}

void Map::Active() {
  m_isActive = true;
  if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(true);
  BoardCamera::Select(m_VCam.Get());
  BoardContext::Play(m_ActiveFeedbacks);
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
  BoardContext::Play(m_DeActiveFeedbacks);
}

void Map::CheckNullDatas() {
  MapRecord* record = GetLocalData();
  const Grid* grid = m_Grid.Get();
  if (record == nullptr || grid == nullptr) return;

  if (record->m_SlotData.size() != grid->m_Slots.size() + grid->m_MergeSlots.size()) {
    // Only a record that never held slots is a new game; a repaired one starts empty.
    const bool newGame = record->m_SlotData.empty();
    record->m_SlotData.clear();
    auto add = [&](const BaseGridSlot* _slot) {
      MapRecord::SlotData slot;
      slot.m_Id = _slot != nullptr ? _slot->m_Id : std::string();
      slot.m_State = kUnlocked;
      record->m_SlotData.push_back(std::move(slot));
    };
    for (const auto& slot : grid->m_Slots) add(slot.Get());
    for (const auto& slot : grid->m_MergeSlots) add(slot.Get());
    if (newGame)
      for (const auto& [slotId, gearId] : m_StartGears)
        for (auto& slot : record->m_SlotData)
          if (slot.m_Id == slotId && slot.m_PlacementItemId.empty()) {
            slot.m_PlacementItemId = gearId;
            break;
          }
  }

  if (record->m_LineMultiplierData.size() != grid->m_LineMultipliers.size()) {
    record->m_LineMultiplierData.clear();
    for (std::size_t i = 0; i < grid->m_LineMultipliers.size(); ++i) {
      const GridLineMultiplier* multiplier = grid->m_LineMultipliers[i].Get();
      MapRecord::LineMultiplierData line;
      line.m_Id = multiplier != nullptr ? multiplier->m_Id : std::string();
      line.m_State = i == 0 ? kUnlocked : kLock;
      record->m_LineMultiplierData.push_back(std::move(line));
    }
  }

  // Counted without the empty entries of the list: counting them, as a rebuild leaves them out,
  // would rebuild (and so reset) every group at every activation.
  std::vector<const GroupUnLocker*> groups;
  for (const auto& group : grid->m_GroupUnLockers)
    if (const GroupUnLocker* unlocker = group.Get()) groups.push_back(unlocker);
  if (record->m_GroupUnlockerData.size() != groups.size()) {
    record->m_GroupUnlockerData.clear();
    for (const GroupUnLocker* unlocker : groups) {
      MapRecord::GroupUnlockerData entry;
      entry.m_Id = unlocker->m_Id;
      entry.m_State = static_cast<int>(unlocker->m_StartState);
      record->m_GroupUnlockerData.push_back(std::move(entry));
    }
  }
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
