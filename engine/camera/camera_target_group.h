#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {

class SceneObject;

// A set of objects that a virtual camera keeps in view together.
class CameraTargetGroup final : public Component {
 public:
  struct Target {
    Ref<SceneObject> m_Object;
    float m_Weight = 1.0F;  // 0 leaves the member out of the framing
    float m_Radius = 0.0F;  // the member's extent around its position
  };
  // An axis-aligned box in the x-y plane.
  struct Bounds {
    glm::vec2 m_Min{0.0F};
    glm::vec2 m_Max{0.0F};
    glm::vec2 Center() const { return 0.5F * (m_Min + m_Max); }
    glm::vec2 Size() const { return m_Max - m_Min; }
  };

  // An object already in the group is left as it is.
  void AddMember(SceneObject& _object, float _weight, float _radius);
  void RemoveMember(const SceneObject& _object);
  // The member's index, or -1.
  int FindMember(const SceneObject& _object) const;
  const std::vector<Target>& GetTargets() const { return m_Targets; }
  // The box round the live members of positive weight, each grown by its radius; none without one.
  std::optional<Bounds> GetBounds() const;

 private:
  std::vector<Target> m_Targets;
};

}  // namespace Engine
