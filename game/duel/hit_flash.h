#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Engine {
class World;
}

namespace Zarvo::Game {

// Where a bullet hit: a white spark that shrinks inside a ring of the bullet's colour that widens
// and fades, then the object removes itself.
class HitFlash : public Engine::Component {
 public:
  static constexpr float kSeconds = 0.25F;

  static void Spawn(Engine::World& _world, const glm::vec3& _position, const glm::vec4& _color);

 protected:
  void OnUpdate() override;

 private:
  float m_Age = 0.0F;
};

}  // namespace Zarvo::Game
