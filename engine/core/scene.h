/*
 * Declares the owner of a scene's root objects, which its friend classes fill, move and mark as
 * loaded.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class SceneObject;
class World;

// A loaded scene: a name and the root objects it owns.
class Scene final : public Object {
 public:
  Scene(World& _world, std::string _name) : m_World(&_world), m_Name(std::move(_name)) {}
  // Defined in the source file, where SceneObject is complete, as deleting the roots requires.
  ~Scene() override;

  const std::string& GetName() const { return m_Name; }
  World& GetWorld() const { return *m_World; }
  const std::vector<std::unique_ptr<SceneObject>>& GetRoots() const { return m_Roots; }
  bool IsLoaded() const { return m_Loaded; }

  SceneObject& CreateObject(std::string _name);
  SceneObject* FindRoot(const std::string& _name) const;

 private:
  friend class SceneManager;
  friend class SceneObject;
  friend class World;

  void AdoptRoot(std::unique_ptr<SceneObject> _object);
  std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& _object);

  World* m_World;
  std::string m_Name;
  // Objects with a parent are owned by that parent instead.
  std::vector<std::unique_ptr<SceneObject>> m_Roots;
  // Becomes true once the builder has run, and false after unloading has destroyed the roots.
  bool m_Loaded = false;
};

}  // namespace Engine
