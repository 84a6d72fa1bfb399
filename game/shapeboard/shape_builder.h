#pragma once

namespace Engine {
class SceneObject;
}

namespace Zarvo::Game {

class ShapeTemplate;

// Makes the shape board's pieces, every one drawn in code.
class ShapeBuilder {
 public:
  // Radius of a main shape's disc and of its ball's circle.
  static constexpr float kShapeRadius = 0.42F;
  static constexpr float kOrbitRadius = 0.5F;
  static constexpr int kShapeOrder = 20;

  // A main shape: body disc in the template's colour with its level, the rotating part with the
  // ball and its trail, the line to a crossing, a collider to pick it up and an income popup.
  static void BuildMain(Engine::SceneObject& _root, const ShapeTemplate& _template);
  // An inner shape: a hidden ball with a long trail and an income popup.
  static void BuildInner(Engine::SceneObject& _root);
};

}  // namespace Zarvo::Game
