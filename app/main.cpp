// zarvo-gears: the game's executable. Parses the command line and hands over to the launcher.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include "game/scenes/game_launcher.h"
#include "game/scenes/launch_options.h"

namespace {

std::filesystem::path DefaultDataDir() {
  char* path = SDL_GetPrefPath("Zarvo", "ZarvoGears");
  if (path == nullptr) return std::filesystem::current_path() / "zarvo-data";
  std::filesystem::path dir(path);
  SDL_free(path);
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  Zarvo::Game::LaunchOptions options;
  CLI::App cli{"Zarvo Gears: an idle merge game of gears"};
  cli.add_flag("--headless", options.m_Headless, "run without a window (scripted input, fixed time step)");
  cli.add_option("--frames", options.m_Frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seconds", options.m_Seconds, "stop after this many seconds of game time")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", options.m_DataDir, "folder of the save file, analytics and log");
  cli.add_option("--content-dir", options.m_ContentDir, "folder of the game's content")->check(CLI::ExistingDirectory);
  cli.add_option("--remote-config", options.m_RemoteConfig, "JSON file of remote configuration sections")
      ->check(CLI::ExistingFile);
  cli.add_option("--input", options.m_Input, "play this input script (timed taps, drags, button presses)")
      ->check(CLI::ExistingFile);
  cli.add_option("--scene", options.m_Scene, "open this level scene at boot (it becomes the debug scene)");
  cli.add_option("--ads", options.m_Ads, "how often an ad is there: always, never or fill=P (P from 0 to 1)");
  cli.add_option("--screenshot", options.m_Screenshot, "write the frame of --at-frame as this PNG file, then quit");
  cli.add_option("--at-frame", options.m_AtFrame, "the frame the screenshot shows (default 60)")
      ->check(CLI::PositiveNumber);
  std::string now;
  auto* nowOption =
      cli.add_option("--now", now, "the time of day at start, with its UTC offset (2026-12-25T10:00:00+01:00)");
  std::uint64_t seed = 0;
  auto* seedOption = cli.add_option("--seed", seed, "seed of the random generator");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "zarvo-gears: %s\n", e.what());
    return 2;
  }
  if (seedOption->count() > 0) options.m_Seed = seed;
  if (nowOption->count() > 0) {
    std::string error;
    options.m_Now = Engine::WallTime::Parse(now, error);
    if (!options.m_Now) {
      std::fprintf(stderr, "zarvo-gears: --now: %s\n", error.c_str());
      return 2;
    }
  }
  if (options.m_DataDir.empty()) options.m_DataDir = DefaultDataDir();
  return Zarvo::Game::Launch(options, argc > 0 ? argv[0] : "");
}
