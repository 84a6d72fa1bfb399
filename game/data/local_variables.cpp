/*
 * Reads the production stage from an asset and reports a number that names no stage.
 */
#include "game/data/local_variables.h"

#include "engine/core/asset_reader.h"

namespace Zarvo::Data {

void LocalVariables::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  int stage = static_cast<int>(m_ProductionType);
  _reader.Field(_json, "m_ProductionType", stage);
  // Tested before the cast: 3 or -1 is reported and the stage stays as it was.
  if (stage >= static_cast<int>(ProductionType::Prototype) && stage <= static_cast<int>(ProductionType::Launch))
    m_ProductionType = static_cast<ProductionType>(stage);
  else
    _reader.GetReport().Add("m_ProductionType", "expected 0 (Prototype), 1 (SoftLaunch) or 2 (Launch)");
}

}  // namespace Zarvo::Data
