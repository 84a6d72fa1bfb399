/*
 * Shows a short burst made of a shrinking disc and a growing, fading ring. Spawn builds the object
 * and keeps no hold on it; OnUpdate ages it and destroys it at the end.
 */
#include "game/duel/hit_flash.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/disc.h"
#include "engine/render/ring.h"

namespace Zarvo::Game {

namespace {
constexpr float kSparkRadius = 0.22F;
constexpr float kRingStartRadius = 0.2F;
constexpr float kRingEndRadius = 0.75F;
constexpr int kFlashOrder = 60;
}  // namespace

void HitFlash::Spawn(Engine::World& _world, const glm::vec3& _position, const glm::vec4& _color) {
  Engine::SceneObject& object = _world.CreateObject("HitFlash");
  object.GetTransform().SetPosition(_position + glm::vec3(0.0F, 0.0F, -0.2F));
  auto& spark = object.AddComponent<Engine::Disc>();
  spark.m_Radius = kSparkRadius;
  spark.m_Color = glm::vec4(1.0F);
  // One above the ring, so the spark is sorted over it.
  spark.m_SortingOrder = kFlashOrder + 1;
  auto& ring = object.AddComponent<Engine::Ring>();
  ring.m_Radius = kRingStartRadius;
  ring.m_Thickness = 0.09F;
  ring.m_Color = _color;
  ring.m_SortingOrder = kFlashOrder;
  object.AddComponent<HitFlash>();
}

void HitFlash::OnUpdate() {
  m_Age += GetWorld().GetTime().DeltaTime();
  const float t = m_Age / kSeconds;
  // Leaving here keeps t below 1 for the lines after it, so the spark's radius cannot turn
  // negative.
  if (t >= 1.0F) {
    DestroyObject();
    return;
  }
  if (auto* spark = GetObject().GetComponent<Engine::Disc>()) spark->m_Radius = kSparkRadius * (1.0F - t);
  if (auto* ring = GetObject().GetComponent<Engine::Ring>()) {
    // Halfway, at t = 0.5, the ring's radius is 0.475, its alpha 0.75 and the spark's radius 0.11.
    ring->m_Radius = kRingStartRadius + (kRingEndRadius - kRingStartRadius) * t;
    ring->m_Color.a = 1.0F - t * t;
  }
}

}  // namespace Zarvo::Game
