// zarvo-gears: the game's executable. Parses the command line and hands over to the launcher.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include "game/scenes/content_check.h"
#include "game/scenes/flag_values.h"
#include "game/scenes/game_launcher.h"
#include "game/scenes/launch_options.h"

namespace {

// Turns the command line into a LaunchOptions and runs either the content check or the game with
// it. Values are tested as text while CLI11 parses, so a bad one ends the program with status 2
// before any content is read. The seed and the time of day go through locals and reach the options
// only when their flags were given. Both final calls also receive the executable's path, while the
// data folder is filled in for a real launch alone.
std::filesystem::path DefaultDataDir() {
  char* path = SDL_GetPrefPath("Zarvo", "ZarvoGears");
  if (path == nullptr) return std::filesystem::current_path() / "zarvo-data";
  std::filesystem::path dir(path);
  // SDL hands over ownership of the string, so it is freed here, after the path object has made
  // its own copy.
  SDL_free(path);
  return dir;
}

// The executable's own path, for the content beside it or installed with it. argv[0] is only a
// name when the game is started through PATH; SDL reads the real location.
std::string ExecutablePath(const char* _argv0) {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return _argv0 != nullptr ? _argv0 : "";
  // The file name is fixed, so the result ends in zarvo-gears even when the executable has been
  // renamed; only the folder comes from SDL.
  std::filesystem::path path = std::filesystem::path(base) / "zarvo-gears";
  SDL_free(base);
  return path.string();
}

using Zarvo::Game::FlagValues::CheckCount;
using Zarvo::Game::FlagValues::CheckNow;
using Zarvo::Game::FlagValues::CheckOutputFile;
using Zarvo::Game::FlagValues::CheckSeconds;
using Zarvo::Game::FlagValues::CheckSeed;

// A check on the text of a value, before it is converted (the conversion takes "nan" or "0x10").
CLI::Validator Checked(std::function<std::string(const std::string&)> _check) {
  // CLI11 reads an empty result as acceptance and any other text as the error message. It passes
  // the value as a mutable string, and the wrapper narrows that to const, so a check can reject a
  // value but not rewrite it.
  return CLI::Validator([check = std::move(_check)](std::string& _text) { return check(_text); }, "");
}

}  // namespace

int main(int argc, char** argv) {
  // The parser keeps references to these fields and writes to them during parse, so the options,
  // like the locals bound further down, must outlive that call.
  Zarvo::Game::LaunchOptions options;
  CLI::App cli{"Zarvo Gears: an idle merge game of gears"};
  cli.add_flag("--headless", options.m_Headless, "run without a window (scripted input, fixed time step)");
  cli.add_option("--frames", options.m_Frames, "stop after this many frames")
      ->check(Checked([](const std::string& _text) { return CheckCount(_text, 0); }));
  cli.add_option("--seconds", options.m_Seconds, "stop after this many seconds of game time")
      ->check(Checked([](const std::string& _text) { return CheckSeconds(_text); }));
  cli.add_option("--data-dir", options.m_DataDir, "folder of the save file, analytics and log");
  cli.add_option("--content-dir", options.m_ContentDir, "folder of the game's content")->check(CLI::ExistingDirectory);
  cli.add_option("--remote-config", options.m_RemoteConfig, "JSON file of remote configuration sections")
      ->check(CLI::ExistingFile);
  cli.add_option("--input", options.m_Input, "play this input script (timed taps, drags, button presses)")
      ->check(CLI::ExistingFile);
  cli.add_option("--record", options.m_Record,
                 "write what is played as an input script that replays the run (with the seed, time and save it "
                 "started from)")
      ->check(Checked([](const std::string& _text) { return CheckOutputFile(_text); }));
  cli.add_option("--replay", options.m_Replay,
                 "play a recording made with --record from the same start, for as many frames as it ran; the end "
                 "save must be the recorded one")
      ->check(CLI::ExistingFile);
  cli.add_option("--expect-save", options.m_ExpectSave, "exit 1 unless the run ends with this save file, byte for byte")
      ->check(CLI::ExistingFile);
  cli.add_option("--scene", options.m_Scene, "open this level scene at boot; it is played in place of the level list");
  cli.add_option("--ads", options.m_Ads, "how often an ad is there: always, never or fill=P (P from 0 to 1)");
  cli.add_option("--screenshot", options.m_Screenshot, "write the frame of --at-frame as this PNG file, then quit")
      ->check(Checked([](const std::string& _text) { return CheckOutputFile(_text); }));
  cli.add_option("--at-frame", options.m_AtFrame, "the frame the screenshot shows (default 60)")
      ->check(Checked([](const std::string& _text) { return CheckCount(_text, 1); }));
  // Kept out of the options because it only chooses which of the two final calls runs.
  bool check = false;
  cli.add_flag("--check", check,
               "read all the content (and --remote-config) as a run would, print every problem, exit 0 only when "
               "there is none");
  cli.add_flag("--verbose", options.m_Verbose, "info lines on standard error too, not only in the log file");
  cli.set_version_flag("--version", std::string("zarvo-gears ") + ZARVO_VERSION);
  std::string now;
  // The option's handle is kept so that its count can tell after parsing whether the flag was
  // given.
  auto* nowOption =
      cli.add_option("--now", now, "the time of day at start, with its UTC offset (2026-12-25T10:00:00+01:00)");
  // Zero is a usable seed, so the value alone can't show whether one was asked for: --seed 0 gives
  // a count of 1 and stores 0, while no flag leaves m_Seed as LaunchOptions set it.
  std::uint64_t seed = 0;
  auto* seedOption = cli.add_option("--seed", seed, "seed of the random generator")
                         ->check(Checked([](const std::string& _text) { return CheckSeed(_text); }));

  // Help, version and unknown-flag exceptions all derive from ParseError, so their handlers must
  // stand before the general one, which would otherwise report a help request as an error with
  // status 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // For help and version requests, exit prints the text and returns 0.
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ExtrasError& e) {
    const std::vector<std::string> extras = cli.remaining();
    std::fprintf(stderr, "zarvo-gears: %s: not a flag of the game (zarvo-gears --help lists them)\n",
                 extras.empty() ? "?" : extras.front().c_str());
    return 2;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "zarvo-gears: %s\n", e.what());
    return 2;
  }
  if (seedOption->count() > 0) options.m_Seed = seed;
  if (nowOption->count() > 0) {
    // This check runs after parsing rather than as a validator, so it prints its own message, with
    // the same status 2 as a parse error.
    if (const std::string why = CheckNow(now); !why.empty()) {
      std::fprintf(stderr, "zarvo-gears: --now: %s\n", why.c_str());
      return 2;
    }
    std::string error;
    options.m_Now = Engine::WallTime::Parse(now, error);
  }
  // argc may be 0, in which case argv[0] is null.
  const std::string executable = ExecutablePath(argc > 0 ? argv[0] : nullptr);
  // Comes before the default data folder is looked up, because SDL_GetPrefPath creates the folder
  // it names and a content check needs none.
  if (check) return Zarvo::Game::CheckContent(options, executable.c_str());
  if (options.m_DataDir.empty()) options.m_DataDir = DefaultDataDir();
  return Zarvo::Game::Launch(options, executable.c_str());
}
