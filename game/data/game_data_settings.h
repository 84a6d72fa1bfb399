#pragma once

#include "engine/core/record_fields.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// The sound and haptics switches.
struct SettingsData : Core::Data::Local::LocalData<SettingsData> {
  bool m_IsSoundOn = true;
  bool m_IsHapticOn = true;
  ENGINE_FIELDS(m_IsSoundOn, m_IsHapticOn)
};

}  // namespace Zarvo::Data::Local
