#include "game/duel/bullet.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/disc.h"
#include "engine/render/ring.h"
#include "game/duel/shape_duel.h"
#include "game/flow/level_manager.h"

namespace Zarvo::Game {

namespace {
constexpr float kFlashStartRadius = 0.15F;
constexpr float kFlashEndRadius = 0.6F;
constexpr int kFlashOrder = 60;

}  // namespace

void Bullet::OnEnable() { StartRoutine(Expire()); }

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
  if (shape != nullptr) shape->Hit();
  HitFlash::Spawn(GetWorld(), GetTransform().GetPosition(), m_FlashColor);
  if (Engine::FeedbackSequence* feedback = m_HitFeedbacks.Get()) feedback->Play();
  DestroyObject();
}

void HitFlash::Spawn(Engine::World& _world, const glm::vec3& _position, const glm::vec4& _color) {
  Engine::SceneObject& object = _world.CreateObject("HitFlash");
  object.GetTransform().SetPosition(_position + glm::vec3(0.0F, 0.0F, -0.2F));
  auto& disc = object.AddComponent<Engine::Disc>();
  disc.m_Radius = kFlashStartRadius;
  disc.m_Color = glm::mix(_color, glm::vec4(1.0F), 0.45F);
  disc.m_SortingOrder = kFlashOrder;
  auto& ring = object.AddComponent<Engine::Ring>();
  ring.m_Radius = kFlashStartRadius;
  ring.m_Thickness = 0.06F;
  ring.m_Color = glm::vec4(1.0F);
  ring.m_SortingOrder = kFlashOrder + 1;
  object.AddComponent<HitFlash>();
}

void HitFlash::OnUpdate() {
  m_Age += GetWorld().GetTime().DeltaTime();
  const float t = m_Age / kSeconds;
  if (t >= 1.0F) {
    DestroyObject();
    return;
  }
  const float radius = kFlashStartRadius + (kFlashEndRadius - kFlashStartRadius) * t;
  if (auto* disc = GetObject().GetComponent<Engine::Disc>()) {
    disc->m_Radius = radius * 0.7F;
    disc->m_Color.a = 1.0F - t;
  }
  if (auto* ring = GetObject().GetComponent<Engine::Ring>()) {
    ring->m_Radius = radius;
    ring->m_Color.a = 1.0F - t;
  }
}

}  // namespace Zarvo::Game
