/*
 * Owns a scene's root objects and hands them over when they gain or lose a parent. A new object is
 * linked to its scene and stored before the world hears of it, so the world meets it in place.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string _name) {
  auto owned = std::make_unique<SceneObject>(*m_World, std::move(_name));
  SceneObject& object = *owned;
  object.m_Scene = this;
  m_Roots.push_back(std::move(owned));
  m_World->OnObjectCreated(object);
  return object;
}

SceneObject* Scene::FindRoot(const std::string& _name) const {
  for (const auto& root : m_Roots)
    if (root->GetName() == _name && !root->IsPendingDestroy()) return root.get();
  return nullptr;
}

// Only takes ownership; m_Parent and m_Scene are left to the caller.
void Scene::AdoptRoot(std::unique_ptr<SceneObject> _object) { m_Roots.push_back(std::move(_object)); }

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& _object) {
  auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [&](const auto& _r) { return _r.get() == &_object; });
  // Null tells SetParent that this scene does not own the object as a root, and it then changes
  // nothing.
  if (it == m_Roots.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  m_Roots.erase(it);
  return owned;
}

}  // namespace Engine
