#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/feedback/object_pool.h"

namespace Engine {

class SceneObject;

// Base of the object poolers: copies of a template made ahead of time, kept inactive, and handed
// out when asked. The base owns the waiting pool object that holds the copies and fills the pool
// when the pooler is created; a kind of pooler says how (FillPool, GetPooledObject).
class ObjectPoolerBase : public Component {
 public:
  // Poolers of the same name share one waiting pool object (and the copies in it).
  bool m_MutualizeWaitingPools = false;
  // Copies are children of the waiting pool object.
  bool m_NestWaitingPool = true;

  virtual void FillPool() {}
  virtual std::string PoolName() const;
  // A free (inactive) copy, or null when there is none and none can be made.
  virtual SceneObject* GetPooledObject() = 0;

  // Destroys the waiting pool object and every copy in it.
  void DestroyObjectPool();
  ObjectPool* GetWaitingPool() const { return m_WaitingPool.Get(); }

 protected:
  void OnCreate() override { FillPool(); }
  // Finds the waiting pool object named PoolName() (when sharing) or makes a new one, in this
  // pooler's scene.
  ObjectPool& CreateWaitingPool();

  Ref<ObjectPool> m_WaitingPool;
};

}  // namespace Engine
