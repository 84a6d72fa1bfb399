#pragma once

#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// The column multipliers of the shape board.
struct ColumnMultiplierData : Core::Data::Local::LocalData<ColumnMultiplierData> {
  struct Data : Core::Data::Local::LocalData<Data> {
    std::string m_Id;
    int m_State = 0;  // LockedAndForSale 0, Unlocked 1
    bool m_isShowing = false;
    ENGINE_FIELDS(m_Id, m_State, m_isShowing)
  };

  std::vector<Data> m_Data;
  ENGINE_FIELDS(m_Data)
};

}  // namespace Zarvo::Data::Local
