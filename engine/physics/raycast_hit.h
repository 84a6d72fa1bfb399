#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace Engine {

// One hit of a ray or shape cast.
struct RaycastHit {
  Ref<Collider> m_Collider;
  glm::vec3 m_Point{0.0F};
  // Surface normal at the hit; along -z for casts along the view axis.
  glm::vec3 m_Normal{0.0F};
  // From the cast's origin along its direction.
  float m_Distance = 0.0F;

  SceneObject* GetObject() const {
    Collider* c = m_Collider.Get();
    return c != nullptr ? &c->GetObject() : nullptr;
  }
};

}  // namespace Engine
