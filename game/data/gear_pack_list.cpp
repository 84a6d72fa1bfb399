/*
 * Reads the gear names from the asset and finds a gear by its level.
 */
#include "game/data/gear_pack_list.h"

#include "engine/core/asset_reader.h"

#include <cstddef>

namespace Zarvo::Data {

Engine::Template* GearPackList::GetGear(int _level) const {
  // With three gears, levels 1 to 3 give entries 0 to 2, while 0 and 4 give null.
  if (_level < 1 || static_cast<std::size_t>(_level) > m_Gears.size()) return nullptr;
  return m_Gears[static_cast<std::size_t>(_level - 1)].get();
}

void GearPackList::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_Gears", m_GearNames);
}

}  // namespace Zarvo::Data
