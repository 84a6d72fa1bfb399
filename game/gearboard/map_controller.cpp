#include "game/gearboard/map_controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/player_data.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/map.h"

namespace Zarvo::Game {

void MapController::CheckNullDatas() {
  Data::PlayerData* save = BoardContext::Save();
  if (save == nullptr) return;
  auto& records = save->m_Data.m_MapLocalData.m_Data;
  if (records.size() == m_Maps.size()) return;
  records.clear();
  for (const auto& ref : m_Maps) {
    Map::MapRecord record;
    if (const Map* map = ref.Get()) record.m_Id = map->m_Id;
    records.push_back(std::move(record));
  }
}

void MapController::SetMap(int _index) {
  if (_index < 0 || _index >= static_cast<int>(m_Maps.size())) return;
  Map* chosen = m_Maps[static_cast<std::size_t>(_index)].Get();
  if (chosen == nullptr || chosen == m_ActiveMap.Get()) return;
  m_ActiveMap = chosen;
  if (Data::PlayerData* save = BoardContext::Save()) save->m_Data.m_MapLocalData.m_ActiveMap = _index;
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
  Engine::World* world = Engine::World::Current();
  return world != nullptr ? world->FindFirstOfType<MapController>() : nullptr;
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
  CheckNullDatas();
  const Data::PlayerData* save = BoardContext::Save();
  SetMap(save != nullptr ? save->m_Data.m_MapLocalData.m_ActiveMap : 0);
}

}  // namespace Zarvo::Game
