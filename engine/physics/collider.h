#pragma once

#include <cstdint>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>
#include <glm/glm.hpp>

#include "engine/core/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Engine {

class RigidBody;

// A 2D shape in the x-y plane attached to its object. It follows the object's world position, its
// rotation about z and its scale at every physics step. Without a rigid body on the same object it
// is static: other bodies bounce off it, and ray casts and overlap queries find it. A sensor
// reports contacts to its object's trigger listeners instead of colliding.
class Collider : public Component {
 public:
  enum class ShapeType { Circle, Box };

  virtual ShapeType GetShapeType() const = 0;

  bool IsSensor() const { return m_Sensor; }
  void SetSensor(bool _sensor);
  // Centre of the shape in the object's local x-y.
  const glm::vec2& GetOffset() const { return m_Offset; }
  void SetOffset(const glm::vec2& _offset);
  float GetFriction() const { return m_Friction; }
  void SetFriction(float _friction);
  // 0: no bounce, 1: a perfect bounce. Two touching colliders use the larger value.
  float GetRestitution() const { return m_Restitution; }
  void SetRestitution(float _restitution);

  // The rigid body that carries this collider, or none when it is static on its own.
  RigidBody* GetAttachedBody() const;
  bool IsAttached() const { return m_Fixture != nullptr; }
  // Whether the collider covers a world point (x-y) as the physics world sees it now.
  bool OverlapPoint(const glm::vec2& _point) const;

  // Creation order in the physics world (0 before the first attach).
  std::uint64_t GetSerial() const { return m_Serial; }

  // The collider a Box2D fixture of the physics world belongs to.
  static Collider* Of(b2Fixture& _fixture) {
    // Box2D keeps user data as an integer; the physics world stores the owner's address there.
    return reinterpret_cast<Collider*>(_fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
  }
  // Where the physics world's queries see the shape now (attached colliders only).
  const b2Transform& Pose() const { return m_IndexLayer >= 0 ? m_IndexPose : m_Fixture->GetBody()->GetTransform(); }

 protected:
  Collider() = default;

  void OnEnable() override;
  void OnDisable() override;

  // Fills the Box2D shape for a world scale of the object and a centre in the body's frame.
  virtual void ApplyShape(b2Shape& _shape, const glm::vec2& _scale, const glm::vec2& _center) const = 0;
  // The size changed: the shape is rebuilt at the next physics step.
  void MarkShapeDirty() { ++m_ShapeVersion; }

 private:
  friend class PhysicsWorld;
  friend class QueryIndex;

  struct ShapeCache {
    glm::vec2 m_Scale{0.0F};
    glm::vec2 m_Center{0.0F};
    std::uint32_t m_Version = 0;
    bool operator==(const ShapeCache&) const = default;
  };

  bool m_Sensor = false;
  glm::vec2 m_Offset{0.0F};
  float m_Friction = 0.4F;
  float m_Restitution = 0.0F;
  std::uint32_t m_ShapeVersion = 1;

  // Owned by the Box2D world of the physics service; set between attach and detach only.
  b2Fixture* m_Fixture = nullptr;
  // A static body of this collider's own when no rigid body carries it (same lifetime as m_Fixture).
  b2Body* m_OwnBody = nullptr;
  ShapeCache m_Shape;
  std::uint64_t m_Placement = 0;  // the object's world version at the last pose sync; 0: none yet
  glm::vec2 m_LastPosition{0.0F};
  float m_LastAngle = 0.0F;
  std::uint64_t m_Serial = 0;  // creation order in the physics world: ties in queries go to the older
  std::size_t m_ListIndex = 0;
  bool m_WarnedLayer = false;
  // In the physics world's query index (its own body then stays out of the broad phase): the
  // layer whose list holds it and its place there; -1 when not indexed.
  int m_IndexLayer = -1;
  std::size_t m_IndexSlot = 0;
  // While indexed, the pose the queries test: kept here rather than on the disabled body, since
  // moving a Box2D body costs its trigonometry and fixture bookkeeping at every step.
  b2Transform m_IndexPose;
};

}  // namespace Engine
