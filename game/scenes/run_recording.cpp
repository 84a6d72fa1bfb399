/*
 * Turns the starting conditions of a run into header lines and back, so that a replay can begin
 * from the same state. For a recording, PrepareRecording fills a RunRecording from the launch
 * options, HeaderLines turns it into text and EndLine closes it. For a replay, Read parses that
 * text and PrepareReplay copies the values into the options the command line left open, refusing
 * when the save or the recorded remote file no longer has its digest. Both directions get their
 * digests from FileDigest, so a change to its output would stop existing recordings from matching.
 */
#include "game/scenes/run_recording.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/wall_clock.h"
#include "engine/input/input_script.h"
#include "game/data/player_data.h"
#include "game/scenes/launch_options.h"

namespace Zarvo::Game {

namespace {

// The value after "# key " on a header line, or nothing.
std::optional<std::string> Value(const std::string& _line, const std::string& _key) {
  // The key is matched together with the space after it, so "remote-config" does not also match a
  // "# remote-config-digest" line.
  const std::string prefix = "# " + _key + " ";
  if (_line.rfind(prefix, 0) != 0) return std::nullopt;
  std::string value = _line.substr(prefix.size());
  while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
  return value;
}

// Gives the time that opens a command line, or nothing for blank lines, "#" lines and lines whose
// first word is not wholly a finite number. "1.5 tap" gives 1.5, while "1.5s tap" gives nothing
// because from_chars stops before the "s".
std::optional<double> LeadingTime(const std::string& _line) {
  std::size_t start = _line.find_first_not_of(" \t");
  if (start == std::string::npos || _line[start] == '#') return std::nullopt;
  const std::size_t end = _line.find_first_of(" \t", start);
  const std::string word = _line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || ptr != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string FileDigest(const std::filesystem::path& _path) {
  std::ifstream in(_path, std::ios::binary);
  if (!in) return "none";
  // An existing but empty file keeps this start value and gives "cbf29ce484222325", not "none", so
  // an empty save and a missing one stay distinct.
  std::uint64_t hash = 14695981039346656037ULL;
  char buffer[65536];
  while (in) {
    // The last read usually comes up short and fails the stream; gcount still tells how many bytes
    // arrived, so the tail is hashed before the loop ends.
    in.read(buffer, sizeof buffer);
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      hash ^= static_cast<unsigned char>(buffer[i]);
      hash *= 1099511628211ULL;
    }
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string SaveDigest(const std::filesystem::path& _dataDir) {
  return FileDigest(_dataDir / Data::PlayerData::m_FileName);
}

// The lines are returned without the "# " that Read looks for, so whoever writes them has to put
// it in front. Unset optional values are left out, but the time and the save are written every
// time because Read refuses a recording that lacks either.
std::vector<std::string> RunRecording::HeaderLines() const {
  std::vector<std::string> lines{kTitle};
  if (m_Seed) lines.push_back("seed " + std::to_string(*m_Seed));
  lines.push_back("now " + m_Now);
  if (!m_Ads.empty()) lines.push_back("ads " + m_Ads);
  if (!m_RemoteConfig.empty()) {
    lines.push_back("remote-config " + m_RemoteConfig.string());
    lines.push_back("remote-config-digest " + m_RemoteConfigDigest);
  }
  if (!m_Scene.empty()) lines.push_back("scene " + m_Scene);
  lines.push_back("save " + m_StartSave);
  return lines;
}

// The wording must match the sscanf pattern in Read: 1200 frames and no save give "end 1200 frames
// save none".
std::string RunRecording::EndLine(std::int64_t _frames, const std::string& _saveDigest) {
  return "end " + std::to_string(_frames) + " frames save " + _saveDigest;
}

// Goes through the whole script, not only its top, because the end line and the last command time
// come later. When a key is repeated, the last line wins.
std::optional<RunRecording> RunRecording::Read(const std::filesystem::path& _path, std::string& _error) {
  std::ifstream in(_path, std::ios::binary);
  if (!in) {
    _error = "cannot read " + _path.string();
    return std::nullopt;
  }
  RunRecording recording;
  bool titled = false;
  std::string line;
  std::size_t bytes = 0;
  while (std::getline(in, line)) {
    // getline drops the newline, so one is added back for each line to count the bytes of the
    // file.
    bytes += line.size() + 1;
    // The script reader refuses such a file with its own reason; stop reading here.
    if (bytes > Engine::InputScript::kMaxBytes) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == std::string("# ") + kTitle) titled = true;
    if (auto time = LeadingTime(line)) recording.m_LastTime = std::max(recording.m_LastTime, *time);
    if (auto v = Value(line, "seed")) {
      std::uint64_t seed = 0;
      const auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      if (ec != std::errc() || ptr != v->data() + v->size()) {
        _error = _path.string() + ": the seed '" + *v + "' is not a number";
        return std::nullopt;
      }
      recording.m_Seed = seed;
    } else if (auto v = Value(line, "now")) {
      recording.m_Now = *v;
    } else if (auto v = Value(line, "ads")) {
      recording.m_Ads = *v;
    } else if (auto v = Value(line, "remote-config")) {
      recording.m_RemoteConfig = *v;
    } else if (auto v = Value(line, "remote-config-digest")) {
      recording.m_RemoteConfigDigest = *v;
    } else if (auto v = Value(line, "scene")) {
      recording.m_Scene = *v;
    } else if (auto v = Value(line, "save")) {
      recording.m_StartSave = *v;
    } else if (auto v = Value(line, "end")) {
      long long frames = 0;
      char save[64] = {0};
      // An end line that does not fit the pattern is passed over and leaves the end fields as they
      // were. The width of 63 keeps a byte of the buffer for the terminator.
      if (std::sscanf(v->c_str(), "%lld frames save %63s", &frames, save) == 2 && frames >= 0) {
        recording.m_EndFrames = frames;
        recording.m_EndSave = save;
      }
    }
  }
  if (!titled || recording.m_StartSave.empty() || recording.m_Now.empty()) {
    _error = _path.string() + " is not a recording of the game (made with --record; it has no '# " +
             std::string(kTitle) + "' header); play a plain script with --input";
    return std::nullopt;
  }
  return recording;
}

// Call this before the run can write its save: the digest taken here stands for the state the run
// started from.
bool PrepareRecording(LaunchOptions& _options, RunRecording& _recording, std::string& _error) {
  // The clock runs on from a set time with the game's own steps, the same in the replay; set to
  // the second, which is what the header can say.
  if (!_options.m_Now) {
    std::string error;
    _options.m_Now = Engine::WallTime::Parse(Engine::WallClock::SystemNow().ToIso8601(), error);
    if (!_options.m_Now) {
      _error = "--record: cannot read the time of day (" + error + ")";
      return false;
    }
  }
  _recording.m_Seed = _options.m_Seed;
  _recording.m_Now = _options.m_Now->ToIso8601();
  _recording.m_Ads = _options.m_Ads;
  std::error_code ec;
  if (!_options.m_RemoteConfig.empty()) {
    // Stored as an absolute path, so that a replay started from another working directory still
    // finds the file.
    _recording.m_RemoteConfig = std::filesystem::absolute(_options.m_RemoteConfig, ec);
    _recording.m_RemoteConfigDigest = FileDigest(_options.m_RemoteConfig);
  }
  _recording.m_Scene = _options.m_Scene;
  _recording.m_StartSave = SaveDigest(_options.m_DataDir);
  return true;
}

// Values already in the options win over the recorded ones. When this returns false, the options
// may already be partly filled.
bool PrepareReplay(LaunchOptions& _options, const RunRecording& _recording, std::string& _error) {
  if (!_options.m_Seed) _options.m_Seed = _recording.m_Seed;
  if (!_options.m_Now) {
    std::string error;
    _options.m_Now = Engine::WallTime::Parse(_recording.m_Now, error);
    if (!_options.m_Now) {
      _error = "--replay: the recorded time of day '" + _recording.m_Now + "' cannot be read (" + error + ")";
      return false;
    }
  }
  if (_options.m_Ads.empty()) _options.m_Ads = _recording.m_Ads;
  if (_options.m_Scene.empty()) _options.m_Scene = _recording.m_Scene;
  // A remote file given on the command line is taken as it is; only the recorded one is compared
  // with its digest.
  if (_options.m_RemoteConfig.empty() && !_recording.m_RemoteConfig.empty()) {
    if (FileDigest(_recording.m_RemoteConfig) != _recording.m_RemoteConfigDigest) {
      _error = "--replay: the remote file " + _recording.m_RemoteConfig.string() +
               " is missing or has changed since the recording; pass the one it was made with to --remote-config";
      return false;
    }
    _options.m_RemoteConfig = _recording.m_RemoteConfig;
  }
  const std::string save = SaveDigest(_options.m_DataDir);
  if (save != _recording.m_StartSave) {
    _error = "--replay: the save in " + _options.m_DataDir.string() + " is not the one the recording started from (" +
             (_recording.m_StartSave == "none" ? std::string("it started with no save: use an empty data folder")
                                               : "digest " + _recording.m_StartSave + ", here " + save +
                                                     ": use a copy of the folder as it was") +
             ")";
    return false;
  }
  // Only a replay that runs as long as the recorded run can end with its save.
  _options.m_CheckReplayEnd = _recording.m_EndFrames && _options.m_Frames < 0 && _options.m_Seconds < 0.0 &&
                              _options.m_Screenshot.empty();
  // This has to follow the assignment of m_CheckReplayEnd, which tests whether the command line
  // set a limit; filling m_Frames first would turn that check off. A recording cut short at 1.5
  // seconds with a frame delta of 0.02 gives 75 + 2 = 77 frames.
  if (_options.m_Frames < 0 && _options.m_Seconds < 0.0) {
    // A recording cut short plays up to its last line, and one frame more for what it pressed.
    _options.m_Frames = _recording.m_EndFrames
                            ? *_recording.m_EndFrames
                            : static_cast<std::int64_t>(std::llround(_recording.m_LastTime / _options.m_FrameDelta)) + 2;
  }
  _options.m_Input = _options.m_Replay;
  return true;
}

}  // namespace Zarvo::Game
