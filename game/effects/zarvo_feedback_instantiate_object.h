/*
 * Declares a feedback step that spawns a template's copy on play, either directly or out of a pool
 * made at initialisation. The public fields configure it, and two independent modes choose where
 * the position and the rotation come from. The last spawned object and the pool are held as
 * references that can be empty.
 */
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/feedback/feedback_step.h"
#include "engine/ui/ui_event.h"
#include "game/effects/object_pooler.h"

namespace Zarvo::Feedbacks {

// Spawns an object (from a pool, or a new copy of the template) placed and turned by its modes.
class ZarvoFeedbackInstantiateObject : public Engine::FeedbackStep {
 public:
  enum class PositionModes { FeedbackPosition = 0, Transform = 1, WorldPosition = 2, LocalPosition = 3, Script = 4 };
  using RotationModes = PositionModes;

  ZarvoFeedbackInstantiateObject() { m_Label = "Instantiate Object"; }

  // Without a template a play does nothing.
  std::shared_ptr<Engine::Template> ObjectToInstantiate;
  // Parent of copies made without a pool, and the reference of the LocalPosition modes.
  Engine::Ref<Engine::SceneObject> m_Parent;
  PositionModes PositionMode = PositionModes::FeedbackPosition;
  RotationModes m_RotationMode = RotationModes::FeedbackPosition;
  Engine::Ref<Engine::SceneObject> TargetTransform;
  glm::vec3 TargetPosition{0.0F};
  glm::vec3 m_TargetRotation{0.0F};
  glm::vec3 VfxPositionOffset{0.0F};
  // The pool settings are read at initialisation; changing them later doesn't alter an existing
  // pool.
  bool VfxCreateObjectPool = false;
  int VfxObjectPoolSize = 5;
  bool m_MutualizeWaitingPools = false;
  // An empty name is replaced by a default when the pool is built.
  std::string m_PoolName;
  bool m_NestWaitingPool = true;
  Engine::UI::UIEvent<Engine::SceneObject*> OnSpawn;

  // Null before the first spawn, or when the last play got nothing from the pool.
  Engine::SceneObject* GetLastSpawned() const { return m_NewGameObject.Get(); }
  Game::ObjectPooler* GetPool() const { return m_ObjectPool.Get(); }

  virtual glm::vec3 GetPosition(const glm::vec3& _position) const;
  virtual glm::vec3 GetRotation(const glm::vec3& _rotation) const;

 protected:
  void OnInitialization(Engine::SceneObject& _owner) override;
  void OnPlay(const glm::vec3& _position, float _intensity) override;

 private:
  void Place(Engine::SceneObject& _object, const glm::vec3& _position) const;

  Engine::Ref<Game::ObjectPooler> m_ObjectPool;
  Engine::Ref<Engine::SceneObject> m_NewGameObject;
};

}  // namespace Zarvo::Feedbacks
