/*
 * Reuses copies of a template: a request gets the first inactive copy, or a new one if the pool
 * may grow. There is no call to return a copy, since its inactive state alone marks it as free.
 * Each new copy is listed both here and in the waiting pool.
 */
#include "game/effects/object_pooler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Zarvo::Game {

std::string ObjectPooler::PoolName() const { return "[SimpleObjectPooler] " + GetName(); }

Engine::SceneObject* ObjectPooler::PoolRoot() const {
  Engine::ObjectPool* pool = GetWaitingPool();
  return pool != nullptr ? &pool->GetObject() : nullptr;
}

void ObjectPooler::FillPool() {
  if (!ObjectToPool) return;
  Engine::ObjectPool& pool = CreateWaitingPool();
  m_PooledObjects.clear();
  // A pool shared with a pooler of the same name already holds copies: take them over.
  for (const auto& ref : pool.m_PooledObjects)
    if (ref) m_PooledObjects.push_back(ref);
  pool.GetObject().SetParent(m_PoolParent.Get());
  // With a size of 20 and 5 copies taken over, 15 are made; with more than 20 the number is
  // negative and the loop does not run.
  const int toMake = PoolSize - static_cast<int>(m_PooledObjects.size());
  for (int i = 0; i < toMake; ++i) AddOneObject();
}

Engine::SceneObject* ObjectPooler::GetPooledObject() {
  // Dropping the destroyed copies first lets the loop below use each reference without a null
  // check.
  std::erase_if(m_PooledObjects, [](const Engine::Ref<Engine::SceneObject>& _ref) { return !_ref; });
  for (const auto& ref : m_PooledObjects) {
    Engine::SceneObject* object = ref.Get();
    if (!object->IsActiveInHierarchy() && !object->IsPendingDestroy()) return object;
  }
  return PoolCanExpand ? AddOneObject() : nullptr;
}

Engine::SceneObject* ObjectPooler::AddOneObject() {
  if (!ObjectToPool) {
    Engine::Log::Warning("The object pooler on " + GetName() + " has no template defined");
    return nullptr;
  }
  Engine::ObjectPool& pool = CreateWaitingPool();
  Engine::World& world = GetWorld();
  // Made and deactivated in one batch, so that the copy's hooks wait until it is first handed out.
  world.BeginSpawnBatch();
  Engine::SceneObject& copy = ObjectToPool->Instantiate(world, m_NestWaitingPool ? &pool.GetObject() : nullptr);
  copy.SetActive(false);
  // The number is the count before this copy is added, so an empty list starts at 0.
  copy.SetName(ObjectToPool->GetName() + "-" + std::to_string(m_PooledObjects.size()));
  world.EndSpawnBatch();
  m_PooledObjects.emplace_back(&copy);
  pool.m_PooledObjects.emplace_back(&copy);
  return &copy;
}

}  // namespace Zarvo::Game
