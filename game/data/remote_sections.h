#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/data/incremental_property.h"
#include "game/data/remote_data.h"

// The list sections of the remote configuration. Each is a record with one list of entries keyed by
// string ids; a key missing from a section's text keeps the default of a new record.
namespace Zarvo::Data::Remote {

// Section "Incremental": the upgrade ladders.
struct IncrementalData : Core::Data::RemoteData {
  std::vector<IncrementalIdle::IncrementalProperty> m_List;
  ENGINE_FIELDS(m_List)
};

// Section "LevelOrder": the level scene names in play order.
struct LevelOrderData : Core::Data::RemoteData {
  std::vector<std::string> m_LevelList;
  ENGINE_FIELDS(m_LevelList)
};

// Section "Slot": the shape-board slots.
struct SlotRemoteData : Core::Data::RemoteData {
  struct SlotProperty {
    std::string m_Id;
    std::int64_t m_UnlockCost = 0;
    int m_StartState = 0;  // a slot state of the save file
    int m_UnlockType = 0;  // 0: bought with coins; else free through a rewarded video
    ENGINE_FIELDS(m_Id, m_UnlockCost, m_StartState, m_UnlockType)
  };
  std::vector<SlotProperty> m_List;
  ENGINE_FIELDS(m_List)
};

// Section "Boost": one record per boost.
struct BoostRemoteData : Core::Data::RemoteData {
  struct Data {
    std::string m_BoostId = "Boost_";
    float m_ButtonCoolDown = 1.0F;
    bool m_UseIncrement = false;
    std::vector<float> m_ActiveTimers;  // seconds, in activation order; the last repeats
    ENGINE_FIELDS(m_BoostId, m_ButtonCoolDown, m_UseIncrement, m_ActiveTimers)
  };
  std::vector<Data> m_Data;
  ENGINE_FIELDS(m_Data)
};

// Section "ColumnMultiplier".
struct ColumnMultiplierRemoteData : Core::Data::RemoteData {
  struct Data {
    std::string m_Id;
    float m_Multiplier = 0.0F;
    ENGINE_FIELDS(m_Id, m_Multiplier)
  };
  std::vector<Data> m_Data;
  ENGINE_FIELDS(m_Data)
};

// Section "DuelAI": opponent strength by difficulty.
struct DuelAIRemoteData : Core::Data::RemoteData {
  struct Data {
    int m_Difficulty = 0;  // Easy 0, Medium 1, Hard 2, Expert 3
    int m_Percent = 0;     // the opponent's total gear level in percent of the player's
    int m_ExtraLevels = 0;  // levels added to that total: what the player's board must grow by
    ENGINE_FIELDS(m_Difficulty, m_Percent, m_ExtraLevels)
  };
  std::vector<Data> m_Data;
  ENGINE_FIELDS(m_Data)
};

// Not a section: no key uses it and the curves read nothing from it.
struct CurveRemoteData : Core::Data::RemoteData {
  struct Data {
    std::string m_Id;
    std::int64_t m_PerEarningTour = 0;
    ENGINE_FIELDS(m_Id, m_PerEarningTour)
  };
  std::vector<Data> m_List;
  ENGINE_FIELDS(m_List)
};

}  // namespace Zarvo::Data::Remote
