/*
 * Finds the spawned groups by searching the level container afresh on each call; without a
 * container the list is empty.
 */
#include "game/runner/runner_generator.h"

#include "engine/core/scene_object.h"

namespace Zarvo::RunnerGenerator {

std::vector<RunnerObjectGroup*> RunnerGenerator::GetSpawnedGroups() const {
  std::vector<RunnerObjectGroup*> groups;
  if (const auto* container = m_LevelContainer.Get()) container->GetComponentsInChildren(groups, true);
  return groups;
}

}  // namespace Zarvo::RunnerGenerator
