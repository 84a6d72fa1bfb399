#include "tools/sim/timeline.h"

#include <algorithm>
#include <cstdio>

#include "game/core/next_index.h"
#include "game/data/incremental_manager.h"
#include "game/data/incremental_property.h"
#include "game/data/player_data.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::Sim {

Snapshot ReadSnapshot(Engine::World& /*_world*/, double _time) {
  Snapshot snapshot;
  snapshot.m_Time = _time;
  const auto* player = Data::PlayerData::Instance();
  auto* upgrades = IncrementalIdle::IncrementalManager::Instance();
  if (player == nullptr || upgrades == nullptr || upgrades->m_IncrementalProperties() == nullptr) return snapshot;
  snapshot.m_IsReady = true;
  snapshot.m_Level = Core::NextIndex(player->m_Data.m_CurrentLevelIndex);
  snapshot.m_Coins = player->m_Data.m_Currencies.m_Coin.m_Value;
  for (const auto& property : *upgrades->m_IncrementalProperties())
    snapshot.m_Steps.emplace_back(property.m_Id, property.m_CurrentValueIndex);
  const auto* maps = Game::MapController::Find();
  const Game::Map* map = maps != nullptr ? maps->GetActiveMap() : nullptr;
  if (map == nullptr) return snapshot;
  snapshot.m_IncomePerSecond = map->GetTotalIncomePerSecond();
  if (const Game::Grid* grid = map->m_Grid.Get())
    for (const auto& gear : grid->m_Gears)
      if (gear) snapshot.m_TopGearLevel = std::max(snapshot.m_TopGearLevel, gear->m_Level);
  return snapshot;
}

void Timeline::Note(const std::string& _event) {
  if (!m_Events.empty()) m_Events += ' ';
  m_Events += _event;
}

void Timeline::Merged(int _level) {
  ++m_Counts.m_Merges;
  Note("merge:" + std::to_string(_level));
}

void Timeline::Bought(const std::string& _what) {
  ++m_Counts.m_Purchases;
  Note("buy:" + _what);
}

void Timeline::DuelWon() {
  ++m_Counts.m_DuelsWon;
  Note("duel:won");
}

void Timeline::DuelLost() {
  ++m_Counts.m_DuelsLost;
  Note("duel:lost");
}

void Timeline::WriteHeader(const Snapshot& _snapshot) {
  *m_Out << "time_s,level,coins,income_per_s,top_gear_level";
  for (const auto& [id, step] : _snapshot.m_Steps) {
    m_StepIds.push_back(id);
    *m_Out << ",step_" << id;
  }
  *m_Out << ",merges,purchases,duels_won,duels_lost,events\n";
  m_HeaderWritten = true;
}

void Timeline::Sample(const Snapshot& _snapshot, bool _final) {
  if (!_snapshot.m_IsReady) return;
  if (!_final && _snapshot.m_Time < m_NextRow) return;
  if (!m_HeaderWritten) WriteHeader(_snapshot);
  while (m_NextRow <= _snapshot.m_Time) m_NextRow += m_Interval;
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, "%.2f,%d,%lld,%.3f,%d", _snapshot.m_Time, _snapshot.m_Level,
                static_cast<long long>(_snapshot.m_Coins), _snapshot.m_IncomePerSecond, _snapshot.m_TopGearLevel);
  *m_Out << numbers;
  // The columns stay those of the header: an id the game no longer lists reads -1.
  for (const std::string& id : m_StepIds) {
    auto it = std::find_if(_snapshot.m_Steps.begin(), _snapshot.m_Steps.end(),
                           [&](const auto& _entry) { return _entry.first == id; });
    *m_Out << ',' << (it != _snapshot.m_Steps.end() ? it->second : -1);
  }
  *m_Out << ',' << m_Counts.m_Merges << ',' << m_Counts.m_Purchases << ',' << m_Counts.m_DuelsWon << ','
         << m_Counts.m_DuelsLost << ',' << m_Events << '\n';
  m_Events.clear();
}

}  // namespace Zarvo::Sim
