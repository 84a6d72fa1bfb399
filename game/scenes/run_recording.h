#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zarvo::Game {

struct LaunchOptions;

// What a recorded run (--record) writes at the head of its input script, and what a replay
// (--replay) reads back to start the same way: the seed, the time of day, the ads, the remote file,
// the level scene and the digest of the save it started from. The end line gives the number of
// frames and the digest of the save the run ended with. All are comments to the script reader.
struct RunRecording {
  static constexpr const char* kTitle = "zarvo-gears recording";

  std::optional<std::uint64_t> m_Seed;
  std::string m_Now;  // "2026-12-25T10:00:00+01:00"
  std::string m_Ads;
  std::filesystem::path m_RemoteConfig;
  std::string m_RemoteConfigDigest;
  std::string m_Scene;
  std::string m_StartSave;  // the digest of the save the run started from, or "none"
  // From the end line; a recording cut short has none.
  std::optional<std::int64_t> m_EndFrames;
  std::string m_EndSave;
  // The script time of the last command line (a run cut short plays up to there).
  double m_LastTime = 0.0;

  std::vector<std::string> HeaderLines() const;
  static std::string EndLine(std::int64_t _frames, const std::string& _saveDigest);
  // Reads the header and end lines of a recording; false with a reason when it is not one.
  static std::optional<RunRecording> Read(const std::filesystem::path& _path, std::string& _error);
};

// A short digest of a file's bytes (64-bit FNV-1a in hexadecimal), or "none" when there is no file.
std::string FileDigest(const std::filesystem::path& _path);

// The digest of the save file in a data folder.
std::string SaveDigest(const std::filesystem::path& _dataDir);

// Fills what a recording needs that the command line left open (the time of day is fixed, so that
// the run and its replay read the same clock) and describes the start. False with a one-line error.
bool PrepareRecording(LaunchOptions& _options, RunRecording& _recording, std::string& _error);

// Starts a replay: the recording's seed, time, ads, remote file and scene unless the command line
// gives them, the script as input, and as many frames as the recorded run. The save in the data
// folder must be the one it started from. False with a one-line error ("--replay: ...").
bool PrepareReplay(LaunchOptions& _options, const RunRecording& _recording, std::string& _error);

}  // namespace Zarvo::Game
