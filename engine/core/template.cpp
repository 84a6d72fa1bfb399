/*
 * Makes a copy by creating a named object and running the builder on it inside one spawn batch.
 */
#include "engine/core/template.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

SceneObject& Template::Instantiate(World& _world, SceneObject* _parent) const {
  _world.BeginSpawnBatch();
  SceneObject& root = _world.CreateObject(m_Name + "(Clone)", _parent);
  if (m_Builder) m_Builder(root);
  _world.EndSpawnBatch();
  return root;
}

}  // namespace Engine
