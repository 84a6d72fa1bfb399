#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Zarvo::Game {

// Spins its object every frame about its own axes.
class Rotate : public Engine::Component {
 public:
  float speed = 1.0F;
  glm::vec3 eulerAngles{0.0F};  // degrees per second per unit of speed

 protected:
  void OnUpdate() override;
};

}  // namespace Zarvo::Game
