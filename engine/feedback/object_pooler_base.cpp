/*
 * Finds or makes the scene object that holds a pooler's copies, and destroys it again.
 */
#include "engine/feedback/object_pooler_base.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {

std::string ObjectPoolerBase::PoolName() const { return "[ObjectPooler] " + GetName(); }

ObjectPool& ObjectPoolerBase::CreateWaitingPool() {
  if (ObjectPool* pool = m_WaitingPool.Get()) return *pool;
  const std::string name = PoolName();
  if (m_MutualizeWaitingPools) {
    for (ObjectPool* pool : GetWorld().FindAllOfType<ObjectPool>(true)) {
      // A holder already marked for destruction can still turn up in the search; adopting it would
      // leave this pooler with a pool about to vanish.
      if (pool->GetName() == name && !pool->GetObject().IsPendingDestroy()) {
        m_WaitingPool = pool;
        return *pool;
      }
    }
  }
  Scene* scene = GetObject().GetScene();
  SceneObject& holder = scene != nullptr ? scene->CreateObject(name) : GetWorld().CreateObject(name);
  ObjectPool& pool = holder.AddComponent<ObjectPool>();
  m_WaitingPool = &pool;
  return pool;
}

void ObjectPoolerBase::DestroyObjectPool() {
  if (ObjectPool* pool = m_WaitingPool.Get()) {
    // Copies are destroyed one by one because, without m_NestWaitingPool, they need not be
    // children of the holder.
    for (const auto& ref : pool->m_PooledObjects)
      if (SceneObject* o = ref.Get()) o->Destroy();
    pool->GetObject().Destroy();
  }
  m_WaitingPool.Reset();
}

}  // namespace Engine
