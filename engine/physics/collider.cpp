/*
 * Keeps a collider's settings and registers it with the world's physics service while it is
 * enabled. Settings live in members, so they outlast a fixture; sensor flag, friction and
 * restitution also go straight to an existing one, while an offset waits for the next sync.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace Engine {

void Collider::OnEnable() { PhysicsWorld::Of(GetWorld()).Attach(*this); }

void Collider::OnDisable() {
  // Looked up without Of, which would create a new service just to detach from it.
  if (auto* physics = GetWorld().GetService<PhysicsWorld>()) physics->Detach(*this);
}

void Collider::SetSensor(bool _sensor) {
  m_Sensor = _sensor;
  if (m_Fixture != nullptr) m_Fixture->SetSensor(_sensor);
}

void Collider::SetOffset(const glm::vec2& _offset) {
  m_Offset = _offset;
  MarkShapeDirty();
}

void Collider::SetFriction(float _friction) {
  m_Friction = _friction;
  if (m_Fixture != nullptr) m_Fixture->SetFriction(_friction);
}

void Collider::SetRestitution(float _restitution) {
  m_Restitution = _restitution;
  if (m_Fixture != nullptr) m_Fixture->SetRestitution(_restitution);
}

RigidBody* Collider::GetAttachedBody() const {
  // A collider on its own static body has no rigid body to report.
  if (m_Fixture == nullptr || m_OwnBody != nullptr) return nullptr;
  return reinterpret_cast<RigidBody*>(m_Fixture->GetBody()->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

bool Collider::OverlapPoint(const glm::vec2& _point) const {
  return m_Fixture != nullptr && m_Fixture->GetShape()->TestPoint(Pose(), b2Vec2(_point.x, _point.y));
}

}  // namespace Engine
