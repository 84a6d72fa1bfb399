#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/world.h"

namespace Zarvo::Core::Utilities {

// Where the settings assets are looked up; it maps to kSettingsDir of the content folder.
inline constexpr const char* kSettingsFolder = "Programming/Assets";
inline constexpr const char* kSettingsDir = "assets";

// The store holding the settings folder of the current world, with the folder mapped.
inline Engine::AssetStore* SettingsStore() {
  Engine::World* world = Engine::World::Current();
  if (world == nullptr) return nullptr;
  Engine::AssetStore& store = world->GetAssets();
  if (!store.IsLoaded(kSettingsFolder)) store.MapFolder(kSettingsFolder, kSettingsDir);
  return &store;
}

// An editor-authored settings asset of which one instance is reached from anywhere: the first asset
// of type T in the settings folder, loaded the first time it is asked for.
template <class T>
class SingletonAsset : public Engine::Asset {
 public:
  static T* Instance() {
    // Asked for many times a frame: while the store still holds the asset, its address is the
    // answer, without taking and dropping a reference to it.
    if (s_address != nullptr && !s_instance.expired()) return s_address;
    Engine::AssetStore* store = SettingsStore();
    if (store == nullptr) return nullptr;
    auto found = store->FindFirst<T>(kSettingsFolder);
    s_instance = found;  // nothing found: search again on the next call
    s_address = found.get();
    return s_address;
  }

 private:
  static inline std::weak_ptr<T> s_instance;
  static inline T* s_address = nullptr;  // the asset s_instance points at; read only while that lives
};

}  // namespace Zarvo::Core::Utilities
