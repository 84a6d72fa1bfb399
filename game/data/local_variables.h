#pragma once

#include "engine/core/asset.h"
#include "game/core/singleton_asset.h"

namespace Zarvo::Data {

// The build's production stage; the end screens and the chance meter pick their reward flow by it.
class LocalVariables : public Core::Utilities::SingletonAsset<LocalVariables> {
 public:
  enum class ProductionType { Prototype = 0, SoftLaunch = 1, Launch = 2 };

  ProductionType m_ProductionType = ProductionType::Prototype;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::Data
