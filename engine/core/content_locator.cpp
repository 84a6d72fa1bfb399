/*
 * Returns the first existing directory from an ordered list of candidates. A given override is
 * decisive: if it is not a directory the search fails rather than falling back, so a mistyped path
 * is reported. _error is written only on failure.
 */
#include "engine/core/content_locator.h"

#include <vector>

namespace Engine {

std::optional<std::filesystem::path> FindContentDir(const std::filesystem::path& _executable,
                                                    const std::filesystem::path& _override, std::string& _error) {
  std::error_code ec;
  if (!_override.empty()) {
    if (std::filesystem::is_directory(_override, ec)) return std::filesystem::absolute(_override, ec);
    _error = "content folder not found: " + _override.string();
    return std::nullopt;
  }
  std::vector<std::filesystem::path> candidates;
  if (!_executable.empty()) {
    // Made absolute first, since a bare "app" has no parent path. /opt/game/bin/app gives
    // /opt/game/bin/content, then /opt/game/content.
    const std::filesystem::path dir = std::filesystem::absolute(_executable, ec).parent_path();
    candidates.push_back(dir / "content");
    candidates.push_back(dir.parent_path() / "content");
#ifdef ENGINE_INSTALLED_CONTENT_DIR
    // An installed game: the executable in bin/, its content under share/.
    candidates.push_back((dir / ENGINE_INSTALLED_CONTENT_DIR).lexically_normal());
#endif
  }
#ifdef ENGINE_SOURCE_CONTENT_DIR
  candidates.emplace_back(ENGINE_SOURCE_CONTENT_DIR);
#endif
  for (const auto& c : candidates)
    if (std::filesystem::is_directory(c, ec)) return c;
  _error = "content folder not found beside the executable or in the source tree; pass --content-dir DIR";
  return std::nullopt;
}

}  // namespace Engine
