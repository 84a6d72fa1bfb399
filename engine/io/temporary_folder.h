#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine::IO {

// A new empty folder of the system's temporary directory, named _prefix and six random letters;
// nothing when it cannot be made.
std::optional<std::filesystem::path> MakeTemporaryFolder(std::string_view _prefix);

}  // namespace Engine::IO
