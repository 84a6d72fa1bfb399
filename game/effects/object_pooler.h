#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/feedback/object_pooler_base.h"

namespace Zarvo::Game {

// Keeps inactive copies of a template and hands out free ones. Callers activate what they get and
// give it back by deactivating it.
class ObjectPooler : public Engine::ObjectPoolerBase {
 public:
  std::shared_ptr<Engine::Template> ObjectToPool;
  Engine::Ref<Engine::SceneObject> m_PoolParent;
  int PoolSize = 20;
  bool PoolCanExpand = true;

  void FillPool() override;
  std::string PoolName() const override;
  Engine::SceneObject* GetPooledObject() override;
  Engine::SceneObject* AddOneObject();

  // The waiting pool object.
  Engine::SceneObject* PoolRoot() const;
  const std::vector<Engine::Ref<Engine::SceneObject>>& GetPooledObjects() const { return m_PooledObjects; }

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> m_PooledObjects;
};

}  // namespace Zarvo::Game
