/*
 * Reads the list of boost buttons from the asset's "m_Buttons" JSON field.
 */
#include "game/economy/boost_settings.h"

#include "engine/core/asset_reader.h"

namespace Zarvo::Data {

void BoostSettings::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_Buttons", m_Buttons);
}

}  // namespace Zarvo::Data
