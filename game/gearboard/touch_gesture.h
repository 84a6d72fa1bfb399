#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zarvo::Game {

// What the board's handlers read of a finger gesture: where the finger is on the screen, whether
// an interface element lies under it, and the object found under it when the touch began.
struct TouchGesture {
  glm::vec2 m_ScreenPosition{0.0F};
  bool m_IsOverUI = false;
  Engine::Ref<Engine::SceneObject> m_PickedObject;
};

}  // namespace Zarvo::Game
