#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zarvo::Game {

// Base of the shapes of both boards: an id, the object that holds the shape's look, and the ball
// that marks where the shape touches its neighbours.
class BaseShape : public Engine::Component {
 public:
  std::string m_Id = "Shape_";
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<Engine::SceneObject> m_Ball;
};

}  // namespace Zarvo::Game
