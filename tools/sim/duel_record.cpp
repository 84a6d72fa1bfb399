/*
 * Counts a run's duels by opponent and difficulty, then adds the counts of several runs together.
 * During play Watch remembers whom the current match is against and Ended books the result under
 * that memory, so Watch has to be called while the match is on; before it has seen one, results go
 * to "(unknown)" with difficulty -1. ToJson gives the list that Summarize later reads back from
 * each run's "duels", and Print takes what Summarize returns.
 */
#include "tools/sim/duel_record.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/world.h"
#include "game/data/duel_ai_data.h"
#include "game/duel/duel_controller.h"

namespace Zarvo::Sim {

namespace {

// The rate is a fraction: 3 won and 1 lost give 0.75. With no duel played it is null, which avoids
// dividing by zero.
Engine::Json Tally(const std::string& _key, const Engine::Json& _id, int _won, int _lost) {
  const int played = _won + _lost;
  return {{_key, _id},
          {"won", _won},
          {"lost", _lost},
          {"win_rate", played > 0 ? Engine::Json(static_cast<double>(_won) / played) : Engine::Json(nullptr)}};
}

}  // namespace

const char* DuelRecord::DifficultyName(int _difficulty) {
  static const char* const kNames[] = {"easy", "medium", "hard", "expert"};
  return _difficulty >= 0 && _difficulty < 4 ? kNames[_difficulty] : "other";
}

void DuelRecord::Watch(Engine::World& _world, double _time) {
  // The next look is a second after this one, not on a fixed grid: a look at 5.3 puts the next at
  // 6.3 or later.
  if (_time < m_NextLook) return;
  m_NextLook = _time + 1.0;
  for (auto* duel : _world.FindAllOfType<Game::DuelController>()) {
    // Outside a match the last opponent is kept, so Ended can still name it once the match is
    // over.
    if (!duel->IsInMatch()) continue;
    const int index = duel->CurrentOpponentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= duel->m_DuelAIDatas.size()) continue;
    if (const auto& opponent = duel->m_DuelAIDatas[static_cast<std::size_t>(index)]) {
      m_Opponent = opponent->m_Name;
      m_Difficulty = static_cast<int>(opponent->m_Difficulty);
    }
  }
}

void DuelRecord::Ended(bool _won) { Add(m_Opponent, m_Difficulty, _won); }

void DuelRecord::Add(const std::string& _opponent, int _difficulty, bool _won) {
  // Name and difficulty together are the key: one opponent met at two difficulties has two
  // entries.
  auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& _e) {
    return _e.m_Opponent == _opponent && _e.m_Difficulty == _difficulty;
  });
  // insert returns the new entry's iterator, which stays right even if the vector moved its
  // storage.
  if (it == m_Entries.end()) it = m_Entries.insert(m_Entries.end(), Entry{_opponent, _difficulty, 0, 0});
  ++(_won ? it->m_Won : it->m_Lost);
}

Engine::Json DuelRecord::ToJson() const {
  Engine::Json out = Engine::Json::array();
  for (const Entry& e : m_Entries)
    out.push_back({{"opponent", e.m_Opponent}, {"difficulty", e.m_Difficulty}, {"won", e.m_Won}, {"lost", e.m_Lost}});
  return out;
}

Engine::Json DuelRecord::Summarize(const std::vector<Engine::Json>& _runs) {
  DuelRecord all;
  for (const Engine::Json& run : _runs) {
    if (!run.contains("duels") || !run["duels"].is_array()) continue;
    for (const Engine::Json& e : run["duels"]) {
      const std::string name = e.value("opponent", "");
      const int difficulty = e.value("difficulty", -1);
      // The counts are replayed one duel at a time through Add, which merges equal opponents
      // across runs.
      for (int i = 0; i < e.value("won", 0); ++i) all.Add(name, difficulty, true);
      for (int i = 0; i < e.value("lost", 0); ++i) all.Add(name, difficulty, false);
    }
  }
  Engine::Json opponents = Engine::Json::array();
  for (const Entry& e : all.m_Entries) {
    Engine::Json line = Tally("opponent", e.m_Opponent, e.m_Won, e.m_Lost);
    line["difficulty"] = e.m_Difficulty;
    opponents.push_back(line);
  }
  Engine::Json difficulties = Engine::Json::array();
  // Starts at -1 so that duels of unknown difficulty get a line too, printed as "other".
  for (int difficulty = -1; difficulty < 4; ++difficulty) {
    int won = 0;
    int lost = 0;
    for (const Entry& e : all.m_Entries)
      if (e.m_Difficulty == difficulty) {
        won += e.m_Won;
        lost += e.m_Lost;
      }
    if (won + lost > 0) difficulties.push_back(Tally("difficulty", difficulty, won, lost));
  }
  return {{"opponents", opponents}, {"difficulties", difficulties}};
}

void DuelRecord::Print(std::FILE* _out, const Engine::Json& _duels) {
  // Turns the fraction into a percentage, 0.75 into 75; a null rate prints as 0.
  const auto rate = [](const Engine::Json& _line) {
    return _line["win_rate"].is_number() ? 100.0 * _line["win_rate"].get<double>() : 0.0;
  };
  std::fprintf(_out, "duels won and lost, all runs:\n");
  for (const Engine::Json& line : _duels["difficulties"])
    std::fprintf(_out, "  %-22s %4d won %4d lost  %3.0f %% won\n", DifficultyName(line["difficulty"].get<int>()),
                 line["won"].get<int>(), line["lost"].get<int>(), rate(line));
  for (const Engine::Json& line : _duels["opponents"]) {
    const std::string name =
        line["opponent"].get<std::string>() + " (" + DifficultyName(line["difficulty"].get<int>()) + ")";
    std::fprintf(_out, "    %-20s %4d won %4d lost  %3.0f %% won\n", name.c_str(), line["won"].get<int>(),
                 line["lost"].get<int>(), rate(line));
  }
}

}  // namespace Zarvo::Sim
