#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Zarvo::Sim {

// What the game shows at one moment, read from its live objects (nothing is written).
struct Snapshot {
  double m_Time = 0.0;  // seconds of play since the start
  int m_Level = 0;      // the level shown to the player, from 1; 0 before the save is loaded
  std::int64_t m_Coins = 0;
  double m_IncomePerSecond = 0.0;
  // The board's own rate: income per second of play at the normal pace, without the tap speed-up,
  // the speed boosts and the income boost (they come and go within a minute).
  double m_BoardRate = 0.0;
  int m_TopGearLevel = 0;
  int m_TotalGearLevel = 0;  // the sum the duel sizes the opponent by
  std::vector<std::pair<std::string, int>> m_Steps;  // every upgrade's step, in the game's order
  std::vector<std::pair<std::string, int>> m_LadderTops;  // every upgrade's last step, same order
  // The price of the cheapest purchase that would help the board now, affordable or not: the next
  // step of GEAR (with room in the inventory), INCOME or SPEED, or a slot group for coins; 0: none.
  std::int64_t m_CheapestHelp = 0;
  double m_Away = 0.0;               // what three hours away would pay for the board as it is
  std::int64_t m_NextMapPrice = 0;   // from the content; 0: none given
  bool m_IsReady = false;  // the save and the upgrades are there
};

Snapshot ReadSnapshot(Engine::World& _world, double _time);

// The CSV timeline of a run: one row per interval of play, with the counts of the bot's results so
// far and the events since the previous row.
class Timeline {
 public:
  struct Counts {
    int m_Merges = 0;
    int m_Purchases = 0;
    int m_DuelsWon = 0;
    int m_DuelsLost = 0;
  };

  Timeline(std::ostream& _out, double _interval) : m_Out(&_out), m_Interval(_interval) {}

  void Merged(int _level);
  void Bought(const std::string& _what);
  void DuelWon();
  void DuelLost();
  // Writes a row when an interval has passed (the first row once the game is ready); _final writes
  // the last one whatever the time.
  void Sample(const Snapshot& _snapshot, bool _final = false);
  const Counts& GetCounts() const { return m_Counts; }

 private:
  void Note(const std::string& _event);
  void WriteHeader(const Snapshot& _snapshot);

  std::ostream* m_Out;
  double m_Interval;
  double m_NextRow = 0.0;
  bool m_HeaderWritten = false;
  std::vector<std::string> m_StepIds;
  Counts m_Counts;
  std::string m_Events;
};

}  // namespace Zarvo::Sim
