/*
 * Carries a body's settings and velocities to Box2D and works both with and without a live b2Body.
 * While m_Body is null the setters store values in the members, and FillDefinition later copies
 * most of them into the definition a body is made from. Once m_Body is set, the setters update
 * both the member and the body, and the velocity getters read the body. Mass takes its own path:
 * each change that makes Box2D recompute it from the fixtures has to be followed by ApplyMass.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {
b2BodyType ToBox2D(RigidBody::Type _type) {
  switch (_type) {
    case RigidBody::Type::Static: return b2_staticBody;
    case RigidBody::Type::Kinematic: return b2_kinematicBody;
    case RigidBody::Type::Dynamic: return b2_dynamicBody;
  }
  // Reached only by a value outside the three enumerators.
  return b2_dynamicBody;
}
}  // namespace

void RigidBody::OnEnable() { PhysicsWorld::Of(GetWorld()).Attach(*this); }

// Looks the service up instead of assuming it, so disabling does nothing when the world has no
// PhysicsWorld.
void RigidBody::OnDisable() {
  if (auto* physics = GetWorld().GetService<PhysicsWorld>()) physics->Detach(*this);
}

void RigidBody::SetType(Type _type) {
  m_Type = _type;
  if (m_Body == nullptr) return;
  m_Body->SetType(ToBox2D(_type));
  // Box2D recomputes the mass from the fixtures on a type change, so the chosen mass has to be put
  // back.
  ApplyMass();
}

// A live body is the authority, since contacts and damping change its velocity without touching
// m_Velocity.
glm::vec2 RigidBody::GetVelocity() const {
  if (m_Body == nullptr) return m_Velocity;
  const b2Vec2 v = m_Body->GetLinearVelocity();
  return {v.x, v.y};
}

void RigidBody::SetVelocity(const glm::vec2& _velocity) {
  m_Velocity = _velocity;
  if (m_Body != nullptr) m_Body->SetLinearVelocity(b2Vec2(_velocity.x, _velocity.y));
}

float RigidBody::GetAngularVelocity() const {
  // Both sources are in radians per second; degrees exist only at the public interface.
  return glm::degrees(m_Body != nullptr ? m_Body->GetAngularVelocity() : m_AngularVelocity);
}

void RigidBody::SetAngularVelocity(float _degreesPerSecond) {
  m_AngularVelocity = glm::radians(_degreesPerSecond);
  if (m_Body != nullptr) m_Body->SetAngularVelocity(m_AngularVelocity);
}

// Impulses given before a body exists add up in m_PendingImpulse, whereas AddForce drops its force
// in that case.
void RigidBody::AddImpulse(const glm::vec2& _impulse) {
  if (m_Type != Type::Dynamic) return;
  if (m_Body == nullptr) {
    m_PendingImpulse += _impulse;
    return;
  }
  // The true wakes a sleeping body, which would otherwise ignore the impulse.
  m_Body->ApplyLinearImpulseToCenter(b2Vec2(_impulse.x, _impulse.y), true);
}

void RigidBody::AddForce(const glm::vec2& _force) {
  if (m_Body != nullptr && m_Type == Type::Dynamic) m_Body->ApplyForceToCenter(b2Vec2(_force.x, _force.y), true);
}

void RigidBody::SetMass(float _mass) {
  // The floor keeps the mass above zero, so SetMass(0) stores 0.0001.
  m_Mass = std::max(_mass, 1e-4F);
  ApplyMass();
}

void RigidBody::SetFixedRotation(bool _fixed) {
  m_FixedRotation = _fixed;
  if (m_Body != nullptr) m_Body->SetFixedRotation(_fixed);
  // b2Body::SetFixedRotation resets the mass data, so this must come after it.
  ApplyMass();
}

void RigidBody::SetLinearDamping(float _damping) {
  m_LinearDamping = std::max(0.0F, _damping);
  if (m_Body != nullptr) m_Body->SetLinearDamping(m_LinearDamping);
}

void RigidBody::SetContinuous(bool _continuous) {
  m_Continuous = _continuous;
  if (m_Body != nullptr) m_Body->SetBullet(_continuous);
}

void RigidBody::FillDefinition(b2BodyDef& _definition) const {
  _definition.type = ToBox2D(m_Type);
  _definition.fixedRotation = m_FixedRotation;
  _definition.bullet = m_Continuous;
  _definition.linearDamping = m_LinearDamping;
  _definition.linearVelocity.Set(m_Velocity.x, m_Velocity.y);
  _definition.angularVelocity = m_AngularVelocity;
  // Leads from the Box2D body back to this component, so the component must stay at this address
  // while the body exists.
  _definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
}

// Starts from the mass, centre and inertia Box2D derives from the fixtures, then replaces the mass
// and scales the inertia by the same ratio. With a fixture mass of 0.5 and m_Mass of 2, the
// inertia is multiplied by 4.
void RigidBody::ApplyMass() {
  if (m_Body == nullptr || m_Body->GetType() != b2_dynamicBody) return;
  m_Body->ResetMassData();
  b2MassData data;
  m_Body->GetMassData(&data);
  // A body without fixture mass has no ratio to scale by, so its inertia is left as it is.
  if (data.mass > 0.0F) data.I *= m_Mass / data.mass;
  data.mass = m_Mass;
  m_Body->SetMassData(&data);
}

}  // namespace Engine
