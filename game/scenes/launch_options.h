#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/wall_time.h"

namespace Engine {
class World;
}

namespace Zarvo::Game {

// What the command line decided. Paths are used as given.
struct LaunchOptions {
  bool m_Headless = false;  // no window: fixed frames, nothing drawn
  std::int64_t m_Frames = -1;  // -1: no limit
  double m_Seconds = -1.0;     // game seconds; -1: no limit
  std::filesystem::path m_DataDir;
  std::filesystem::path m_ContentDir;
  std::filesystem::path m_RemoteConfig;
  std::string m_Scene;  // a level scene opened at boot beside the boot and interface scenes
  std::optional<std::uint64_t> m_Seed;
  // A script of timed taps, drags and button presses played as the player's input.
  std::filesystem::path m_Input;
  // Writes the run's input as a script that replays it (with what it started from as a header).
  std::filesystem::path m_Record;
  // Plays a recording from the state it started in, for the frames it ran.
  std::filesystem::path m_Replay;
  bool m_CheckReplayEnd = false;  // set by the replay: the end save must be the recorded one
  // The save the run must end with, byte for byte.
  std::filesystem::path m_ExpectSave;
  std::string m_Ads;  // how often ads are there: always, never or fill=P; empty: the content's setting
  float m_FrameDelta = 1.0F / 60.0F;
  // Written as PNG at frame m_AtFrame, then the game quits (works without a display).
  std::filesystem::path m_Screenshot;
  std::int64_t m_AtFrame = 60;
  // Info lines on standard error too (they always go to the log file in the data folder).
  bool m_Verbose = false;
  // The time of day at start (it runs on from there); nothing: the system clock.
  std::optional<Engine::WallTime> m_Now;
  // Reload the content when its files change (a window a designer plays in).
  bool m_WatchContent = false;
  // The one line of how far the run got, printed at its end.
  bool m_PrintSummary = true;
  // Called once the game is set up, before its first frame (a headless player joins here).
  std::function<void(Engine::World&)> m_OnSetUp;
};

}  // namespace Zarvo::Game
