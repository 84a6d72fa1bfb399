#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Zarvo::Sim {

struct RunOptions {
  double m_Hours = 1.0;  // of game time
  std::uint64_t m_Seed = 1;
  std::string m_Policy = "greedy";
  std::string m_Ads;  // as the game's --ads; empty: the content's setting
  std::filesystem::path m_RemoteConfig;
  std::filesystem::path m_ContentDir;
  std::filesystem::path m_DataDir;  // empty: a fresh temporary folder, removed after a good run
  std::filesystem::path m_Csv;      // the timeline
  double m_RowSeconds = 10.0;       // of game time between rows
  bool m_Progress = true;           // the bar on standard error
  bool m_FlushSaves = true;         // false: saves skip the flush to the disk
};

// Plays one run of the game with the bot and writes its timeline. 0 when it ran cleanly; 1 when the
// game logged an error (named on standard error); 2 when it could not start.
int RunOnce(const RunOptions& _options, const char* _executable);

}  // namespace Zarvo::Sim
