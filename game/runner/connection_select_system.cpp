/*
 * Answers the follower's question of which connection to take at a junction, with -1 meaning none.
 */
#include "game/runner/connection_select_system.h"

namespace Zarvo::RunnerGenerator {

void ConnectionSelectSystem::Setup() {
  BaseRunnerSystem::Setup();
  auto* follower = m_SplineController.Get();
  if (follower == nullptr) return;
  // The selector holds a reference instead of a bare this, so a follower that outlives the system
  // gets -1.
  follower->SetJunctionSelector(
      [self = Engine::Ref<ConnectionSelectSystem>(this)](const Engine::SplineJunction& _junction,
                                                         Engine::SplineFollower& /*_follower*/) {
        const auto* system = self.Get();
        return system != nullptr ? system->SelectConnectedControlPoint(_junction) : -1;
      });
}

int ConnectionSelectSystem::SelectConnectedControlPoint(const Engine::SplineJunction& _junction) const {
  // With two connections, index 1 is accepted and index 2 gives -1.
  if (m_ConnectionIndex < 0 || static_cast<std::size_t>(m_ConnectionIndex) >= _junction.m_Connections.size()) return -1;
  return m_ConnectionIndex;
}

}  // namespace Zarvo::RunnerGenerator
