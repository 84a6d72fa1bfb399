/*
 * Gathers a simulated run's snapshots into milestones and sampled series, then reduces them to one
 * JSON object. Sample checks milestones on each ready snapshot but extends the series at most once
 * per row interval. Level ends and duels come in separately, through LevelCompleted and m_Duels.
 * ToJson only reads this state. Snapshots must arrive in time order, because the row clock and the
 * growth search only move forward.
 */
#include "tools/sim/run_figures.h"

#include <algorithm>

#include "engine/core/json.h"
#include "tools/sim/timeline.h"

namespace Zarvo::Sim {

namespace {

// Null marks a moment that was never reached, which 0 minutes would hide.
Engine::Json Minutes(const std::optional<double>& _seconds) {
  return _seconds ? Engine::Json(*_seconds / 60.0) : Engine::Json(nullptr);
}

Engine::Json OrNull(const std::optional<double>& _value) { return _value ? Engine::Json(*_value) : Engine::Json(nullptr); }

// Takes a copy, so sorting leaves the caller's rows in time order. An even count averages the
// middle two: {4, 1, 3, 2} gives 2.5.
std::optional<double> Median(std::vector<double> _values) {
  if (_values.empty()) return std::nullopt;
  std::sort(_values.begin(), _values.end());
  const std::size_t middle = _values.size() / 2;
  return _values.size() % 2 == 1 ? _values[middle] : 0.5 * (_values[middle - 1] + _values[middle]);
}

}  // namespace

void RunFigures::Sample(const Snapshot& _snapshot) {
  if (!_snapshot.m_IsReady) return;
  m_Time = _snapshot.m_Time;
  // The first ready snapshot that lists ladders fixes their ids and tops; later lists are ignored.
  if (m_Ladders.empty())
    for (const auto& [id, top] : _snapshot.m_LadderTops) m_Ladders.push_back({id, top, std::nullopt});
  for (Ladder& ladder : m_Ladders) {
    if (ladder.m_TopTime) continue;
    auto it = std::find_if(_snapshot.m_Steps.begin(), _snapshot.m_Steps.end(),
                           [&](const auto& _entry) { return _entry.first == ladder.m_Id; });
    if (it != _snapshot.m_Steps.end() && it->second >= ladder.m_Top) ladder.m_TopTime = _snapshot.m_Time;
  }
  m_NextMapPrice = _snapshot.m_NextMapPrice;
  // Keeps the first moment only. Without the check for a positive price, a price of 0 would count
  // as affordable at once.
  if (!m_NextMapTime && m_NextMapPrice > 0 && _snapshot.m_Coins >= m_NextMapPrice) m_NextMapTime = _snapshot.m_Time;

  // Milestones above see every ready snapshot; what follows is sampled. After a long step only one
  // row is added: with the next row due at 10 s, a snapshot at 47 s adds one and moves the due
  // time to 50 s.
  if (_snapshot.m_Time < m_NextRow) return;
  while (m_NextRow <= _snapshot.m_Time) m_NextRow += kRowSeconds;
  if (_snapshot.m_Time <= kFirstHour && _snapshot.m_CheapestHelp > 0)
    m_CoinsToCheapest.push_back(static_cast<double>(_snapshot.m_Coins) / static_cast<double>(_snapshot.m_CheapestHelp));
  // The board's best rate so far: a duel (no board) or a merge's moment of lost power is no fall.
  m_Best = std::max(m_Best, _snapshot.m_BoardRate);
  m_BestIncome.emplace_back(_snapshot.m_Time, m_Best);
  // Taken once, at the first row from one hour on with a positive rate. An m_Away of 36000 at 5
  // per second gives 120 minutes.
  if (!m_OfflineMinutes && _snapshot.m_Time >= kFirstHour && _snapshot.m_BoardRate > 0.0)
    m_OfflineMinutes = _snapshot.m_Away / (60.0 * _snapshot.m_BoardRate);
}

std::optional<double> RunFigures::LargestGrowth() const {
  std::optional<double> largest;
  std::size_t end = 0;
  for (std::size_t i = 0; i < m_BestIncome.size(); ++i) {
    const auto [time, income] = m_BestIncome[i];
    if (time < kGrowthFrom || income <= 0.0) continue;
    // Start times rise, so end never has to move back and the search stays linear. Income 4 at 600
    // s and 10 at 900 s give a growth of 2.5.
    end = std::max(end, i);
    while (end + 1 < m_BestIncome.size() && m_BestIncome[end + 1].first <= time + kGrowthWindow) ++end;
    // The last windows of a run are shorter: they still count, as they can only grow less.
    const double growth = m_BestIncome[end].second / income;
    if (!largest || growth > *largest) largest = growth;
  }
  return largest;
}

Engine::Json RunFigures::ToJson(std::uint64_t _seed, double _hours, const std::string& _policy) const {
  Engine::Json json;
  json["seed"] = _seed;
  json["hours"] = _hours;
  json["policy"] = _policy;
  json["played_minutes"] = m_Time / 60.0;
  Engine::Json ends = Engine::Json::array();
  for (const double end : m_LevelEnds) ends.push_back(end / 60.0);
  json["level_end_minutes"] = ends;
  json["level_1_minutes"] = Minutes(m_LevelEnds.empty() ? std::nullopt : std::optional(m_LevelEnds.front()));
  // Levels 2 to 20 end at the 2nd to the 20th win.
  constexpr std::size_t kLast = 20;
  // Twenty ends enclose 19 levels: ends at 120 s and 11520 s average 10 minutes.
  json["levels_2_to_20_average_minutes"] =
      m_LevelEnds.size() >= kLast ? Engine::Json((m_LevelEnds[kLast - 1] - m_LevelEnds[0]) / 60.0 / (kLast - 1))
                                  : Engine::Json(nullptr);
  std::optional<double> shortest;
  // The first gap seeds the minimum through value_or; fewer than two ends leave it null.
  for (std::size_t i = 1; i < m_LevelEnds.size(); ++i)
    shortest = std::min(shortest.value_or(m_LevelEnds[i] - m_LevelEnds[i - 1]), m_LevelEnds[i] - m_LevelEnds[i - 1]);
  json["shortest_level_after_first_seconds"] = OrNull(shortest);
  Engine::Json ladders = Engine::Json::object();
  std::optional<double> firstTop;
  for (const Ladder& ladder : m_Ladders) {
    ladders[ladder.m_Id] = {{"top_step", ladder.m_Top}, {"top_minutes", Minutes(ladder.m_TopTime)}};
    if (ladder.m_TopTime) firstTop = std::min(firstTop.value_or(*ladder.m_TopTime), *ladder.m_TopTime);
  }
  json["ladders"] = ladders;
  json["first_ladder_top_minutes"] = Minutes(firstTop);
  json["coins_to_cheapest_median_first_hour"] = OrNull(Median(m_CoinsToCheapest));
  json["largest_income_growth_in_5_minutes"] = OrNull(LargestGrowth());
  json["next_map_price"] = m_NextMapPrice;
  json["next_map_minutes"] = Minutes(m_NextMapTime);
  json["away_3h_minutes_of_income"] = OrNull(m_OfflineMinutes);
  json["duels"] = m_Duels.ToJson();
  return json;
}

}  // namespace Zarvo::Sim
