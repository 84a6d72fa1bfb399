/*
 * Looks for the first sign of progress in a save, from the level through the upgrade steps to the
 * gear and shape slots, and stops there.
 */
#include "game/data/game_progress.h"

#include <algorithm>

namespace Zarvo::Data {

bool HasProgress(const Local::GameData& _data, std::span<const GivenGear> _given) {
  const Local::GameData fresh;
  if (_data.m_CurrentLevelIndex > fresh.m_CurrentLevelIndex) return true;
  const auto& steps = _data.m_IncrementalData.m_Data;
  if (std::any_of(steps.begin(), steps.end(), [](const auto& _step) { return _step.m_LevelIndex > 0; })) return true;
  const auto given = [&](const std::string& _map, const auto& _slot) {
    return std::any_of(_given.begin(), _given.end(), [&](const GivenGear& _g) {
      // All three must match, so a given gear moved to another slot counts as progress, as does a
      // different gear on its slot.
      return _g.m_Map == _map && _g.m_Slot == _slot.m_Id && _g.m_Gear == _slot.m_PlacementItemId;
    });
  };
  for (const auto& map : _data.m_MapLocalData.m_Data)
    for (const auto& slot : map.m_SlotData)
      if (!slot.m_PlacementItemId.empty() && !given(map.m_Id, slot)) return true;
  const auto& shapes = _data.m_SlotData.m_Data;
  return std::any_of(shapes.begin(), shapes.end(), [](const auto& _slot) { return !_slot.m_PlacementItemId.empty(); });
}

}  // namespace Zarvo::Data
