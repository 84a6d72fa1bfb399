#pragma once

#include "engine/core/service.h"

namespace Engine {
class World;
}

namespace Zarvo::Managers {

// What the running boosts do to the board, for pieces made while a boost runs: a gear enabled
// during an income boost starts with its factor instead of waiting for the next announcement, and
// the tap controller of a level loaded during a speed or auto-click boost starts with its factors.
class BoostEffects final : public Engine::Service {
 public:
  float m_IncomeMultiplier = 1.0F;
  float m_SpeedMultiplier = 1.0F;
  float m_AutoClickMultiplier = 1.0F;

  // The world's effects, made on first use.
  static BoostEffects& Of(Engine::World& _world);
};

}  // namespace Zarvo::Managers
