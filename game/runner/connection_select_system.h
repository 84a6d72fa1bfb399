#pragma once

#include "engine/spline/spline_path.h"
#include "game/runner/base_runner_system.h"

namespace Zarvo::RunnerGenerator {

// Picks the way at the path's junctions: the connection at m_ConnectionIndex of each junction's
// list. An index outside the list keeps the runner on its path.
class ConnectionSelectSystem : public BaseRunnerSystem {
 public:
  int m_ConnectionIndex = 0;

  void Setup() override;
  int SelectConnectedControlPoint(const Engine::SplineJunction& _junction) const;
};

}  // namespace Zarvo::RunnerGenerator
