/*
 * Checks the content in two passes: each JSON file is parsed on its own, and only when all of them
 * parse is the game launched headless for a fixed number of frames. During that launch a log
 * subscription collects the lines of warning level and above as problems. Both passes fill the
 * same list, which is printed to stdout at the end, while a check that cannot start reports to
 * stderr.
 */
#include "game/scenes/content_check.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/core/content_locator.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/temporary_folder.h"
#include "game/gearboard/gear_packs.h"
#include "game/scenes/game_launcher.h"
#include "game/scenes/shape_board_builder.h"

namespace Zarvo::Game {

namespace {

// "[json.exception.parse_error.101] parse error at ..." reads as "parse error at ...".
std::string WithoutExceptionName(std::string _error) {
  // Only the bracketed tag and the space after it are cut, so text in front of it, such as a file
  // name, stays. A message without the tag, or without its closing bracket, comes back unchanged.
  const auto open = _error.find("[json.exception.");
  if (open == std::string::npos) return _error;
  const auto close = _error.find("] ", open);
  if (close == std::string::npos) return _error;
  return _error.erase(open, close + 2 - open);
}

}  // namespace

std::vector<std::string> UnreadableContentFiles(const std::filesystem::path& _contentDir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // An error on opening the folder or on stepping forward ends the walk; the files found up to
  // then are still parsed.
  for (auto it = std::filesystem::recursive_directory_iterator(_contentDir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  // Directory iteration has no defined order, so without the sort the same problems could be
  // listed differently from run to run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> problems;
  for (const auto& file : files) {
    Engine::Json json;
    std::string error;
    if (!Engine::ReadJsonFile(file, json, error)) problems.push_back(WithoutExceptionName(error));
  }
  return problems;
}

int CheckContent(LaunchOptions _options, const char* _executable) {
  std::string error;
  const auto content = Engine::FindContentDir(_executable ? _executable : "", _options.m_ContentDir, error);
  if (!content) {
    std::fprintf(stderr, "zarvo-gears: %s\n", error.c_str());
    return 2;
  }
  std::vector<std::string> problems = UnreadableContentFiles(*content);
  if (problems.empty()) {
    const auto dataDir = Engine::IO::MakeTemporaryFolder("zarvo-check-");
    if (!dataDir) {
      std::fprintf(stderr, "zarvo-gears: cannot make a temporary data folder\n");
      return 2;
    }
    _options.m_ContentDir = *content;
    // The launch gets its own data folder, so the check does not read or write the save in the
    // caller's one.
    _options.m_DataDir = *dataDir;
    _options.m_Headless = true;
    _options.m_Screenshot.clear();
    _options.m_Input.clear();
    _options.m_Frames = 120;  // the boot, the first level and its board
    _options.m_Seconds = -1.0;
    _options.m_PrintSummary = false;
    // The first level reads the settings, its maps and the duel; what a run reaches only later is
    // read here, through the game's own lookups (each reads its whole folder).
    _options.m_OnSetUp = [](Engine::World& _world) {
      GearPacks::ResolveAll(_world.GetAssets());
      ShapeBoardBuilder::FindLayout(_world, ShapeBoardBuilder::kSceneName);
    };
    const auto subscription =
        Engine::Log::Subscribe([&](const std::string& _line, const std::string& /*_stack*/, Engine::Log::Level _level) {
          // The handler writes into the local list by reference, so it must be unsubscribed before
          // this function returns.
          if (_level < Engine::Log::Level::Warning) return;
          if (std::find(problems.begin(), problems.end(), _line) == problems.end()) problems.push_back(_line);
        });
    // The lines are collected for the report below, so stderr is silenced for the length of the
    // launch and must be switched on again after it.
    Engine::Log::SetStderrEnabled(false);
    const int launched = Launch(_options, _executable);
    Engine::Log::SetStderrEnabled(true);
    Engine::Log::Unsubscribe(subscription);
    std::error_code ec;
    std::filesystem::remove_all(*dataDir, ec);
    // A launch that fails without logging anything leaves nothing to report, so its code is passed
    // on. If it did log, the lines are printed and the result is 1.
    if (launched == 2 && problems.empty()) return 2;
  }
  for (const std::string& line : problems) std::printf("%s\n", line.c_str());
  if (problems.empty())
    std::printf("zarvo-gears: %s: no problems\n", content->c_str());
  else
    std::printf("zarvo-gears: %s: %zu problem%s\n", content->c_str(), problems.size(), problems.size() == 1 ? "" : "s");
  std::fflush(stdout);
  return problems.empty() ? 0 : 1;
}

}  // namespace Zarvo::Game
