#pragma once

#include <string>

#include "engine/core/record_fields.h"
#include "game/data/game_data_boost.h"
#include "game/data/game_data_column_multiplier.h"
#include "game/data/game_data_currency.h"
#include "game/data/game_data_incremental.h"
#include "game/data/game_data_map.h"
#include "game/data/game_data_settings.h"
#include "game/data/game_data_shop.h"
#include "game/data/game_data_slot.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// All saved progress: the root of "data.json", written with its keys in this order.
struct GameData : Core::Data::Local::LocalData<GameData> {
  // How the level whose end screen is up ended. Its coins (the in-level balance) are the player's
  // but not yet banked: the next start banks them, and moves past a completed level, when a quit
  // came first. Saved as its number; 0 after the coins are banked.
  enum class LevelResult { None = 0, Completed = 1, Failed = 2 };

  int m_CurrentLevelIndex = 0;
  bool m_isTutorialCompleted = false;
  int m_CurrentAIIndex = 0;
  int m_CurrentAILevel = -1;    // -1: no opponent level chosen
  std::string m_LastLoginTime;  // local date and time of the last offline-earnings save; empty: never
  float m_CurrentRankTime = 0.0F;
  std::string m_YouName = "You";
  int m_DuelStartCount = 0;
  SettingsData m_Settings;
  CurrencyData m_Currencies{"Currency"};
  CurrencyData m_InGameCurrencies{"In Game Currency"};
  IncrementalData m_IncrementalData;
  MapLocalData m_MapLocalData;
  SlotData m_SlotData;
  BoostData m_BoostData;
  BoostMergeData m_BoostMergeData;
  ColumnMultiplierData m_ColumnMultiplierData;
  int m_LevelResult = static_cast<int>(LevelResult::None);
  ShopItemsData m_ShopItemsData;

  ENGINE_FIELDS(m_CurrentLevelIndex, m_isTutorialCompleted, m_CurrentAIIndex, m_CurrentAILevel, m_LastLoginTime,
                m_CurrentRankTime, m_YouName, m_DuelStartCount, m_Settings, m_Currencies, m_InGameCurrencies,
                m_IncrementalData, m_MapLocalData, m_SlotData, m_BoostData, m_BoostMergeData, m_ColumnMultiplierData,
                m_LevelResult, m_ShopItemsData)
};

}  // namespace Zarvo::Data::Local
