#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/event_payload.h"
#include "game/data/game_data_map.h"

namespace Zarvo::Game {

class Grid;
class Map;

// Keeps exactly one map active: the one whose index the save file names.
class MapController : public Engine::Component {
 public:
  // List position is the map index stored in the save file.
  std::vector<Engine::Ref<Map>> m_Maps;
  Engine::Ref<Map> m_ActiveMap;

  Map* GetActiveMap() const { return m_ActiveMap.Get(); }
  // Adds a record for every map whose id has none.
  void CheckNullDatas();
  // Out of range: nothing changes.
  void SetMap(int _index);
  // A saved index outside the list becomes the nearest map (with one warning).
  int ClampMapIndex(int _index) const;

  // The map controller of the level manager's board, or null.
  static MapController* Find();
  // That controller's active map, and the map's grid; null without a board.
  static Map* FindActiveMap();
  static Grid* FindActiveGrid();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlayStart(const Managers::EventPayload& _payload);
  // Boards of maps this level lacks (a renamed map, an edited save) are kept as they are; one
  // warning names them when maps of this level start new boards, so that an empty board is explained.
  void WarnOfUnknownBoards(const Data::Local::MapLocalData& _saved, const std::string& _newMaps) const;
};

}  // namespace Zarvo::Game
