/*
 * Searches the loaded scenes depth first, scene by scene and root by root, and stops at the first
 * active object that carries the tag.
 */
#include "game/kit/screen.h"

namespace Zarvo::UI {

namespace {
Engine::SceneObject* FindTagged(Engine::SceneObject& _object, const std::string& _tag) {
  // An inactive object ends the search of its whole branch, so children under it are not found.
  if (!_object.IsActiveInHierarchy()) return nullptr;
  if (_object.GetTag() == _tag) return &_object;
  for (std::size_t i = 0; i < _object.GetChildCount(); ++i)
    if (Engine::SceneObject* found = FindTagged(_object.GetChild(i), _tag)) return found;
  return nullptr;
}
}  // namespace

Engine::SceneObject* FindWithTag(Engine::World& _world, const std::string& _tag) {
  Engine::SceneManager& scenes = _world.GetScenes();
  for (std::size_t i = 0; i < scenes.LoadedCount(); ++i)
    for (const auto& root : scenes.GetLoaded(i).GetRoots())
      if (Engine::SceneObject* found = FindTagged(*root, _tag)) return found;
  return nullptr;
}

}  // namespace Zarvo::UI
