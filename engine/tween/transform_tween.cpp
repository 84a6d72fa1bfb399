/*
 * Drives one part of a scene object's transform from a start value to a target. OnBegin captures
 * the start unless From gave one, and Apply computes each pose from that start and the eased
 * progress, so no error builds up over frames. The object is looked up on each call, and once it
 * is gone the calls do nothing.
 */
#include "engine/tween/transform_tween.h"

#include <cmath>

namespace Engine {

TransformTween::TransformTween(SceneObject& _target, Kind _kind, const glm::vec3& _to, float _duration)
    : Tween(_target.GetHandle(), _duration), m_Object(&_target), m_To(_to), m_Kind(_kind) {
  // LocalRotateBy keeps its Euler angles instead, because as an orientation a full turn equals
  // none.
  if (m_Kind == Kind::LocalRotate) m_ToRotation = Transform::QuatFromEuler(_to);
}

// For the rotation kinds this must come before OnBegin, which turns the angles into
// m_FromRotation.
TransformTween& TransformTween::From(const glm::vec3& _from) {
  m_From = _from;
  m_HasFrom = true;
  return *this;
}

void TransformTween::OnBegin() {
  SceneObject* object = m_Object.Get();
  if (object == nullptr) return;
  const Transform& t = object->GetTransform();
  switch (m_Kind) {
    case Kind::LocalMove:
      if (!m_HasFrom) m_From = t.GetLocalPosition();
      break;
    case Kind::Move:
      if (!m_HasFrom) m_From = t.GetPosition();
      break;
    case Kind::LocalScale:
      if (!m_HasFrom) m_From = t.GetLocalScale();
      break;
    case Kind::LocalRotate:
    case Kind::LocalRotateBy:
      m_FromRotation = m_HasFrom ? Transform::QuatFromEuler(m_From) : t.GetLocalRotation();
      break;
  }
}

void TransformTween::Apply(float _eased) {
  SceneObject* object = m_Object.Get();
  if (object == nullptr) return;
  Transform& t = object->GetTransform();
  switch (m_Kind) {
    // mix extrapolates, so an overshooting ease carries through: from 0 to 10, an eased value of
    // 1.1 gives 11.
    case Kind::LocalMove: t.SetLocalPosition(glm::mix(m_From, m_To, _eased)); break;
    case Kind::Move: t.SetPosition(glm::mix(m_From, m_To, _eased)); break;
    case Kind::LocalScale: t.SetLocalScale(glm::mix(m_From, m_To, _eased)); break;
    case Kind::LocalRotate:
      // slerp takes the shorter arc; the ends are set exactly.
      if (_eased == 1.0F)
        t.SetLocalRotation(m_ToRotation);
      else if (_eased == 0.0F)
        t.SetLocalRotation(m_FromRotation);
      else
        t.SetLocalRotation(glm::slerp(m_FromRotation, m_ToRotation, _eased));
      break;
    // Scaling the angles keeps whole turns: 720 degrees at 0.25 is 180. A target of 450 ends on
    // 90, and -450 on -90, as fmod keeps the sign.
    case Kind::LocalRotateBy: {
      // At the end whole turns drop out, so a full turn ends exactly where it began.
      const glm::vec3 added = _eased == 1.0F ? glm::vec3(std::fmod(m_To.x, 360.0F), std::fmod(m_To.y, 360.0F),
                                                         std::fmod(m_To.z, 360.0F))
                                             : m_To * _eased;
      // Turns about z alone (gears, wheels) need one rotation instead of three.
      const glm::quat step = m_To.x == 0.0F && m_To.y == 0.0F
                                 ? glm::angleAxis(glm::radians(added.z), glm::vec3(0.0F, 0.0F, 1.0F))
                                 : Transform::QuatFromEuler(added);
      // Multiplying on the right turns about the axes of the start rotation, not the parent's.
      t.SetLocalRotation(m_FromRotation * step);
      break;
    }
  }
}

}  // namespace Engine
