/*
 * Casts a line, box or sphere on the schedule set by m_UpdateMethod and publishes the result. The
 * matching update hook calls Cast, which fills m_Hits through the method for the chosen shape and
 * then lets UpdateHitObjects turn them into the public results. A shape method called on its own
 * refreshes only the raw hits.
 */
#include "game/effects/raycaster.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace Zarvo::Game {

namespace {
Raycaster::HitObject ToHitObject(const Engine::RaycastHit& _hit) {
  // Results are kept after the cast, so the object is held by a Ref, which can be tested once the
  // object is destroyed.
  return {Engine::Ref<Engine::SceneObject>(_hit.GetObject()), _hit.m_Point, _hit.m_Distance};
}
}  // namespace

void Raycaster::OnUpdate() {
  switch (m_UpdateMethod) {
    case UpdateMethod::EveryFrame: Cast(); break;
    case UpdateMethod::Manual:
      // The time is compared before this frame's is added, and the surplus is dropped. With a step
      // of 0.1 and frames of 0.04 the timer reads 0.04, 0.08, 0.12, so every third frame casts.
      if (m_Timer >= m_UpdateTimeStep) {
        Cast();
        m_Timer = 0.0F;
      }
      m_Timer += GetWorld().GetTime().DeltaTime();
      break;
    case UpdateMethod::PhysicsStep:
    case UpdateMethod::AfterFrame: break;
  }
}

void Raycaster::OnFixedUpdate() {
  if (m_UpdateMethod == UpdateMethod::PhysicsStep) Cast();
}

void Raycaster::OnLateUpdate() {
  if (m_UpdateMethod == UpdateMethod::AfterFrame) Cast();
}

void Raycaster::Cast() {
  switch (m_Type) {
    case Type::Sphere: CastSphere(); break;
    case Type::Box: CastBox(); break;
    case Type::Line: CastRay(); break;
  }
  UpdateHitObjects();
}

void Raycaster::CastRay() {
  const auto& physics = Engine::PhysicsWorld::Of(GetWorld());
  const auto& t = GetTransform();
  m_Hits.clear();
  if (m_CastMultiple) {
    physics.RaycastAll(t.GetPosition(), t.Forward(), m_MaxDistance, m_HitLayers, m_Hits);
  } else if (auto hit = physics.Raycast(t.GetPosition(), t.Forward(), m_MaxDistance, m_HitLayers)) {
    m_Hits.push_back(*hit);
  }
}

void Raycaster::CastBox() {
  const auto& physics = Engine::PhysicsWorld::Of(GetWorld());
  const auto& t = GetTransform();
  // The query is flat: only x and y of the extents count, and the default of 1 gives a half size
  // of 0.5.
  const glm::vec2 half = glm::vec2(m_BoxCastSettings.m_Extens) * 0.5F;
  m_Hits.clear();
  if (m_CastMultiple) {
    m_Hits = physics.BoxCastAll(t.GetPosition(), half, 0.0F, t.Forward(), m_MaxDistance, m_HitLayers);
  } else if (auto hit = physics.BoxCast(t.GetPosition(), half, 0.0F, t.Forward(), m_MaxDistance, m_HitLayers)) {
    m_Hits.push_back(*hit);
  }
}

void Raycaster::CastSphere() {
  const auto& physics = Engine::PhysicsWorld::Of(GetWorld());
  const auto& t = GetTransform();
  const float radius = m_SphereCastSettings.m_Radius;
  m_Hits.clear();
  if (m_CastMultiple) {
    m_Hits = physics.CircleCastAll(t.GetPosition(), radius, t.Forward(), m_MaxDistance, m_HitLayers);
  } else if (auto hit = physics.CircleCast(t.GetPosition(), radius, t.Forward(), m_MaxDistance, m_HitLayers)) {
    m_Hits.push_back(*hit);
  }
}

void Raycaster::UpdateHitObjects() {
  if (m_CastMultiple) {
    m_HitObjects.clear();
    for (const auto& hit : m_Hits)
      if (hit.GetObject() != nullptr) m_HitObjects.push_back(ToHitObject(hit));
    // In multiple mode the single result is the first hit that has an object, and the tags are not
    // consulted.
    m_HitObject = m_HitObjects.empty() ? std::nullopt : std::optional<HitObject>(m_HitObjects.front());
    return;
  }
  m_HitObject.reset();
  if (m_Hits.empty() || m_Hits.front().GetObject() == nullptr) return;
  const std::string& tag = m_Hits.front().GetObject()->GetTag();
  // A single hit counts only if its object's tag is listed, so an empty tag list leaves no result.
  if (std::find(m_HitTags.begin(), m_HitTags.end(), tag) != m_HitTags.end()) m_HitObject = ToHitObject(m_Hits.front());
}

}  // namespace Zarvo::Game
