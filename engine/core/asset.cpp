/*
 * Turns a folder's JSON files into assets in two passes and caches the list per folder name. The
 * first pass parses the sorted files, and Collect creates a named but still unread asset through
 * the AssetTypes registry for each usable entry. The second lets each asset read its fields and
 * references, then logs the problems found. A type must be registered before the folder is loaded,
 * or its entries are skipped. Bad files and entries are logged and dropped while the rest still
 * load.
 */
#include "engine/core/asset.h"

#include <algorithm>

#include "engine/core/asset_reader.h"
#include "engine/core/log.h"

namespace Engine {

namespace {
// Built on first use, so a type can register during static initialisation whatever the order of
// the files.
std::map<std::string, AssetTypes::Factory>& Factories() {
  static std::map<std::string, AssetTypes::Factory> factories;
  return factories;
}

struct PendingAsset {
  std::shared_ptr<Asset> m_Asset;
  // Points into the documents that LoadFolder holds, so it is valid only during that call.
  const Json* m_Json;
  std::string m_File;
};

void Collect(const Json& _entry, const std::string& _file, const std::string& _stem, std::vector<PendingAsset>& _out) {
  if (!_entry.is_object()) {
    Log::Error(_file + ": an asset must be a JSON object");
    return;
  }
  auto type = _entry.find("type");
  if (type == _entry.end() || !type->is_string()) {
    Log::Error(_file + ": an asset needs a \"type\"");
    return;
  }
  std::shared_ptr<Asset> asset = AssetTypes::Create(type->get<std::string>());
  if (!asset) {
    Log::Warning(_file + ": unknown asset type \"" + type->get<std::string>() + "\", skipped");
    return;
  }
  auto name = _entry.find("name");
  asset->SetName(name != _entry.end() && name->is_string() ? name->get<std::string>() : _stem);
  _out.push_back({std::move(asset), &_entry, _file});
}
}  // namespace

void AssetTypes::Register(const std::string& _type, Factory _factory) { Factories()[_type] = std::move(_factory); }

std::shared_ptr<Asset> AssetTypes::Create(const std::string& _type) {
  auto it = Factories().find(_type);
  return it == Factories().end() ? nullptr : it->second();
}

void AssetStore::MapFolder(const std::string& _resourceFolder, const std::filesystem::path& _relativeDir) {
  m_Mappings[_resourceFolder] = _relativeDir;
}

const std::vector<std::shared_ptr<Asset>>& AssetStore::LoadFolder(const std::string& _resourceFolder) {
  if (auto it = m_Folders.find(_resourceFolder); it != m_Folders.end()) return it->second;
  // The entry exists from here on, so a folder without a directory is cached as empty and warned
  // about once, until Forget. Later insertions into the map leave this reference valid.
  std::vector<std::shared_ptr<Asset>>& assets = m_Folders[_resourceFolder];

  auto mapping = m_Mappings.find(_resourceFolder);
  const std::filesystem::path dir =
      m_ContentDir / (mapping != m_Mappings.end() ? mapping->second : std::filesystem::path(_resourceFolder));
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    Log::Warning("Resource folder \"" + _resourceFolder + "\" has no directory at " + dir.string());
    return assets;
  }
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());

  // Sized once up front: growing the vector later could move the documents and leave m_Json
  // pointers dangling.
  std::vector<Json> documents(files.size());
  std::vector<PendingAsset> pending;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string error;
    if (!ReadJsonFile(files[i], documents[i], error)) {
      Log::Error("Asset file skipped: " + error);
      continue;
    }
    const std::string file = std::filesystem::relative(files[i], m_ContentDir, ec).string();
    const std::string stem = files[i].stem().string();
    const Json& doc = documents[i];
    if (auto list = doc.find("assets"); doc.is_object() && list != doc.end() && list->is_array()) {
      for (const Json& entry : *list) Collect(entry, file, stem, pending);
    } else {
      Collect(doc, file, stem, pending);
    }
  }
  for (const PendingAsset& p : pending) assets.push_back(p.m_Asset);
  // Every asset exists before any is read, so references may point forwards.
  for (const PendingAsset& p : pending) {
    // The reader gathers the keys that Read asks for, so each asset gets its own, and
    // CheckUnknownKeys has to come after Read.
    AssetReader reader(assets, p.m_File);
    p.m_Asset->Read(*p.m_Json, reader);
    reader.CheckUnknownKeys(*p.m_Json);
    for (const std::string& problem : reader.GetReport().m_Problems)
      Log::Warning(p.m_File + " (" + p.m_Asset->GetName() + "): " + problem);
  }
  return assets;
}

void AssetStore::Add(const std::string& _resourceFolder, std::shared_ptr<Asset> _asset) {
  // Without this the push below would create the entry itself, and LoadFolder would then take the
  // folder as loaded and not read its files.
  LoadFolder(_resourceFolder);
  m_Folders[_resourceFolder].push_back(std::move(_asset));
}

void AssetStore::SetFolder(const std::string& _resourceFolder, std::vector<std::shared_ptr<Asset>> _assets) {
  m_Folders[_resourceFolder] = std::move(_assets);
}

}  // namespace Engine
