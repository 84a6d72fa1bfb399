#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Scene;
class World;

// Progress of a scene load or unload; finishes on a later frame.
struct AsyncOperation {
  float m_Progress = 0.0F;
  bool m_IsDone = false;
};

// Scenes are registered by name with a builder that creates their objects; loading runs the builder
// into a new scene, unloading destroys the scene's objects.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(World& _world) : m_World(&_world) {}
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void Register(const std::string& _name, Builder _builder);
  bool IsRegistered(const std::string& _name) const { return m_Builders.contains(_name); }

  // Additive load: progress on the next frame's end, done (objects created) on the one after. Null
  // with an error line when the name is not registered.
  std::shared_ptr<AsyncOperation> LoadAdditiveAsync(const std::string& _name);
  std::shared_ptr<AsyncOperation> UnloadAsync(const std::string& _name);
  std::shared_ptr<AsyncOperation> UnloadAsync(Scene& _scene);
  // Replaces every loaded scene with this one, at the end of the current frame.
  std::shared_ptr<AsyncOperation> LoadAlone(const std::string& _name);
  // Builds a scene at once (boot and tests); it becomes active when it is the first.
  Scene* LoadNow(const std::string& _name);

  std::size_t LoadedCount() const { return m_Loaded.size(); }
  Scene& GetLoaded(std::size_t _index) const { return *m_Loaded[_index]; }
  Scene* FindLoaded(const std::string& _name) const;
  Scene* GetActive() const;
  bool SetActive(Scene& _scene);

  // Runs at the end of every frame.
  void AdvanceOperations();
  // Tears every scene down (world shutdown).
  void UnloadAllNow();
  // Drops the loads and unloads not yet done; their operations never finish.
  void CancelOperations() { m_Pending.clear(); }

 private:
  enum class OpKind { LoadAdditive, LoadAlone, Unload };
  struct Pending {
    OpKind m_Kind;
    std::string m_Name;
    Ref<Scene> m_Scene;
    std::shared_ptr<AsyncOperation> m_Op;
    int m_Frames = 0;
  };

  Scene* Build(const std::string& _name);
  void UnloadNow(Scene& _scene);

  World* m_World;
  std::map<std::string, Builder> m_Builders;
  std::vector<std::unique_ptr<Scene>> m_Loaded;
  Ref<Scene> m_Active;
  std::vector<Pending> m_Pending;
};

}  // namespace Engine
