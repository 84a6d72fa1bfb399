#pragma once

#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// Records of the save namespace that the save tree does not hold: the curves keep no saved state,
// and the inventory has nothing to keep.
struct CurveData : Core::Data::Local::LocalData<CurveData> {
  struct Data : Core::Data::Local::LocalData<Data> {
    std::string m_Id;
    bool m_Unlocked = false;
    ENGINE_FIELDS(m_Id, m_Unlocked)
  };

  std::vector<Data> m_Data;
  ENGINE_FIELDS(m_Data)
};

struct InventoryData : Core::Data::Local::LocalData<InventoryData> {};

}  // namespace Zarvo::Data::Local
