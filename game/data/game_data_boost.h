#pragma once

#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// How often each boost was offered and taken.
struct BoostData : Core::Data::Local::LocalData<BoostData> {
  struct Data : Core::Data::Local::LocalData<Data> {
    std::string m_BoostId = "Boost_";
    int m_ShownCounter = 0;
    int m_ActiveCounter = 0;
    ENGINE_FIELDS(m_BoostId, m_ShownCounter, m_ActiveCounter)
  };

  std::vector<Data> m_Data;
  ENGINE_FIELDS(m_Data)
};

// The merge boost's gift record: the last declined gift and which gears were offered.
struct BoostMergeData : Core::Data::Local::LocalData<BoostMergeData> {
  struct Data : Core::Data::Local::LocalData<Data> {
    std::string m_GearId = "Gear_";
    bool m_isShowed = false;
    ENGINE_FIELDS(m_GearId, m_isShowed)
  };

  std::string m_LastGearId = "Gear_";
  std::vector<Data> m_Data;
  ENGINE_FIELDS(m_LastGearId, m_Data)
};

}  // namespace Zarvo::Data::Local
