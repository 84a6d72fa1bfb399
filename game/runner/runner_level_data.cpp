/*
 * Turns stored template lists into the list to place: authored order as it stands, otherwise each
 * list repeated by its rate and the whole shuffled.
 */
#include "game/runner/runner_level_data.h"

#include "game/core/utilities.h"

namespace Zarvo::RunnerGenerator {

namespace {

// Rate 3 with two groups appends six entries that share two templates; a rate of zero or less
// appends nothing.
void AppendTimes(std::vector<GroupTemplate>& _out, const std::vector<GroupTemplate>& _groups, int _rate) {
  for (int i = 0; i < _rate; ++i) _out.insert(_out.end(), _groups.begin(), _groups.end());
}

}  // namespace

std::vector<GroupTemplate> RunnerDifficultyData::GetGroupList() const {
  if (m_PlacementOrder == PlacementOrder::Ordered) return m_OrderedGroup;
  std::vector<GroupTemplate> list;
  AppendTimes(list, m_EasyGroups, m_EasyGroupRate);
  AppendTimes(list, m_MediumGroups, m_MediumGroupRate);
  AppendTimes(list, m_HardGroups, m_HardGroupRate);
  Core::Utilities::Utilities::Shuffle(list);
  return list;
}

std::vector<GroupTemplate> RunnerEnvironmentData::GetObjectList() const {
  std::vector<GroupTemplate> list = m_EnvironmentPrefabs;
  Core::Utilities::Utilities::Shuffle(list);
  return list;
}

}  // namespace Zarvo::RunnerGenerator
