#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_listener.h"

namespace Zarvo::Game {

// A shot of the duel: a small body pushed once, gone after its lifetime. The first enemy shape it
// enters takes one hit, and the bullet is spent: destruction waits for the end of the frame, so a
// second contact in the same step finds it spent and does nothing.
class Bullet : public Engine::Component, public Engine::TriggerListener {
 public:
  float m_LifeTime = 2.0F;  // seconds of game time
  std::string m_InteractionTag = "Shape_Duel_";
  Engine::Ref<Engine::RigidBody> m_Rigidbody;
  Engine::Ref<Engine::FeedbackSequence> m_HitFeedbacks;
  glm::vec4 m_FlashColor{1.0F};  // the burst left where it hits
  // The band a bullet flies in, in heights above m_Field: between the two name plates. One that
  // leaves it has missed and goes, before it crosses a plate or the bars above.
  Engine::Ref<Engine::SceneObject> m_Field;
  float m_FieldBottom = -1e9F;
  float m_FieldTop = 1e9F;

  bool IsSpent() const { return m_Spent; }

  void OnTriggerEnter(Engine::Collider& _other) override;

 protected:
  void OnEnable() override;
  void OnFixedUpdate() override;

 private:
  Engine::Routine Expire();

  bool m_Spent = false;
};

}  // namespace Zarvo::Game
