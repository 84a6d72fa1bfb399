/*
 * Queues scene loads and unloads and carries them out, in queue order, when AdvanceOperations is
 * called; LoadNow skips the queue. Both ways end in Build, and removal ends in UnloadNow. m_Loaded
 * owns the scenes and m_Active merely refers to one of them. The caller follows a queued request
 * through the shared AsyncOperation.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

SceneManager::~SceneManager() = default;

// Registering a name again replaces its builder.
void SceneManager::Register(const std::string& _name, Builder _builder) { m_Builders[_name] = std::move(_builder); }

std::shared_ptr<AsyncOperation> SceneManager::LoadAdditiveAsync(const std::string& _name) {
  if (!IsRegistered(_name)) {
    Log::Error("Scene \"" + _name + "\" is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  m_Pending.push_back({OpKind::LoadAdditive, _name, {}, op, 0});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(const std::string& _name) {
  Scene* scene = FindLoaded(_name);
  if (scene == nullptr) {
    Log::Error("Scene \"" + _name + "\" is not loaded");
    return nullptr;
  }
  return UnloadAsync(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(Scene& _scene) {
  auto op = std::make_shared<AsyncOperation>();
  m_Pending.push_back({OpKind::Unload, _scene.GetName(), Ref<Scene>(&_scene), op, 0});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAlone(const std::string& _name) {
  if (!IsRegistered(_name)) {
    Log::Error("Scene \"" + _name + "\" is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  m_Pending.push_back({OpKind::LoadAlone, _name, {}, op, 0});
  return op;
}

Scene* SceneManager::LoadNow(const std::string& _name) {
  if (!IsRegistered(_name)) {
    Log::Error("Scene \"" + _name + "\" is not registered");
    return nullptr;
  }
  return Build(_name);
}

Scene* SceneManager::FindLoaded(const std::string& _name) const {
  // A name can be loaded more than once; the earliest one still loaded is returned.
  for (const auto& s : m_Loaded)
    if (s->GetName() == _name) return s.get();
  return nullptr;
}

Scene* SceneManager::GetActive() const {
  if (Scene* s = m_Active.Get()) return s;
  return m_Loaded.empty() ? nullptr : m_Loaded.front().get();
}

bool SceneManager::SetActive(Scene& _scene) {
  // A scene whose builder is still running is refused here, since m_Loaded is set after it.
  if (!_scene.IsLoaded()) return false;
  m_Active = &_scene;
  return true;
}

Scene* SceneManager::Build(const std::string& _name) {
  auto owned = std::make_unique<Scene>(*m_World, _name);
  Scene& scene = *owned;
  // Stored before the builder runs, so the builder can already find the scene by name.
  m_Loaded.push_back(std::move(owned));
  if (!m_Active) m_Active = &scene;
  m_World->BeginSpawnBatch();
  // Callers have checked the name: for an unknown one, operator[] would insert an empty builder,
  // and calling that throws.
  m_Builders[_name](scene);
  scene.m_Loaded = true;
  m_World->EndSpawnBatch();
  return &scene;
}

void SceneManager::UnloadNow(Scene& _scene) {
  // Destroying one root may remove or move others, so the loop works on its own list of refs and
  // not on the scene's changing vector.
  std::vector<Ref<SceneObject>> roots;
  for (const auto& r : _scene.GetRoots()) roots.emplace_back(r.get());
  for (const auto& r : roots)
    if (SceneObject* o = r.Get()) m_World->DestroyNow(*o);
  _scene.m_Loaded = false;
  auto it = std::find_if(m_Loaded.begin(), m_Loaded.end(), [&](const auto& _s) { return _s.get() == &_scene; });
  if (it == m_Loaded.end()) return;
  // Keeps the scene alive past the erase, so it is destroyed only after another active scene has
  // been picked.
  std::unique_ptr<Scene> owned = std::move(*it);
  m_Loaded.erase(it);
  if (m_Active == owned.get()) m_Active = m_Loaded.empty() ? nullptr : m_Loaded.front().get();
}

void SceneManager::AdvanceOperations() {
  std::vector<Pending> pending;
  // Requests made by builders or by objects being destroyed land in the emptied m_Pending and wait
  // for the next call, so the loop's vector does not change under it.
  pending.swap(m_Pending);
  for (Pending& p : pending) {
    ++p.m_Frames;
    switch (p.m_Kind) {
      case OpKind::LoadAdditive:
        // The first call counts 1, reports 0.5 and queues the entry again; the second counts 2 and
        // builds. The continue skips the lines that mark the operation done.
        if (p.m_Frames < 2) {
          p.m_Op->m_Progress = 0.5F;
          m_Pending.push_back(std::move(p));
          continue;
        }
        Build(p.m_Name);
        break;
      case OpKind::Unload:
        if (p.m_Frames < 2) {
          p.m_Op->m_Progress = 0.5F;
          m_Pending.push_back(std::move(p));
          continue;
        }
        // If the scene is already gone there is nothing to unload, and the operation still
        // completes.
        if (Scene* s = p.m_Scene.Get()) UnloadNow(*s);
        break;
      case OpKind::LoadAlone:
        // Runs on its first call, and also removes scenes built by entries before it in the same
        // call. Additive loads still waiting are kept and load beside the new scene later.
        UnloadAllNow();
        // With no active scene left, Build makes the new one active.
        m_Active.Reset();
        Build(p.m_Name);
        break;
    }
    p.m_Op->m_Progress = 1.0F;
    p.m_Op->m_IsDone = true;
  }
}

void SceneManager::UnloadAllNow() {
  while (!m_Loaded.empty()) UnloadNow(*m_Loaded.back());
}

}  // namespace Engine
