/*
 * When play starts, gives each map without a save record an empty one, then activates the map
 * whose index the save names and deactivates the others. OnPlayStart drives this in a fixed order:
 * CheckNullDatas, ClampMapIndex, SetMap. The static finders lead other code from the level manager
 * to the controller, its active map and that map's grid, with null passed on at each step.
 */
#include "game/gearboard/map_controller.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "game/data/player_data.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"

namespace Zarvo::Game {

void MapController::CheckNullDatas() {
  Data::PlayerData* save = BoardContext::Save();
  if (save == nullptr) return;
  // Matched by id: a map without a record gets an empty one (its board is built from the layout
  // when it is first shown); the records of other maps are kept as they are.
  auto& records = save->m_Data.m_MapLocalData.m_Data;
  // Holds the ids given a record in this pass. It stays empty when every map was known, and then
  // nothing is logged.
  std::string created;
  for (const auto& ref : m_Maps) {
    const Map* map = ref.Get();
    if (map == nullptr) continue;
    // The search also covers records added earlier in this loop, so two maps with the same id
    // share one record.
    const bool known = std::any_of(records.begin(), records.end(),
                                   [&](const Map::MapRecord& _record) { return _record.m_Id == map->m_Id; });
    if (known) continue;
    created += (created.empty() ? "" : ", ") + map->m_Id;
    Map::MapRecord record;
    record.m_Id = map->m_Id;
    // New records go to the end: saved A, C with maps A, B becomes A, C, B. Record order therefore
    // need not follow map order, and lookups have to go by id.
    records.push_back(std::move(record));
  }
  if (!created.empty()) WarnOfUnknownBoards(save->m_Data.m_MapLocalData, created);
}

void MapController::WarnOfUnknownBoards(const Data::Local::MapLocalData& _saved, const std::string& _newMaps) const {
  std::string unknown;
  for (const Map::MapRecord& record : _saved.m_Data)
    if (std::none_of(m_Maps.begin(), m_Maps.end(), [&](const auto& _ref) { return _ref && _ref->m_Id == record.m_Id; }))
      unknown += (unknown.empty() ? "" : ", ") + record.m_Id;
  if (!unknown.empty())
    Core::Logger::LogWarning("Map", "The save holds boards of maps this level does not have (" + unknown + "); " +
                                        _newMaps + " start new boards");
}

// With three maps, -2 becomes 0 and 5 becomes 2. With no maps the index comes back unchanged, and
// SetMap then rejects it.
int MapController::ClampMapIndex(int _index) const {
  const int count = static_cast<int>(m_Maps.size());
  if (count == 0 || (_index >= 0 && _index < count)) return _index;
  const int clamped = _index < 0 ? 0 : count - 1;
  Core::Logger::LogWarning("Map", "The saved map index " + std::to_string(_index) + " is outside the " +
                                      std::to_string(count) + " maps; using map " + std::to_string(clamped));
  return clamped;
}

void MapController::SetMap(int _index) {
  if (_index < 0 || _index >= static_cast<int>(m_Maps.size())) return;
  Map* chosen = m_Maps[static_cast<std::size_t>(_index)].Get();
  // Choosing the map that is already active does nothing: no second Active call and no write to
  // the save.
  if (chosen == nullptr || chosen == m_ActiveMap.Get()) return;
  // Set before the calls below, so code that asks for the active map while they run gets the new
  // one.
  m_ActiveMap = chosen;
  if (Data::PlayerData* save = BoardContext::Save()) save->m_Data.m_MapLocalData.m_ActiveMap = _index;
  // Maps switch in list order. For index 1 of three: map 0 off, map 1 on, map 2 off.
  for (const auto& ref : m_Maps) {
    Map* map = ref.Get();
    if (map == nullptr) continue;
    if (map == chosen)
      map->Active();
    else
      map->DeActive();
  }
}

MapController* MapController::Find() {
  if (const auto* level = Managers::LevelManager::Instance())
    if (const Engine::SceneObject* object = level->m_MapControllerObject.Get())
      if (auto* controller = object->GetComponent<MapController>()) return controller;
  // Reached when there is no level manager, or its object is gone or carries no controller.
  Engine::World* world = Engine::World::Current();
  return world != nullptr ? world->FindFirstOfType<MapController>() : nullptr;
}

Map* MapController::FindActiveMap() {
  const MapController* controller = Find();
  return controller != nullptr ? controller->GetActiveMap() : nullptr;
}

Grid* MapController::FindActiveGrid() {
  const Map* map = FindActiveMap();
  return map != nullptr ? map->m_Grid.Get() : nullptr;
}

void MapController::OnEnable() {
  Managers::EventManager::StartListening(Events::PlayStart,
                                         Managers::EventListener::Of(this, &MapController::OnPlayStart));
}

void MapController::OnDisable() {
  Managers::EventManager::StopListening(Events::PlayStart,
                                        Managers::EventListener::Of(this, &MapController::OnPlayStart));
}

void MapController::OnPlayStart(const Managers::EventPayload& /*_payload*/) {
  // Records come first, so the map activated below already has one if there is a save. Without a
  // save, index 0 is used.
  CheckNullDatas();
  const Data::PlayerData* save = BoardContext::Save();
  SetMap(ClampMapIndex(save != nullptr ? save->m_Data.m_MapLocalData.m_ActiveMap : 0));
}

}  // namespace Zarvo::Game
