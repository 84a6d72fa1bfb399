#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/template.h"

namespace Zarvo::Data {

// The gears of a map in level order: entry i is the gear of level i + 1. A map reaches its pack
// through its own reference. The file names the gear templates (m_Gears); whoever builds the
// templates fills m_Gears in the same order.
class GearPackList : public Engine::Asset {
 public:
  std::vector<std::shared_ptr<Engine::Template>> m_Gears;
  std::vector<std::string> m_GearNames;

  int Count() const { return static_cast<int>(m_Gears.size()); }
  // The gear of a level (1-based), or nothing outside the pack.
  Engine::Template* GetGear(int _level) const;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::Data
