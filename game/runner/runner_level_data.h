#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/template.h"

namespace Zarvo::RunnerGenerator {

using GroupTemplate = std::shared_ptr<Engine::Template>;

// Which groups of track objects a level gets.
struct RunnerDifficultyData {
  enum class PlacementOrder { Random = 0, Ordered = 1 };

  PlacementOrder m_PlacementOrder = PlacementOrder::Random;
  glm::vec2 m_SpaceAfter{0.0F};
  glm::vec2 m_SpaceBefore{0.0F};
  int m_EasyGroupRate = 0;
  int m_MediumGroupRate = 0;
  int m_HardGroupRate = 0;
  std::vector<GroupTemplate> m_OrderedGroup;
  std::vector<GroupTemplate> m_EasyGroups;
  std::vector<GroupTemplate> m_MediumGroups;
  std::vector<GroupTemplate> m_HardGroups;

  // Ordered: the ordered list. Random: each list as often as its rate says, shuffled. Always a copy,
  // so that a caller's changes never reach the asset.
  virtual std::vector<GroupTemplate> GetGroupList() const;
  virtual ~RunnerDifficultyData() = default;
};

// The scenery beside a track.
struct RunnerEnvironmentData {
  std::vector<GroupTemplate> m_EnvironmentPrefabs;
  glm::vec2 m_PlacementOffsetX{0.0F};
  glm::vec2 m_PlacementOffsetY{0.0F};
  float m_ObjectSpace = 0.0F;

  // The templates in a shuffled copy.
  virtual std::vector<GroupTemplate> GetObjectList() const;
  virtual ~RunnerEnvironmentData() = default;
};

}  // namespace Zarvo::RunnerGenerator
