#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/file_system.h"

namespace Engine::IO {

// Replaces a file so that a crash or a power loss at any moment leaves either the old or the new
// content under its name, never a mix: the bytes go to a temporary file beside it ("<name>.tmp"),
// which is flushed to disk, renamed over the file, and then the folder is flushed.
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
  static std::filesystem::path TempPath(const std::filesystem::path& _path);
};

}  // namespace Engine::IO
