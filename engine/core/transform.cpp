#include "engine/core/transform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"

namespace Engine {

namespace {
const Transform* ParentTransform(const SceneObject* _owner) {
  const SceneObject* parent = _owner->GetParent();
  return parent ? &parent->GetTransform() : nullptr;
}

glm::vec3 SafeScale(const glm::vec3& _scale) {
  glm::vec3 out = _scale;
  for (int i = 0; i < 3; ++i)
    if (std::abs(out[i]) < 1e-12F) out[i] = 1e-12F;  // a flattened axis maps to its plane, not to infinity
  return out;
}

float Wrap360(float _degrees) {
  float d = std::fmod(_degrees, 360.0F);
  if (d < 0.0F) d += 360.0F;
  if (d >= 360.0F - 1e-4F) d = 0.0F;  // -0.00001 must read 0, not 359.99999
  return d;
}

glm::quat ComputeQuatFromEuler(const glm::vec3& _degrees) {
  const glm::vec3 r = glm::radians(_degrees);
  // A zero angle's quaternion is exactly the identity: turns about z alone (every gear, every
  // frame) skip the sines and cosines of the other two axes and come out bit for bit the same.
  auto about = [](float _radians, const glm::vec3& _axis) {
    return _radians == 0.0F && !std::signbit(_radians) ? glm::quat(1.0F, 0.0F, 0.0F, 0.0F)
                                                        : glm::angleAxis(_radians, _axis);
  };
  const glm::quat qx = about(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = about(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = about(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

// The last few turns asked for: a gear turns by the same step frame after frame, and its sines and
// cosines are the larger part of a turn. Keys compare bit for bit, so a hit is the very quaternion
// the computation gives.
class RecentTurns {
 public:
  const glm::quat* Find(const glm::vec3& _degrees) const {
    const Key key = KeyOf(_degrees);
    for (const Entry& e : m_Entries)
      if (e.m_Used && e.m_Key[0] == key[0] && e.m_Key[1] == key[1] && e.m_Key[2] == key[2]) return &e.m_Turn;
    return nullptr;
  }
  const glm::quat& Keep(const glm::vec3& _degrees, const glm::quat& _turn) {
    Entry& entry = m_Entries[m_Next];
    entry = {KeyOf(_degrees), _turn, true};
    m_Next = (m_Next + 1) % m_Entries.size();
    return entry.m_Turn;
  }

 private:
  using Key = std::array<std::uint32_t, 3>;
  struct Entry {
    Key m_Key{};
    glm::quat m_Turn{1.0F, 0.0F, 0.0F, 0.0F};
    bool m_Used = false;
  };
  static Key KeyOf(const glm::vec3& _v) {
    return {std::bit_cast<std::uint32_t>(_v.x), std::bit_cast<std::uint32_t>(_v.y), std::bit_cast<std::uint32_t>(_v.z)};
  }
  std::array<Entry, 4> m_Entries{};
  std::size_t m_Next = 0;
};
thread_local RecentTurns s_RecentTurns;

// The identity quaternion with positive zeros, whose matrix is exactly the identity.
bool IsExactIdentity(const glm::quat& _q) {
  return std::bit_cast<std::uint32_t>(_q.w) == std::bit_cast<std::uint32_t>(1.0F) &&
         (std::bit_cast<std::uint32_t>(_q.x) | std::bit_cast<std::uint32_t>(_q.y) | std::bit_cast<std::uint32_t>(_q.z)) == 0;
}

}  // namespace

const glm::quat& Transform::KnownQuatFromEuler(const glm::vec3& _degrees) {
  if (const glm::quat* known = s_RecentTurns.Find(_degrees)) return *known;
  return s_RecentTurns.Keep(_degrees, ComputeQuatFromEuler(_degrees));
}

glm::vec3 Transform::EulerFromQuat(const glm::quat& _q) {
  // Inverse of R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(_q));
  // glm is column-major: m[col][row].
  const float sinX = glm::clamp(-m[2][1], -1.0F, 1.0F);
  float x = std::asin(sinX);
  float y = 0.0F;
  float z = 0.0F;
  if (std::abs(sinX) < 0.99999F) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0F;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::MarkWorldStale() {
  m_WorldStale = true;
  for (std::size_t i = 0, n = m_Owner->GetChildCount(); i < n; ++i) {
    Transform& child = m_Owner->GetChild(i).GetTransform();
    if (!child.m_WorldStale) child.MarkWorldStale();
  }
}

void Transform::RefreshWorldAffine() const {
  const Transform* parent = ParentTransform(m_Owner);
  const Affine* up = parent ? &parent->GetWorldAffine() : nullptr;  // cleans the chain above first
  if (up != nullptr && IsExactIdentity(m_LocalRotation) && m_LocalScale == glm::vec3(1.0F)) {
    // A child that only sits somewhere in its parent (a ball on its gear): its own matrix is the
    // identity, not built from the quaternion and the scale.
    m_WorldAffine = Affine{up->m_Linear * glm::mat3(1.0F), up->Apply(m_LocalPosition)};
  } else {
    glm::mat3 linear = glm::mat3_cast(m_LocalRotation);
    linear[0] *= m_LocalScale.x;
    linear[1] *= m_LocalScale.y;
    linear[2] *= m_LocalScale.z;
    m_WorldAffine = up ? Affine{up->m_Linear * linear, up->Apply(m_LocalPosition)} : Affine{linear, m_LocalPosition};
  }
  m_WorldVersion = ++s_LastVersion;
  m_WorldStale = false;
}

glm::mat4 Transform::GetLocalMatrix() const {
  // T * R * S written out: the rotation's columns scaled, the translation as the last column.
  const glm::mat3 r = glm::mat3_cast(m_LocalRotation);
  glm::mat4 m(1.0F);
  for (int c = 0; c < 3; ++c) m[c] = glm::vec4(r[c] * m_LocalScale[c], 0.0F);
  m[3] = glm::vec4(m_LocalPosition, 1.0F);
  return m;
}

glm::mat4 Transform::GetLocalToWorldMatrix() const {
  const Transform* parent = ParentTransform(m_Owner);
  return parent ? parent->GetLocalToWorldMatrix() * GetLocalMatrix() : GetLocalMatrix();
}

glm::vec3 Transform::GetPosition() const {
  const Transform* parent = ParentTransform(m_Owner);
  return parent ? parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(const glm::vec3& _position) {
  const Transform* parent = ParentTransform(m_Owner);
  m_LocalPosition = parent ? parent->InverseTransformPoint(_position) : _position;
  MarkChanged();
}

glm::quat Transform::GetRotation() const {
  const Transform* parent = ParentTransform(m_Owner);
  return parent ? parent->GetRotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(const glm::quat& _rotation) {
  const Transform* parent = ParentTransform(m_Owner);
  SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * _rotation : _rotation);
}

glm::vec3 Transform::GetLossyScale() const {
  const Transform* parent = ParentTransform(m_Owner);
  return parent ? parent->GetLossyScale() * m_LocalScale : m_LocalScale;
}

// Points are carried up or down the parent chain one level at a time (translate, rotate, scale),
// which is far cheaper than building and inverting 4x4 matrices.
glm::vec3 Transform::TransformPoint(const glm::vec3& _local) const {
  const glm::vec3 inParent = m_LocalPosition + m_LocalRotation * (m_LocalScale * _local);
  const Transform* parent = ParentTransform(m_Owner);
  return parent ? parent->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& _world) const {
  const Transform* parent = ParentTransform(m_Owner);
  const glm::vec3 inParent = parent ? parent->InverseTransformPoint(_world) : _world;
  const glm::vec3 unrotated = glm::inverse(m_LocalRotation) * (inParent - m_LocalPosition);
  return unrotated / SafeScale(m_LocalScale);
}

}  // namespace Engine
