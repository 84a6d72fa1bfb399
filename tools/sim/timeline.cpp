/*
 * Reads the state of the running game into a Snapshot and writes such snapshots as CSV rows.
 * ReadSnapshot takes the save and the upgrades first and the active map after them, and returns
 * early with the remaining fields at their defaults when something is absent. Between rows the
 * Timeline gathers counts and event notes, and Sample decides whether a row is due. The first
 * ready snapshot fixes the step columns for the rest of the run; the counts run on from row to
 * row, while the event text starts afresh after each.
 */
#include "tools/sim/timeline.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "game/core/next_index.h"
#include "game/data/incremental_manager.h"
#include "game/data/incremental_property.h"
#include "game/data/player_data.h"
#include "game/data/remote_parameters.h"
#include "game/data/remote_variables.h"
#include "game/economy/offline_earning_controller.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/grid_slot_modifier.h"
#include "game/gearboard/starter.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "tools/sim/run_figures.h"

namespace Zarvo::Sim {

namespace {

// The upgrades that make the board earn more; OFFLINE pays only while the game is closed.
constexpr std::array kBoardUpgrades{"Add", "Income", "Speed"};

// Zero stands for nothing found, so prices of zero or less are passed over: 500, 0 and 200 give
// 200. Affordability plays no part.
std::int64_t CheapestHelp(IncrementalIdle::IncrementalManager& _upgrades, const Game::Grid& _grid) {
  std::int64_t cheapest = 0;
  auto consider = [&](std::int64_t _price) {
    if (_price > 0 && (cheapest == 0 || _price < cheapest)) cheapest = _price;
  };
  for (const char* id : kBoardUpgrades) {
    // Without an empty merge slot a new gear has nowhere to go, so its price would not be help.
    if (std::string_view(id) == "Add" && _grid.GetEmptyMergeSlotCount() == 0) continue;
    const auto* property = _upgrades.GetProperty(id);
    // An upgrade that is absent or has no next value adds no price.
    if (const auto* next = property != nullptr ? property->GetNextValue() : nullptr) consider(next->m_Cost);
  }
  // A group counts while its offer is in view, as the player (and the bot) can only buy it then.
  for (const auto& ref : _grid.m_GroupUnLockers)
    if (const Game::GroupUnLocker* locker = ref.Get();
        locker != nullptr && locker->m_State == Game::GroupUnLocker::State::UnlockMethodCoin)
      if (const Game::BoardButton* button = locker->m_CoinMethodBtn.Get();
          button != nullptr && button->GetObject().IsActiveInHierarchy())
        consider(locker->m_Cost);
  return cheapest;
}

float OfflineValue(IncrementalIdle::IncrementalManager& _upgrades) {
  const auto* property = _upgrades.GetProperty("OfflineEarning");
  const auto* value = property != nullptr ? property->GetCurrentValue() : nullptr;
  return value != nullptr ? value->m_Value : 0.0F;
}

// Each gear's income without the income boost's share of it, over a revolution of the starter at
// its own speed (the time scale, which taps and speed boosts raise, left out).
double BoardRate(const Game::Map& _map, const Game::Grid& _grid) {
  const Game::Starter* starter = _map.m_Starter.Get();
  // Written as a negated comparison so that a speed that is not a number also ends here, along
  // with a stopped starter.
  if (starter == nullptr || !(starter->m_CurrentSpeed > 0.0F)) return 0.0;
  double incomes = 0.0;
  for (const auto& ref : _grid.m_Gears) {
    const Game::Gear* gear = ref.Get();
    if (gear == nullptr) continue;
    // Stays 1 for a gear outside a GridSlot or on a slot without a modifier.
    double slot = 1.0;
    if (const auto* placed = dynamic_cast<const Game::GridSlot*>(gear->m_PlacedSlot.Get()))
      if (const Game::GridSlotModifier* modifier = placed->m_Modifier.Get()) slot = modifier->m_IncomeMultiplier;
    // An unpowered gear earns nothing, boost or not.
    const double boost = gear->m_PropertyIncomeMultiplier_BoostIncome;
    // Takes the boost's share back out: an income of 30 with base 10, boost 2 and slot 1.5 leaves
    // 30 - 10 * (2 - 1) * 1.5 = 15. A boost of 1 removes nothing, and the result is held at zero
    // or above.
    if (gear->m_Property.m_Income > 0.0F)
      incomes += std::max(0.0, gear->m_Property.m_Income - gear->m_BaseIncome * (boost - 1.0) * slot);
  }
  // The speed is in degrees per second, so dividing by 360 gives revolutions per second: incomes
  // of 40 at speed 180 make 20 per second.
  return incomes * starter->m_CurrentSpeed / 360.0;
}

}  // namespace

Snapshot ReadSnapshot(Engine::World& /*_world*/, double _time) {
  Snapshot snapshot;
  snapshot.m_Time = _time;
  const auto* player = Data::PlayerData::Instance();
  auto* upgrades = IncrementalIdle::IncrementalManager::Instance();
  // Here only the time is set and m_IsReady stays false, which makes Timeline::Sample skip the
  // snapshot.
  if (player == nullptr || upgrades == nullptr || upgrades->IncrementalProperties() == nullptr) return snapshot;
  // Set before the map is looked up, so a moment without an active map still counts as ready and
  // gives rows with zero income and gear levels.
  snapshot.m_IsReady = true;
  snapshot.m_Level = Core::NextIndex(player->m_Data.m_CurrentLevelIndex);
  snapshot.m_Coins = player->m_Data.m_Currencies.m_Coin.m_Value;
  for (const auto& property : *upgrades->IncrementalProperties()) {
    snapshot.m_Steps.emplace_back(property.m_Id, property.m_CurrentValueIndex);
    // The last index, not the number of values: a ladder of five values has its top at 4.
    snapshot.m_LadderTops.emplace_back(property.m_Id, static_cast<int>(property.m_Values.size()) - 1);
  }
  snapshot.m_NextMapPrice = Data::RemoteVariables::ParametersOrDefaults().m_NextMapPrice;
  const Game::Map* map = Game::MapController::FindActiveMap();
  if (map == nullptr) return snapshot;
  snapshot.m_IncomePerSecond = map->GetTotalIncomePerSecond();
  snapshot.m_Away = Controllers::OfflineEarningController::AwayEarnings(
      RunFigures::kAwayMinutes, map->GetTotalGearIncomes(), OfflineValue(*upgrades));
  if (const Game::Grid* grid = map->m_Grid.Get()) {
    for (const auto& gear : grid->m_Gears)
      if (gear) {
        snapshot.m_TopGearLevel = std::max(snapshot.m_TopGearLevel, gear->m_Level);
        snapshot.m_TotalGearLevel += gear->m_Level;
      }
    snapshot.m_CheapestHelp = CheapestHelp(*upgrades, *grid);
    snapshot.m_BoardRate = BoardRate(*map, *grid);
  }
  return snapshot;
}

// Joins events with blanks rather than commas, as in "merge:3 buy:Add", so that they share one CSV
// column.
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

// The column order here must match the order in which Sample writes its values. The ids are kept
// because later rows look their steps up by them.
void Timeline::WriteHeader(const Snapshot& _snapshot) {
  *m_Out << "time_s,level,coins,income_per_s,top_gear_level";
  for (const auto& [id, step] : _snapshot.m_Steps) {
    m_StepIds.push_back(id);
    *m_Out << ",step_" << id;
  }
  *m_Out << ",total_gear_level,board_rate_per_s,cheapest_buy,away_3h,merges,purchases,duels_won,duels_lost,events\n";
  m_HeaderWritten = true;
}

// A row that is due moves m_NextRow past the snapshot's time in whole intervals. With an interval
// of 10 and a next row at 20, a snapshot at 37.2 writes one row and sets the next to 40, so a long
// gap does not cause a burst of rows. The interval must be above zero for that loop to end.
void Timeline::Sample(const Snapshot& _snapshot, bool _final) {
  // Holds for the final row too: a run that never becomes ready writes not even a header.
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
    // Found by id and not by position, so a changed order of upgrades cannot shift values into the
    // wrong column.
    auto it = std::find_if(_snapshot.m_Steps.begin(), _snapshot.m_Steps.end(),
                           [&](const auto& _entry) { return _entry.first == id; });
    *m_Out << ',' << (it != _snapshot.m_Steps.end() ? it->second : -1);
  }
  std::snprintf(numbers, sizeof numbers, ",%d,%.3f,%lld,%.1f", _snapshot.m_TotalGearLevel, _snapshot.m_BoardRate, static_cast<long long>(_snapshot.m_CheapestHelp), _snapshot.m_Away);
  *m_Out << numbers << ',' << m_Counts.m_Merges << ',' << m_Counts.m_Purchases << ',' << m_Counts.m_DuelsWon << ','
         << m_Counts.m_DuelsLost << ',' << m_Events << '\n';
  // Only the notes are emptied; m_Counts keeps the totals since the start of the run.
  m_Events.clear();
}

}  // namespace Zarvo::Sim
