#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_list.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Engine {

class AssetStore;
class Component;
class SceneObject;

// The running game: scenes, time, routines, per-frame hook lists and services. One world is current
// at a time; the game's static helpers reach it through Current().
class World {
 public:
  struct Settings {
    std::filesystem::path m_ContentDir;
    std::filesystem::path m_DataDir;
  };

  explicit World(Settings _settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  const Settings& GetSettings() const { return m_Settings; }
  Time& GetTime() { return m_Time; }
  const Time& GetTime() const { return m_Time; }
  SceneManager& GetScenes() { return m_Scenes; }
  RoutineScheduler& GetRoutines() { return m_Routines; }
  AssetStore& GetAssets() { return *m_Assets; }

  // One frame; the real delta is capped at a third of a second.
  void Step(float _realDelta);
  // Runs the quit hooks of every component, then tears every scene down.
  void Quit();
  // As a quit does (every component's quit hook, then every scene torn down), but the world stays:
  // pending scene loads are dropped and loaded assets forgotten, so the next scene built reads its
  // content files again. Called between frames.
  void Restart();
  bool IsQuitting() const { return m_Quitting; }
  bool QuitRequested() const { return m_QuitRequested; }
  // Asks the application loop to quit after this frame.
  void RequestQuit() { m_QuitRequested = true; }

  // A new object at the root of the active scene, or under _parent.
  SceneObject& CreateObject(std::string _name, SceneObject* _parent = nullptr);
  void Destroy(SceneObject& _object);
  void Destroy(Component& _component);

  // The first component of type T on an active object of the loaded scenes, in scene order.
  template <class T>
  T* FindFirstOfType() const;
  template <class T>
  std::vector<T*> FindAllOfType(bool _includeInactive = false) const;

  template <class T, class... Args>
  T& AddService(Args&&... _args) {
    auto owned = std::make_unique<T>(std::forward<Args>(_args)...);
    T& ref = *owned;
    const std::size_t slot = ServiceSlot<T>();
    if (slot >= m_ServiceIndex.size()) m_ServiceIndex.resize(slot + 1, nullptr);
    m_ServiceIndex[slot] = owned.get();
    m_Services.push_back(std::move(owned));
    return ref;
  }
  // Asked many times a frame (every gear's ray asks for physics): an array read, no hashing.
  template <class T>
  T* GetService() const {
    const std::size_t slot = ServiceSlot<T>();
    return slot < m_ServiceIndex.size() ? static_cast<T*>(m_ServiceIndex[slot]) : nullptr;
  }

  // While a spawn batch is open, new objects wait; closing the last batch creates and enables them
  // in creation order, as a scene or a template copy comes to life all at once.
  void BeginSpawnBatch() { ++m_SpawnBatch; }
  void EndSpawnBatch();
  bool InSpawnBatch() const { return m_SpawnBatch > 0; }

  // Engine internals used by objects and components.
  void OnObjectCreated(SceneObject& _object);
  void ActivateComponent(Component& _component);
  void DeactivateComponent(Component& _component);
  std::size_t UpdateCount() const { return m_Update.Size(); }

 private:
  void RunFixedSteps();
  void RunPendingStarts();
  void FlushDestroyed();
  void RunQuitHooks();
  void DestroyNow(SceneObject& _object);
  void CallHook(Component& _c, FrameList& _list, std::uint8_t _bit, void (Component::*_hook)());

  // A small number of its own for each service type, given on first use, the same in every world.
  static std::size_t NextServiceSlot();
  template <class T>
  static std::size_t ServiceSlot() {
    static const std::size_t slot = NextServiceSlot();
    return slot;
  }

  friend class SceneManager;

  Settings m_Settings;
  World* m_Previous = nullptr;
  Time m_Time;
  std::unique_ptr<AssetStore> m_Assets;
  RoutineScheduler m_Routines{m_Time};
  SceneManager m_Scenes{*this};
  FrameList m_FixedUpdate{1};
  FrameList m_Update{0};
  FrameList m_LateUpdate{2};
  std::vector<Ref<Component>> m_PendingStart;
  std::vector<Ref<SceneObject>> m_DestroyQueue;
  std::vector<Ref<Component>> m_ComponentDestroyQueue;
  std::vector<Ref<SceneObject>> m_SpawnQueue;
  std::vector<std::unique_ptr<Service>> m_Services;
  std::vector<Service*> m_ServiceIndex;  // by ServiceSlot<T>(); null where the world has none
  int m_SpawnBatch = 0;
  bool m_Quitting = false;
  bool m_QuitRequested = false;
};

}  // namespace Engine

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace Engine {

template <class T>
T* World::FindFirstOfType() const {
  for (std::size_t i = 0; i < m_Scenes.LoadedCount(); ++i) {
    for (const auto& root : m_Scenes.GetLoaded(i).GetRoots())
      if (T* t = root->GetComponentInChildren<T>(false)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindAllOfType(bool _includeInactive) const {
  std::vector<T*> out;
  for (std::size_t i = 0; i < m_Scenes.LoadedCount(); ++i)
    for (const auto& root : m_Scenes.GetLoaded(i).GetRoots()) root->GetComponentsInChildren<T>(out, _includeInactive);
  return out;
}

}  // namespace Engine
