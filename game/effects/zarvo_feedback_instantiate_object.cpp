/*
 * Spawns an object on each play and tells listeners about it. Initialisation may build a pool
 * under a holder object of its own; OnPlay then draws from that pool, and otherwise instantiates
 * the template directly. Both ways go through Place, which resolves position and rotation from the
 * two modes.
 */
#include "game/effects/zarvo_feedback_instantiate_object.h"

#include "engine/core/world.h"

namespace Zarvo::Feedbacks {

void ZarvoFeedbackInstantiateObject::OnInitialization(Engine::SceneObject& /*_owner*/) {
  if (!m_Active || !VfxCreateObjectPool) return;
  // Initialising again replaces the earlier pool: its objects go first, then the holder.
  if (Game::ObjectPooler* old = m_ObjectPool.Get()) {
    old->DestroyObjectPool();
    old->GetObject().Destroy();
  }
  if (m_PoolName.empty()) m_PoolName = "FeedbackObjectPool";
  Engine::World& world = GetWorld();
  // The holder comes to life with the batch, so the pooler fills itself with its fields set.
  world.BeginSpawnBatch();
  Engine::SceneObject& holder = world.CreateObject(m_PoolName);
  auto& pooler = holder.AddComponent<Game::ObjectPooler>();
  pooler.ObjectToPool = ObjectToInstantiate;
  pooler.PoolSize = VfxObjectPoolSize;
  // The pool keeps its size, so a play can find no object to use; OnPlay handles that null.
  pooler.PoolCanExpand = false;
  pooler.m_MutualizeWaitingPools = m_MutualizeWaitingPools;
  pooler.m_NestWaitingPool = m_NestWaitingPool;
  world.EndSpawnBatch();
  m_ObjectPool = &pooler;
}

// The offset is added in every mode. A mode whose reference is unset falls back to the position
// passed to the play.
glm::vec3 ZarvoFeedbackInstantiateObject::GetPosition(const glm::vec3& _position) const {
  glm::vec3 p = _position;
  switch (PositionMode) {
    case PositionModes::FeedbackPosition:
      p = GetTransform().GetPosition();
      break;
    case PositionModes::Transform:
      if (TargetTransform) p = TargetTransform->GetTransform().GetPosition();
      break;
    case PositionModes::WorldPosition:
      p = TargetPosition;
      break;
    case PositionModes::LocalPosition:
      if (m_Parent) p = m_Parent->GetTransform().GetPosition();
      break;
    case PositionModes::Script:
      break;
  }
  return p + VfxPositionOffset;
}

glm::vec3 ZarvoFeedbackInstantiateObject::GetRotation(const glm::vec3& _rotation) const {
  switch (m_RotationMode) {
    case RotationModes::FeedbackPosition:
      return GetTransform().GetEulerAngles();
    case RotationModes::Transform:
      return TargetTransform ? TargetTransform->GetTransform().GetEulerAngles() : _rotation;
    case RotationModes::WorldPosition:
      return m_TargetRotation;
    case RotationModes::LocalPosition:
      // Adds the angles per axis: a parent at 30 degrees and a target rotation of 15 give 45.
      return (m_Parent ? m_Parent->GetTransform().GetEulerAngles() : glm::vec3(0.0F)) + m_TargetRotation;
    case RotationModes::Script:
      return _rotation;
  }
  return _rotation;
}

void ZarvoFeedbackInstantiateObject::Place(Engine::SceneObject& _object, const glm::vec3& _position) const {
  _object.GetTransform().SetPosition(GetPosition(_position));
  // On top of its current rotation, so a re-used pooled object keeps turning further.
  _object.GetTransform().RotateLocal(GetRotation(m_TargetRotation));
}

void ZarvoFeedbackInstantiateObject::OnPlay(const glm::vec3& _position, float /*_intensity*/) {
  if (!m_Active || !ObjectToInstantiate) return;
  Engine::SceneObject* spawned = nullptr;
  if (Game::ObjectPooler* pool = m_ObjectPool.Get()) {
    spawned = pool->GetPooledObject();
    if (spawned != nullptr) {
      // Placed before it is activated, so it doesn't show up at its previous spot.
      Place(*spawned, _position);
      spawned->SetActive(true);
    }
  } else {
    spawned = &ObjectToInstantiate->Instantiate(GetWorld(), m_Parent.Get());
    Place(*spawned, _position);
  }
  // Null when the pool had nothing to give; OnSpawn is still raised, so listeners must accept a
  // null object.
  m_NewGameObject = spawned;
  OnSpawn.Emit(spawned);
}

}  // namespace Zarvo::Feedbacks
