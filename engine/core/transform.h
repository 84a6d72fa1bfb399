#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. Euler angles are degrees,
// applied about z, then x, then y, and read back in [0, 360).
class Transform {
 public:
  explicit Transform(SceneObject& _owner) : m_Owner(&_owner) {}

  const glm::vec3& GetLocalPosition() const { return m_LocalPosition; }
  void SetLocalPosition(const glm::vec3& _position) { m_LocalPosition = _position; }
  const glm::quat& GetLocalRotation() const { return m_LocalRotation; }
  void SetLocalRotation(const glm::quat& _rotation) { m_LocalRotation = glm::normalize(_rotation); }
  const glm::vec3& GetLocalScale() const { return m_LocalScale; }
  void SetLocalScale(const glm::vec3& _scale) { m_LocalScale = _scale; }

  glm::vec3 GetLocalEulerAngles() const { return EulerFromQuat(m_LocalRotation); }
  void SetLocalEulerAngles(const glm::vec3& _degrees) { m_LocalRotation = QuatFromEuler(_degrees); }

  glm::vec3 GetPosition() const;
  void SetPosition(const glm::vec3& _position);
  glm::quat GetRotation() const;
  void SetRotation(const glm::quat& _rotation);
  glm::vec3 GetEulerAngles() const { return EulerFromQuat(GetRotation()); }
  void SetEulerAngles(const glm::vec3& _degrees) { SetRotation(QuatFromEuler(_degrees)); }
  glm::vec3 GetLossyScale() const;

  glm::mat4 GetLocalMatrix() const;
  glm::mat4 GetLocalToWorldMatrix() const;
  glm::mat4 GetWorldToLocalMatrix() const { return glm::inverse(GetLocalToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& _local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& _world) const;
  glm::vec3 TransformDirection(const glm::vec3& _local) const { return GetRotation() * _local; }

  glm::vec3 Right() const { return GetRotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return GetRotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Forward() const { return GetRotation() * glm::vec3(0, 0, 1); }

  // Adds a rotation expressed in local Euler degrees (applied after the current one).
  void RotateLocal(const glm::vec3& _degrees) { SetLocalRotation(m_LocalRotation * QuatFromEuler(_degrees)); }

  static glm::quat QuatFromEuler(const glm::vec3& _degrees);
  static glm::vec3 EulerFromQuat(const glm::quat& _rotation);

 private:
  SceneObject* m_Owner;  // the object this transform belongs to; same lifetime
  glm::vec3 m_LocalPosition{0.0F};
  glm::quat m_LocalRotation{1.0F, 0.0F, 0.0F, 0.0F};
  glm::vec3 m_LocalScale{1.0F};
};

}  // namespace Engine
