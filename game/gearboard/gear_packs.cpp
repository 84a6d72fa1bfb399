/*
 * Turns the pack and gear definition assets of one folder into linked gear templates. Lookups load
 * the folder, build a pack's templates on first use and then link them by list position; packs
 * made in code skip the store but end in the same linking step. The pack owns its templates, and
 * the lookups by id or position give out plain pointers into it.
 */
#include "game/gearboard/gear_packs.h"

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "game/data/gear_pack_list.h"
#include "game/gearboard/board_asset_types.h"
#include "game/gearboard/gear_template.h"

namespace Zarvo::Game {

namespace {

const std::vector<std::shared_ptr<Engine::Asset>>& LoadPacks(Engine::AssetStore& _store) {
  RegisterBoardAssetTypes();
  if (!_store.IsLoaded(GearPacks::kFolder)) _store.MapFolder(GearPacks::kFolder, "gearpacks");
  return _store.LoadFolder(GearPacks::kFolder);
}

}  // namespace

void GearPacks::ResolveAll(Engine::AssetStore& _store) {
  // The folder holds gear definitions as well as packs; the cast passes over whatever is not a
  // pack.
  for (const auto& asset : LoadPacks(_store))
    if (auto pack = std::dynamic_pointer_cast<Data::GearPackList>(asset)) Resolve(_store, *pack);
}

std::shared_ptr<Data::GearPackList> GearPacks::Find(Engine::AssetStore& _store, const std::string& _name) {
  LoadPacks(_store);
  auto pack = _store.Find<Data::GearPackList>(kFolder, _name);
  if (!pack) {
    Engine::Log::Error("Gear pack \"" + _name + "\" not found in content/gearpacks");
    return nullptr;
  }
  Resolve(_store, *pack);
  return pack;
}

void GearPacks::Resolve(Engine::AssetStore& _store, Data::GearPackList& _pack) {
  // A pack that already has templates is left alone, so pointers to them stay valid. If no name
  // could be resolved, the next call tries again.
  if (!_pack.m_Gears.empty() || _pack.m_GearNames.empty()) return;
  for (const std::string& name : _pack.m_GearNames) {
    auto definition = _store.Find<GearDefinition>(kFolder, name);
    if (!definition) {
      Engine::Log::Error("Gear pack \"" + _pack.GetName() + "\": no gear definition named \"" + name + "\"");
      // A missing entry closes the gap: if B is missing from A, B, C, then C moves to position 1
      // and becomes A's next gear.
      continue;
    }
    _pack.m_Gears.push_back(std::make_shared<GearTemplate>(name, definition->m_Data));
  }
  Link(_pack);
}

std::shared_ptr<Data::GearPackList> GearPacks::Make(
    const std::string& _name, const std::vector<std::pair<std::string, GearDefinition::Data>>& _gears) {
  auto pack = std::make_shared<Data::GearPackList>();
  pack->SetName(_name);
  for (const auto& [name, data] : _gears) {
    pack->m_GearNames.push_back(name);
    pack->m_Gears.push_back(std::make_shared<GearTemplate>(name, data));
  }
  Link(*pack);
  return pack;
}

void GearPacks::Link(Data::GearPackList& _pack) {
  const int count = _pack.Count();
  for (int i = 0; i < count; ++i) {
    GearTemplate* gear = TemplateAt(&_pack, i);
    if (gear == nullptr) continue;
    // List order decides the links, not the level. Positions -1 and count give null, so the first
    // gear has no previous one and the last cannot be merged further.
    gear->SetNeighbours(TemplateAt(&_pack, i - 1), TemplateAt(&_pack, i + 1));
    if (gear->GetLevel() != i + 1)
      Engine::Log::Warning("Gear pack \"" + _pack.GetName() + "\": entry " + std::to_string(i + 1) + " (" +
                           gear->GetId() + ") has level " + std::to_string(gear->GetLevel()));
  }
}

GearTemplate* GearPacks::FindTemplate(const Data::GearPackList* _pack, const std::string& _id) {
  if (_pack == nullptr || _id.empty()) return nullptr;
  for (const auto& entry : _pack->m_Gears)
    if (auto* gear = dynamic_cast<GearTemplate*>(entry.get()); gear && gear->GetId() == _id) return gear;
  return nullptr;
}

GearTemplate* GearPacks::TemplateAt(const Data::GearPackList* _pack, int _index) {
  if (_pack == nullptr || _index < 0 || _index >= _pack->Count()) return nullptr;
  return dynamic_cast<GearTemplate*>(_pack->m_Gears[static_cast<std::size_t>(_index)].get());
}

int GearPacks::Count(const Data::GearPackList* _pack) { return _pack != nullptr ? _pack->Count() : 0; }

}  // namespace Zarvo::Game
