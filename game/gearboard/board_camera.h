#pragma once

#include <glm/glm.hpp>

namespace Engine {
class VirtualCamera;
}

namespace Zarvo::Game {

// What the board needs of the cameras: making a map's virtual camera the live one, and the world
// point under a screen position.
class BoardCamera {
 public:
  // The level manager's camera selection with no delay; nothing without a camera to select.
  static void Select(Engine::VirtualCamera* _virtualCamera);
  // The world point under a screen position at a world depth, through the main camera; without
  // one, screen positions are read as world x and y.
  static glm::vec3 ScreenToWorld(const glm::vec2& _screen, float _depth);
};

}  // namespace Zarvo::Game
