#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. Euler angles are degrees,
// applied about z, then x, then y, and read back in [0, 360).
class Transform {
 public:
  // The local-to-world matrix without its constant last row: a linear part and a translation.
  struct Affine {
    glm::mat3 m_Linear{1.0F};
    glm::vec3 m_Translation{0.0F};

    glm::vec3 Apply(const glm::vec3& _point) const { return m_Linear * _point + m_Translation; }
  };

  explicit Transform(SceneObject& _owner) : m_Owner(&_owner) {}

  const glm::vec3& GetLocalPosition() const { return m_LocalPosition; }
  void SetLocalPosition(const glm::vec3& _position) {
    m_LocalPosition = _position;
    MarkChanged();
  }
  const glm::quat& GetLocalRotation() const { return m_LocalRotation; }
  void SetLocalRotation(const glm::quat& _rotation) {
    m_LocalRotation = glm::normalize(_rotation);
    MarkChanged();
  }
  const glm::vec3& GetLocalScale() const { return m_LocalScale; }
  void SetLocalScale(const glm::vec3& _scale) {
    m_LocalScale = _scale;
    MarkChanged();
  }

  glm::vec3 GetLocalEulerAngles() const { return EulerFromQuat(m_LocalRotation); }
  void SetLocalEulerAngles(const glm::vec3& _degrees) {
    m_LocalRotation = QuatFromEuler(_degrees);
    MarkChanged();
  }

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
  void RotateLocal(const glm::vec3& _degrees) { SetLocalRotation(m_LocalRotation * KnownQuatFromEuler(_degrees)); }

  static glm::quat QuatFromEuler(const glm::vec3& _degrees) { return KnownQuatFromEuler(_degrees); }
  static glm::vec3 EulerFromQuat(const glm::quat& _rotation);

  // Change counter: a new value each time this transform's local placement changes or its object
  // changes parent. A change also marks the world placement of this transform and everything
  // below it stale; marking stops at a transform already stale, whose subtree is stale too.
  std::uint64_t GetVersion() const { return m_Version; }
  void MarkChanged() {
    m_Version = ++s_LastVersion;
    if (!m_WorldStale) MarkWorldStale();
  }
  // Grows exactly when the world placement was recomputed after something on the chain changed;
  // the same value while nothing up the chain changed.
  std::uint64_t GetWorldVersion() const {
    (void)GetWorldAffine();
    return m_WorldVersion;
  }
  // The local-to-world matrix, recomputed only when the chain changed since it was last asked for,
  // so siblings share their parents' work and an unchanged chain costs nothing.
  const Affine& GetWorldAffine() const {
    if (!m_WorldStale) return m_WorldAffine;
    RefreshWorldAffine();
    return m_WorldAffine;
  }

 private:
  // QuatFromEuler's value where it is kept among the recent turns, read in place by a caller that
  // uses it at once: a gear's turn every frame, without passing the quaternion through the stack.
  // Valid until the next call.
  static const glm::quat& KnownQuatFromEuler(const glm::vec3& _degrees);
  void MarkWorldStale();
  void RefreshWorldAffine() const;

  static inline constinit thread_local std::uint64_t s_LastVersion = 0;

  SceneObject* m_Owner;  // the object this transform belongs to; same lifetime
  glm::vec3 m_LocalPosition{0.0F};
  glm::quat m_LocalRotation{1.0F, 0.0F, 0.0F, 0.0F};
  glm::vec3 m_LocalScale{1.0F};
  std::uint64_t m_Version = ++s_LastVersion;
  mutable Affine m_WorldAffine;
  mutable std::uint64_t m_WorldVersion = 0;
  // The chain changed since m_WorldAffine was computed; when set, it is set on every descendant.
  mutable bool m_WorldStale = true;
};

}  // namespace Engine
