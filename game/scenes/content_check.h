#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/scenes/launch_options.h"

namespace Zarvo::Game {

// One line for each JSON file below the content folder that does not parse, naming the file, the
// line and the column ("…/assets/remote_variables.json: parse error at line 9, column 22: …"), in
// path order. A run stops before its first frame when there is one: the game cannot be what the
// designer wrote.
std::vector<std::string> UnreadableContentFiles(const std::filesystem::path& _contentDir);

// `zarvo-gears --check`: reads everything a run reads (every content file, the settings, the gear
// packs, the level and board layouts, the remote file) as a short headless boot in a temporary data
// folder, prints every problem the game would log once each, and returns 0 only when there is none
// (1 with problems, 2 when the check itself cannot run).
int CheckContent(LaunchOptions _options, const char* _executable);

}  // namespace Zarvo::Game
