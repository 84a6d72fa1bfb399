#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

class b2Body;
struct b2BodyDef;

namespace Engine {

// Puts its object's colliders under physics. A dynamic body is moved by velocity, impulses and
// contacts, and writes its x-y position and z rotation back to the object after every step; moving
// the object's transform by hand teleports it. A kinematic body moves by its velocity alone and
// pushes dynamic bodies. A static body follows the object's transform like a bare collider.
// The world has no gravity unless one is set on the physics world.
class RigidBody final : public Component {
 public:
  enum class Type { Static, Kinematic, Dynamic };

  explicit RigidBody(Type _type = Type::Dynamic) : m_Type(_type) {}

  Type GetType() const { return m_Type; }
  void SetType(Type _type);

  // World units per second.
  glm::vec2 GetVelocity() const;
  void SetVelocity(const glm::vec2& _velocity);
  // Degrees per second, counter-clockwise.
  float GetAngularVelocity() const;
  void SetAngularVelocity(float _degreesPerSecond);
  // An instantaneous change of momentum at the centre of mass (velocity += impulse / mass).
  void AddImpulse(const glm::vec2& _impulse);
  // A force acting during the next physics step only.
  void AddForce(const glm::vec2& _force);

  // The whole mass, whatever the colliders' sizes (1 by default).
  float GetMass() const { return m_Mass; }
  void SetMass(float _mass);
  bool IsFixedRotation() const { return m_FixedRotation; }
  void SetFixedRotation(bool _fixed);
  float GetLinearDamping() const { return m_LinearDamping; }
  void SetLinearDamping(float _damping);
  // Continuous collision against other moving bodies, for small fast bodies such as bullets.
  bool IsContinuous() const { return m_Continuous; }
  void SetContinuous(bool _continuous);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // The Box2D body of this one's settings and kept velocities.
  void FillDefinition(b2BodyDef& _definition) const;
  // Re-applies the chosen mass after the colliders changed (Box2D derives it from their areas).
  void ApplyMass();

  Type m_Type;
  float m_Mass = 1.0F;
  bool m_FixedRotation = false;
  float m_LinearDamping = 0.0F;
  bool m_Continuous = false;
  // Kept while there is no Box2D body (before enabling, after disabling).
  glm::vec2 m_Velocity{0.0F};
  float m_AngularVelocity = 0.0F;  // radians per second
  glm::vec2 m_PendingImpulse{0.0F};

  b2Body* m_Body = nullptr;  // owned by the Box2D world; set while enabled
  glm::vec2 m_LastPosition{0.0F};
  float m_LastAngle = 0.0F;
  float m_LastZ = 0.0F;
  float m_BodyAngle = 0.0F;  // Box2D's angle after the last write-back; it is not wrapped
  std::size_t m_ListIndex = 0;
};

}  // namespace Engine
