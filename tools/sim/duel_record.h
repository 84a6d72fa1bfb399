#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"

namespace Engine {
class World;
}

namespace Zarvo::Sim {

// The duels of a run by opponent: who was met, at what difficulty, won and lost.
class DuelRecord {
 public:
  // Looks, once a second of play, at whom a match under way is against.
  void Watch(Engine::World& _world, double _time);
  // The duel that just ended, against the opponent last seen in a match.
  void Ended(bool _won);
  void Add(const std::string& _opponent, int _difficulty, bool _won);

  // [{"opponent", "difficulty", "won", "lost"}] in the order they were first met.
  Engine::Json ToJson() const;

  // Over every run's "duels": per opponent and per difficulty, the duels won and lost and the share
  // won ({"opponents": [...], "difficulties": [...]}, each entry with "won", "lost", "win_rate").
  static Engine::Json Summarize(const std::vector<Engine::Json>& _runs);
  // Lines under the balance summary: each difficulty and each opponent with its win rate.
  static void Print(std::FILE* _out, const Engine::Json& _duels);

  static const char* DifficultyName(int _difficulty);

 private:
  struct Entry {
    std::string m_Opponent;
    int m_Difficulty = 0;
    int m_Won = 0;
    int m_Lost = 0;
  };
  std::vector<Entry> m_Entries;
  std::string m_Opponent = "(unknown)";
  int m_Difficulty = -1;
  double m_NextLook = 0.0;
};

}  // namespace Zarvo::Sim
