#pragma once

#include "engine/core/component.h"

namespace Zarvo::Game {

// A slot's factors on the shape it holds: speed and income, 1 for none. Column multipliers write
// the income factor.
class ShapeModifier : public Engine::Component {
 public:
  float m_Speed = 1.0F;
  float m_Income = 1.0F;
};

}  // namespace Zarvo::Game
