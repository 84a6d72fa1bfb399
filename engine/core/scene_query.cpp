/*
 * Walks the loaded scenes' root objects recursively, either gathering handles or looking for a
 * name. An inactive object, or one waiting to be destroyed, cuts off its whole subtree in both
 * walks. Visiting goes through the gathered list and not the live tree, so a callback may alter
 * the tree meanwhile.
 */
#include "engine/core/scene_query.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

namespace {

void Collect(SceneObject& _object, std::vector<Ref<SceneObject>>& _out) {
  if (!_object.IsActiveInHierarchy() || _object.IsPendingDestroy()) return;
  _out.emplace_back(&_object);
  for (std::size_t i = 0; i < _object.GetChildCount(); ++i) Collect(_object.GetChild(i), _out);
}

SceneObject* FindIn(SceneObject& _object, std::string_view _name) {
  if (!_object.IsActiveInHierarchy() || _object.IsPendingDestroy()) return nullptr;
  if (_object.GetName() == _name) return &_object;
  for (std::size_t i = 0; i < _object.GetChildCount(); ++i)
    if (SceneObject* found = FindIn(_object.GetChild(i), _name)) return found;
  return nullptr;
}

}  // namespace

std::vector<Ref<SceneObject>> SceneQuery::ActiveObjects(World& _world) {
  std::vector<Ref<SceneObject>> objects;
  const SceneManager& scenes = _world.GetScenes();
  for (std::size_t i = 0; i < scenes.LoadedCount(); ++i)
    for (const auto& root : scenes.GetLoaded(i).GetRoots()) Collect(*root, objects);
  return objects;
}

void SceneQuery::ForEachActive(World& _world, const std::function<void(SceneObject&)>& _visit) {
  // Each handle is resolved and checked again just before its visit, because an earlier callback
  // may have freed the object, switched it off or queued its destruction. Objects added meanwhile
  // are not in the list.
  for (const Ref<SceneObject>& ref : ActiveObjects(_world)) {
    SceneObject* object = ref.Get();
    if (object != nullptr && object->IsActiveInHierarchy() && !object->IsPendingDestroy()) _visit(*object);
  }
}

SceneObject* SceneQuery::Find(World& _world, std::string_view _name) {
  const SceneManager& scenes = _world.GetScenes();
  for (std::size_t i = 0; i < scenes.LoadedCount(); ++i)
    for (const auto& root : scenes.GetLoaded(i).GetRoots())
      if (SceneObject* found = FindIn(*root, _name)) return found;
  return nullptr;
}

}  // namespace Engine
