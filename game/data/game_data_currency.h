#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/record_fields.h"
#include "game/core/pretty_value.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// A coin balance, from 0 to the 64-bit maximum (PlayerData keeps it there).
struct Currency : Core::Data::Local::LocalData<Currency> {
  std::int64_t m_Value = 0;
  std::int64_t m_MaxValue = 0;      // kept in the file, used by nothing
  std::string GroupTitle = "Coin";  // label, not saved

  Core::Data::PrettyValue Pretty() const { return Core::Data::PrettyValue(m_Value); }

  ENGINE_FIELDS(m_Value, m_MaxValue)
};

// One of the two coin records: the player's coins and the coins of the level being played.
struct CurrencyData : Core::Data::Local::LocalData<CurrencyData> {
  Currency m_Coin;
  std::string GroupTitle;  // label, not saved: "Currency" or "In Game Currency"

  CurrencyData() = default;
  explicit CurrencyData(std::string _groupTitle) : GroupTitle(std::move(_groupTitle)) {}

  ENGINE_FIELDS(m_Coin)
};

}  // namespace Zarvo::Data::Local
