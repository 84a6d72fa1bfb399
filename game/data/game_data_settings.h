#pragma once

#include "engine/core/record_fields.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// The sound and haptics switches. Haptics follow the remote default until the player switches
// them; from then on the player's choice is kept across starts.
struct SettingsData : Core::Data::Local::LocalData<SettingsData> {
  bool m_IsSoundOn = true;
  bool m_IsHapticOn = true;
  bool m_IsHapticChosen = false;
  ENGINE_FIELDS(m_IsSoundOn, m_IsHapticOn, m_IsHapticChosen)
};

}  // namespace Zarvo::Data::Local
