#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json_fwd.h"
#include "tools/sim/duel_record.h"

namespace Zarvo::Sim {

struct Snapshot;

// The pacing figures of one run, gathered while it plays (docs/balance.md names the targets they
// are checked against): when each level ended, when each ladder reached its top, how coins on hand
// compare with the cheapest purchase that helps, how fast income grows, when the next map's price
// is on hand, and what three hours away pay after the first hour.
class RunFigures {
 public:
  static constexpr double kRowSeconds = 10.0;         // between the samples of coins and income
  static constexpr double kFirstHour = 3600.0;
  static constexpr double kGrowthFrom = 600.0;        // income growth is judged after minute 10
  static constexpr double kGrowthWindow = 300.0;
  static constexpr double kAwayMinutes = 180.0;

  void Sample(const Snapshot& _snapshot);
  void LevelCompleted(double _time) { m_LevelEnds.push_back(_time); }
  DuelRecord m_Duels;  // who the duels were against, won and lost

  // The figures as written to a run's figures.json; _seed, _hours and _policy say what was run.
  Engine::Json ToJson(std::uint64_t _seed, double _hours, const std::string& _policy) const;

 private:
  struct Ladder {
    std::string m_Id;
    int m_Top = 0;
    std::optional<double> m_TopTime;
  };

  std::optional<double> LargestGrowth() const;

  std::vector<double> m_LevelEnds;
  std::vector<Ladder> m_Ladders;
  std::vector<double> m_CoinsToCheapest;  // first hour, one per row
  std::vector<std::pair<double, double>> m_BestIncome;  // time, best income per second so far
  double m_NextRow = 0.0;
  double m_Best = 0.0;
  std::int64_t m_NextMapPrice = 0;
  std::optional<double> m_NextMapTime;
  std::optional<double> m_OfflineMinutes;
  double m_Time = 0.0;
};

}  // namespace Zarvo::Sim
