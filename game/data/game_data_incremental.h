#pragma once

#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// The saved step of one upgrade property; the level shown to the player is m_LevelIndex + 1.
struct IncrementalProperty : Core::Data::Local::LocalData<IncrementalProperty> {
  std::string m_Id;
  int m_LevelIndex = 0;
  ENGINE_FIELDS(m_Id, m_LevelIndex)
};

// The saved steps of the upgrade properties, in the order of the remote list.
struct IncrementalData : Core::Data::Local::LocalData<IncrementalData> {
  std::vector<IncrementalProperty> m_Data;
  ENGINE_FIELDS(m_Data)
};

}  // namespace Zarvo::Data::Local
