/*
 * Makes a uniquely named folder with mkdtemp, which picks the name and creates the folder in one
 * step; removing it is left to the caller.
 */
#include "engine/io/temporary_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine::IO {

std::optional<std::filesystem::path> MakeTemporaryFolder(std::string_view _prefix) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) return std::nullopt;
  std::string pattern = (base / (std::string(_prefix) + "XXXXXX")).string();
  // Overwrites the X's in place, so pattern must be writable.
  if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  return std::filesystem::path(pattern);
}

}  // namespace Engine::IO
