#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Finds the content folder: the one given, else "content" beside the executable or one level up,
// else the installed one (the build's data folder seen from the executable's), else the source
// tree's. Empty with a one-line reason when none exists.
std::optional<std::filesystem::path> FindContentDir(const std::filesystem::path& _executable,
                                                    const std::filesystem::path& _override, std::string& _error);

}  // namespace Engine
