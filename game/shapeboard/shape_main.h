#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/shapeboard/base_shape.h"

namespace Engine {
class Collider;
class Drawable;
class Line;
}  // namespace Engine

namespace Zarvo::Game {

class ShapeModifier;
class ShapeTemplate;

// A levelled piece on a main or merge slot. Its rotating part turns with its slot's rotor, so its
// ball circles, and it draws a line to the farthest available crossing of its line.
class Shape_Main : public BaseShape {
 public:
  enum class State : std::int32_t { Placed = 0, Dragging = 1 };
  enum class Direction : std::int32_t { Horizontal = 0, Vertical = 1 };
  struct Property {
    float m_Speed = 1.0F;
    float m_Income = 1.0F;
  };

  int m_Level = 1;
  float m_BaseSpeed = 1.0F;
  float m_BaseIncome = 1.0F;
  glm::vec4 m_Color{1.0F};
  Engine::Ref<Engine::Drawable> m_Mesh;
  Engine::Ref<Engine::SceneObject> m_RotateObject;
  Engine::Ref<Engine::Line> m_LineRenderer;
  Engine::Ref<Engine::Collider> m_Collider;
  Engine::Ref<Engine::FeedbackSequence> m_StartDraggingFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_EndDraggingFeedbacks;
  // The next level; none at the top.
  Engine::Ref<ShapeTemplate> m_RefNextShape;
  State m_State = State::Placed;
  Direction m_Direction = Direction::Horizontal;
  Property m_Property;

  const Property& GetProperty() const { return m_Property; }
  void SetState(State _state);
  // Speed and income = base x the slot's factors; nothing without a modifier.
  void SetModifier(const ShapeModifier* _modifier);
  void CalculateLine();
  void RotateBall();

 protected:
  void OnEnable() override;
  void OnDisable() override {}
  void OnStart() override {}
  void OnUpdate() override;
  void OnFixedUpdate() override {}
};

}  // namespace Zarvo::Game
