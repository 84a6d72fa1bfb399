#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace Engine {

// Moves, turns or scales a scene object.
class TransformTween final : public Tween {
 public:
  enum class Kind : std::uint8_t {
    LocalMove,      // local position to a point
    Move,           // world position to a point
    LocalRotate,    // local rotation to Euler angles, the shortest way
    LocalRotateBy,  // local rotation by added Euler degrees about the local axes (360 is a full turn)
    LocalScale,     // local scale to a size
  };

  TransformTween(SceneObject& _target, Kind _kind, const glm::vec3& _to, float _duration);

  // Starts from this value (position, Euler angles or scale) instead of the one the object has
  // when the tween begins.
  TransformTween& From(const glm::vec3& _from);
  Kind GetKind() const { return m_Kind; }

 protected:
  void OnBegin() override;
  void Apply(float _eased) override;

 private:
  Ref<SceneObject> m_Object;
  glm::vec3 m_From{0.0F};
  glm::vec3 m_To;
  glm::quat m_FromRotation{1.0F, 0.0F, 0.0F, 0.0F};
  glm::quat m_ToRotation{1.0F, 0.0F, 0.0F, 0.0F};
  Kind m_Kind;
  bool m_HasFrom = false;
};

}  // namespace Engine
