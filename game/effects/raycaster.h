#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace Engine {
class SceneObject;
}

namespace Zarvo::Game {

// Casts a ray, a box or a sphere from its object along the object's forward axis, on a schedule,
// and keeps what it hit.
class Raycaster : public Engine::Component {
 public:
  enum class UpdateMethod { EveryFrame = 0, PhysicsStep = 1, AfterFrame = 2, Manual = 3 };
  enum class Type { Line = 0, Box = 1, Sphere = 2 };

  struct SphereCastSettings {
    float m_Radius = 0.5F;
  };
  struct BoxCastSettings {
    glm::vec3 m_Extens{1.0F};  // full size; the cast uses half of it
    glm::quat m_Orientation{1.0F, 0.0F, 0.0F, 0.0F};  // carried, not applied
  };
  struct HitObject {
    Engine::Ref<Engine::SceneObject> m_Transform;
    glm::vec3 m_Point{0.0F};
    float m_Distance = 0.0F;
  };

  // Editor drawing only.
  glm::vec4 m_RayColor{1.0F, 0.0F, 0.0F, 1.0F};
  glm::vec4 m_RayHitColor{0.0F, 1.0F, 0.0F, 1.0F};
  glm::vec4 m_OriginColor{1.0F, 1.0F, 0.0F, 1.0F};
  glm::vec4 m_DirectionColor{0.0F, 0.0F, 1.0F, 1.0F};
  glm::vec3 m_OriginDirectionGizmoSize{0.1F};

  UpdateMethod m_UpdateMethod = UpdateMethod::EveryFrame;
  float m_UpdateTimeStep = 0.0F;
  Engine::LayerMask m_HitLayers = Engine::LayerMask::All();
  std::vector<std::string> m_HitTags;
  float m_MaxDistance = 10.0F;
  Type m_Type = Type::Line;
  bool m_CastMultiple = true;
  SphereCastSettings m_SphereCastSettings;
  BoxCastSettings m_BoxCastSettings;
  std::vector<HitObject> m_HitObjects;
  std::optional<HitObject> m_HitObject;

  void Cast();
  void CastRay();
  void CastBox();
  void CastSphere();
  void UpdateHitObjects();

 protected:
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override;

 private:
  // The physics answer of the last cast: all hits in multiple mode, at most the nearest otherwise.
  std::vector<Engine::RaycastHit> m_Hits;
  // Game seconds since the last manual cast; starts full so that the first frame casts.
  float m_Timer = std::numeric_limits<float>::infinity();
};

}  // namespace Zarvo::Game
