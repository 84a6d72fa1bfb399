#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/json.h"
#include "engine/core/nearest_name.h"
#include "engine/core/record.h"

namespace Engine {

// Handed to Asset::Read: finds the other assets of the same folder by name and collects problems.
class AssetReader {
 public:
  AssetReader(const std::vector<std::shared_ptr<Asset>>& _assets, std::string _file)
      : m_Assets(&_assets), m_File(std::move(_file)) {
    m_Report.m_UnknownKeys = true;
  }

  template <class T>
  std::shared_ptr<T> Find(const std::string& _name) const {
    for (const auto& a : *m_Assets)
      if (a->GetName() == _name)
        if (auto t = std::dynamic_pointer_cast<T>(a)) return t;
    return nullptr;
  }
  // Reads a plain field when the key is present; a wrong type is noted and keeps the default.
  template <class T>
  void Field(const Json& _json, const char* _key, T& _out) {
    m_Known.emplace_back(_key);
    if (auto it = _json.find(_key); it != _json.end()) Records::Read(*it, _out, m_Report, _key);
  }
  // Resolves a reference written as the other asset's name; a missing name is noted.
  template <class T>
  void Reference(const Json& _json, const char* _key, std::shared_ptr<T>& _out) {
    m_Known.emplace_back(_key);
    auto it = _json.find(_key);
    if (it == _json.end() || it->is_null()) return;
    if (!it->is_string()) {
      m_Report.Add(_key, "expected an asset name");
      return;
    }
    _out = Find<T>(it->get<std::string>());
    if (!_out) m_Report.Add(_key, "no asset named \"" + it->get<std::string>() + "\" of the right type");
  }
  template <class T>
  void Reference(const Json& _json, const char* _key, std::weak_ptr<T>& _out) {
    std::shared_ptr<T> found;
    Reference(_json, _key, found);
    if (found) _out = found;
  }
  // The value under _key for an asset that reads it by hand, or null; the key counts as known.
  const Json* Key(const Json& _json, const char* _key) {
    m_Known.emplace_back(_key);
    auto it = _json.find(_key);
    return it == _json.end() ? nullptr : &*it;
  }
  // Notes every key of the asset's object that its Read did not ask for (besides "type" and
  // "name"), with the nearest known key.
  void CheckUnknownKeys(const Json& _json) {
    if (!_json.is_object()) return;
    for (auto it = _json.begin(); it != _json.end(); ++it) {
      if (it.key() == "type" || it.key() == "name") continue;
      if (std::find(m_Known.begin(), m_Known.end(), it.key()) != m_Known.end()) continue;
      m_Report.Add(it.key(), "unknown key, ignored" + DidYouMean(it.key(), m_Known));
    }
  }
  Records::Report& GetReport() { return m_Report; }
  const std::string& GetFile() const { return m_File; }

 private:
  const std::vector<std::shared_ptr<Asset>>* m_Assets;
  std::string m_File;
  Records::Report m_Report;
  std::vector<std::string_view> m_Known;
};

}  // namespace Engine
