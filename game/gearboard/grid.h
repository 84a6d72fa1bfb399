#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/core/event_payload.h"
#include "game/data/incremental_value.h"

namespace Zarvo::Game {

class BaseGridSlot;
class Gear;
class GridLineMultiplier;
class GridSlot;
class GroupUnLocker;
class Map;
class MergeSlot;

// The owner of a map's board: its slots, row multipliers, groups and gears. It creates, swaps,
// merges and destroys gears, and after every placement or merge recomputes the power of the slots
// along the serpentine order and turns every powered gear to face its feeder.
class Grid : public Engine::Component {
 public:
  static constexpr const char* kLogTag = "Grid System";
  // Bounds of the serpentine walk, so that a bad layout cannot make it run for ever.
  static constexpr float kMaxGridSide = 256.0F;

  std::vector<Engine::Ref<GridSlot>> m_Slots;
  std::vector<Engine::Ref<MergeSlot>> m_MergeSlots;
  std::vector<Engine::Ref<GridLineMultiplier>> m_LineMultipliers;
  std::vector<Engine::Ref<GroupUnLocker>> m_GroupUnLockers;
  // Every live gear of the map, in order of creation.
  std::vector<Engine::Ref<Gear>> m_Gears;
  Engine::Ref<Engine::FeedbackSequence> m_ChangeGearsFeedbacks;
  Engine::Ref<Map> m_ParentMap;
  std::vector<Engine::Ref<GridSlot>> m_SortedSlots;
  std::vector<Engine::Ref<GridSlot>> m_TempMissedSlots;
  int m_AddGearCounter = 0;
  glm::vec2 m_GridSize{4.0F, 10.0F};
  // Layout data of the board's authoring; not read while the game runs.
  float m_SlotSpace = 1.25F;
  int m_MergeSlotCount = 3;
  float m_MergeSlotSpace = 1.25F;
  float m_LineMultipliersXpos = 0.0F;

  MergeSlot* GetEmptyMergeSlot() const;
  int GetEmptyGridSlotCount() const;
  int GetEmptyMergeSlotCount() const;
  int GetEmptyAllSlotCount() const { return GetEmptyGridSlotCount() + GetEmptyMergeSlotCount(); }
  int GetLastUnlockGearLevel() const;

  void Setup();
  // A copy of the pack's template, placed into the slot and listed; the grid's own creations get
  // the add-gear counter as a name suffix.
  void CreateAndPlace(const std::string& _gearId, BaseGridSlot* _slot);
  void CreateAndPlace(int _index, BaseGridSlot* _slot);
  void ChangeGears(Gear* _gearFrom, Gear* _gearTo);
  void MergeGears(Gear* _gearFrom, Gear* _gearTo);
  void RemoveGear(Gear* _gear);
  // Lists a gear made outside the grid (a slot's own creation).
  void AddGear(Gear& _gear);

  // True once the power passes have run since the last re-synchronisation began: every slot's power,
  // and so every gear's income from its next update on, is the board's own.
  bool IsPowerSynced() const { return m_PowerSynced; }

  void CheckPrioritySlots();
  void ReSyncGrid();
  void DeactiveSlotsPower();
  void CheckAllGridSlotsPowerActive();
  void AllGearsSyncDirections();
  void CheckMissingSlots();

  void OnPropertyUpgraded(const std::string& _id, IncrementalIdle::IncrementalValue _value);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void OnPlacedOrMerged(const Managers::EventPayload& _payload);
  void ScheduleReSync(float _delay);
  void RunPowerPasses();

  std::uint64_t m_UpgradeSubscription = 0;
  bool m_PowerSynced = false;
};

}  // namespace Zarvo::Game
