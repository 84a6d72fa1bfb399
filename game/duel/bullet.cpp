/*
 * Ends a bullet when its lifetime runs out, when it leaves its height band, or when it touches a
 * live shape during the duel. Leaving the band or hitting sets m_Spent before the destruction, so
 * neither can follow the other.
 */
#include "game/duel/bullet.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/duel/hit_flash.h"
#include "game/duel/shape_duel.h"
#include "game/flow/level_manager.h"

namespace Zarvo::Game {

void Bullet::OnEnable() { StartRoutine(Expire()); }

void Bullet::OnFixedUpdate() {
  const Engine::SceneObject* field = m_Field.Get();
  if (field == nullptr || m_Spent) return;
  // Height is relative to the field, so the band moves with it; without a field only the lifetime
  // or a hit ends the bullet.
  const float height = GetTransform().GetPosition().y - field->GetTransform().GetPosition().y;
  if (height < m_FieldBottom || height > m_FieldTop) {
    m_Spent = true;
    DestroyObject();
  }
}

Engine::Routine Bullet::Expire() {
  co_await Engine::WaitSeconds{m_LifeTime};
  DestroyObject();
}

void Bullet::OnTriggerEnter(Engine::Collider& _other) {
  if (m_Spent || !Managers::LevelManager::InDuel()) return;
  const Engine::SceneObject& other = _other.GetObject();
  if (other.GetTag() != m_InteractionTag) return;
  Shape_Duel* shape = other.GetComponent<Shape_Duel>();
  // A shape already on its way out is not there any more for the player: the bullet flies on.
  if (shape != nullptr && !shape->IsLive()) return;
  m_Spent = true;
  // A tagged object without a Shape_Duel still stops the bullet, but loses no level.
  if (shape != nullptr) shape->Hit();
  HitFlash::Spawn(GetWorld(), GetTransform().GetPosition(), m_FlashColor);
  if (Engine::FeedbackSequence* feedback = m_HitFeedbacks.Get()) feedback->Play();
  DestroyObject();
}

}  // namespace Zarvo::Game
