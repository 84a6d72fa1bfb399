#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset_reader.h"
#include "game/core/singleton_asset.h"

namespace Zarvo::Core::Data {

// A settings asset holding a list of other assets in editor order, looked up by asset name. Its
// file lists the items by name under "m_Items".
template <class T, class I>
class Database : public Utilities::SingletonAsset<T> {
 public:
  std::vector<std::shared_ptr<I>> m_Items;

  // The first item whose asset name is exactly _name, or nothing.
  I* GetItem(const std::string& _name) const {
    for (const auto& item : m_Items)
      if (item && item->GetName() == _name) return item.get();
    return nullptr;
  }
  std::shared_ptr<I> GetItemShared(const std::string& _name) const {
    for (const auto& item : m_Items)
      if (item && item->GetName() == _name) return item;
    return nullptr;
  }

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override {
    const Engine::Json* items = _reader.Key(_json, "m_Items");
    if (items == nullptr) return;
    if (!items->is_array()) {
      _reader.GetReport().Add("m_Items", "expected a list of asset names");
      return;
    }
    m_Items.clear();
    for (const auto& entry : *items) {
      if (!entry.is_string()) {
        _reader.GetReport().Add("m_Items", "expected an asset name");
        continue;
      }
      auto item = _reader.Find<I>(entry.get<std::string>());
      if (!item) {
        _reader.GetReport().Add("m_Items", "no asset named \"" + entry.get<std::string>() + "\"");
        continue;
      }
      m_Items.push_back(std::move(item));
    }
  }
};

}  // namespace Zarvo::Core::Data
