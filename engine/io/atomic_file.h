#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/file_system.h"

namespace Engine::IO {

// Replaces a file so that a crash or a power loss at any moment leaves either the old or the new
// content under its name, never a mix: the bytes go to a temporary file beside it
// ("<name>.tmp-<process>-<n>", created exclusively, so that no leftover and no other writer is
// ever written through), which is flushed to disk, renamed over the file, and then the folder is
// flushed.
class AtomicFile {
 public:
  struct Result {
    // The file now holds the new content (it may still be lost by a power cut when m_Error says
    // that the folder could not be flushed).
    bool m_Replaced = false;
    // Empty on full success, else one line naming the step that failed.
    std::string m_Error;
    bool Ok() const { return m_Replaced && m_Error.empty(); }
  };

  static constexpr const char* kTempSuffix = ".tmp";

  // A failure before the rename removes the temporary file and leaves the old file untouched.
  static Result Write(FileSystem& _fs, const std::filesystem::path& _path, std::string_view _bytes);
  // A temporary name for _path no earlier call of this process has used.
  static std::filesystem::path TempPath(const std::filesystem::path& _path);
  // Removes the temporary files of _path left by a crashed run (call it while no other writer can
  // be at work on the folder); one line per leftover that could not be removed.
  static std::vector<std::string> RemoveStaleTemporaries(const std::filesystem::path& _path);
};

}  // namespace Engine::IO
