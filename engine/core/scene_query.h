#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class SceneObject;
class World;

// Looks over the objects of the loaded scenes, in scene order and depth first (a parent before its
// children), seeing only objects that are active in the hierarchy.
class SceneQuery {
 public:
  // The active objects as they are now. The list is taken before anything is called, so the
  // callback may change the scenes: an object it destroys or deactivates is not visited after.
  static std::vector<Ref<SceneObject>> ActiveObjects(World& _world);
  static void ForEachActive(World& _world, const std::function<void(SceneObject&)>& _visit);
  // The first active object with exactly this name, or null.
  static SceneObject* Find(World& _world, std::string_view _name);
};

}  // namespace Engine
