#pragma once

#include "engine/core/object.h"
#include "game/shapeboard/base_shape.h"

namespace Zarvo::Game {

class Shape_Main;

// The shape of a crossing. While the crossing is unlocked and both of its main shapes are in
// place, its ball stands at the column ball's x and the row ball's y, so its trail traces the
// figure of the two circling balls in the mean of their colours.
class Shape_Inner : public BaseShape {
 public:
  Engine::Ref<Shape_Main> m_HorizontalShape;
  Engine::Ref<Shape_Main> m_VerticalShape;
  float m_CurrentIncome = 0.0F;

  bool IsAvailableShape() const;
  // What a crossing of these two main shapes pays at each payment.
  static float CrossingIncome(const Shape_Main& _horizontal, const Shape_Main& _vertical);
  void ResetBall();
  void PlayAnimation();
  void CalculateIncome();

 protected:
  void OnEnable() override {}
  void OnDisable() override {}
  void OnStart() override {}
  void OnUpdate() override {}
  void OnFixedUpdate() override;
};

}  // namespace Zarvo::Game
