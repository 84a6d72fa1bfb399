#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/spline/spline_path.h"
#include "game/runner/runner_level_data.h"
#include "game/runner/runner_object_group.h"

namespace Zarvo::RunnerGenerator {

// A runner level's layout settings, as the level was built with them, and its spawned groups.
class RunnerGenerator : public Engine::Component {
 public:
  glm::vec2 m_PlatformSize{6.0F, 0.2F};
  float m_ControlPointDistance = 10.0F;
  int m_LevelLength = 10;
  bool m_SideBarsActive = true;
  glm::vec2 m_CurveMinLimits{0.0F};
  glm::vec2 m_CurveMaxLimits{0.0F};
  int m_CurveStartCP = 0;
  int m_CurveEndCP = 0;
  std::shared_ptr<const RunnerDifficultyData> m_LevelDifficulty;
  int m_TotalObjectSpot = 0;
  int m_ObjectSpawnStartSpot = 0;
  int m_ObjectSpawnEndSpot = 0;
  float m_ObjectOffsetY = 0.0F;
  std::shared_ptr<const RunnerEnvironmentData> m_EnvironmentData;
  int m_TotalEnvironmentSpot = 0;
  Engine::Ref<Engine::SplinePath> m_Path;
  Engine::Ref<Engine::SceneObject> m_LevelContainer;
  Engine::Ref<Engine::SceneObject> m_EnvironmentContainer;

  // Every group under the level container, in hierarchy order.
  std::vector<RunnerObjectGroup*> GetSpawnedGroups() const;

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> m_SpawnedEnvironment;
};

}  // namespace Zarvo::RunnerGenerator
