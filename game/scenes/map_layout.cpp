/*
 * Reads each map layout through its own field list, and the map list from its single key, using
 * the asset reader.
 */
#include "game/scenes/map_layout.h"

#include "engine/core/asset_reader.h"

namespace Zarvo::Game {

void MapLayout::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  m_Data.VisitFields([&](const char* _key, auto& _field) { _reader.Field(_json, _key, _field); });
}

void MapList::Read(const Engine::Json& _json, Engine::AssetReader& _reader) { _reader.Field(_json, "m_Maps", m_Maps); }

}  // namespace Zarvo::Game
