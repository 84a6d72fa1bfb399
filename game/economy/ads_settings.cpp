/*
 * Fills the ad settings from the asset's JSON, each field under its member's own name.
 */
#include "game/economy/ads_settings.h"

#include "engine/core/asset_reader.h"

namespace Zarvo::Data {

void AdsSettings::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_AppKey", m_AppKey);
  _reader.Field(_json, "m_SimulatedNetwork", m_SimulatedNetwork);
}

}  // namespace Zarvo::Data
