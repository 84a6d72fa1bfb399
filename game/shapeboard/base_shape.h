#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Trail;
}

namespace Zarvo::Game {

class BaseSlot;
class Income;

// Base of the shapes of both boards: an id, the object that holds the shape's look, and the ball
// that marks where the shape touches its neighbours. On the shape board a shape also has a trail,
// an income popup and the slot it sits on.
class BaseShape : public Engine::Component {
 public:
  std::string m_Id = "Shape_";
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<Engine::SceneObject> m_Ball;
  Engine::Ref<Engine::Trail> m_Trail;
  Engine::Ref<Income> m_IncomeComponent;
  // Column x and row y, copied from the slot at placement.
  glm::vec2 m_Coordinate{0.0F};
  Engine::Ref<BaseSlot> m_PlacedSlot;

  // The part of a coin earned by the payments so far and not yet credited.
  double m_IncomeCarry = 0.0;

  // One payment: the trail starts afresh; the income joins the carried fraction, whose whole coins
  // are credited and shown in the popup, so that truncation never eats a small income.
  virtual void EarnCurrency(float _income);
  void ClearTrail();
};

}  // namespace Zarvo::Game
