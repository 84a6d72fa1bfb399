#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"

namespace Engine {

class AssetReader;

// A settings asset: editor data loaded from a JSON file of the content folder.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& GetName() const { return m_Name; }
  void SetName(std::string _name) { m_Name = std::move(_name); }
  // Fills the asset from its JSON object; references to other assets resolve through the reader.
  virtual void Read(const Json& /*_json*/, AssetReader& /*_reader*/) {}

 private:
  std::string m_Name;
};

// Asset types by the name their files give in "type".
class AssetTypes {
 public:
  using Factory = std::function<std::shared_ptr<Asset>()>;
  static void Register(const std::string& _type, Factory _factory);
  template <class T>
  static void Register(const std::string& _type) {
    Register(_type, [] { return std::make_shared<T>(); });
  }
  static std::shared_ptr<Asset> Create(const std::string& _type);
};

// Loads resource folders from the content directory. A resource folder name maps to a directory
// below the content directory; each JSON file there holds one asset ({"type": ..., fields}) or
// several ({"assets": [...]}). The asset's name is its "name" key or else the file's stem.
class AssetStore {
 public:
  explicit AssetStore(std::filesystem::path _contentDir) : m_ContentDir(std::move(_contentDir)) {}

  const std::filesystem::path& GetContentDir() const { return m_ContentDir; }
  void MapFolder(const std::string& _resourceFolder, const std::filesystem::path& _relativeDir);
  // Every asset of the folder in enumeration order (files sorted by path); loaded on the first call.
  const std::vector<std::shared_ptr<Asset>>& LoadFolder(const std::string& _resourceFolder);
  bool IsLoaded(const std::string& _resourceFolder) const { return m_Folders.contains(_resourceFolder); }
  // Adds an asset made in code (tests, generated content) to a folder, loading the folder first.
  void Add(const std::string& _resourceFolder, std::shared_ptr<Asset> _asset);
  // Forgets every loaded folder (the mappings stay): the next lookup reads the files again. Assets
  // still held elsewhere live on as they were.
  void Forget() { m_Folders.clear(); }
  // Marks a folder as loaded with exactly these assets (test fixtures).
  void SetFolder(const std::string& _resourceFolder, std::vector<std::shared_ptr<Asset>> _assets);

  template <class T>
  std::shared_ptr<T> FindFirst(const std::string& _resourceFolder) {
    for (const auto& a : LoadFolder(_resourceFolder))
      if (auto t = std::dynamic_pointer_cast<T>(a)) return t;
    return nullptr;
  }
  template <class T>
  std::shared_ptr<T> Find(const std::string& _resourceFolder, const std::string& _name) {
    for (const auto& a : LoadFolder(_resourceFolder))
      if (a->GetName() == _name)
        if (auto t = std::dynamic_pointer_cast<T>(a)) return t;
    return nullptr;
  }

 private:
  std::filesystem::path m_ContentDir;
  std::map<std::string, std::filesystem::path> m_Mappings;
  std::map<std::string, std::vector<std::shared_ptr<Asset>>> m_Folders;
};

}  // namespace Engine
