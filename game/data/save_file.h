#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

#include "engine/core/record.h"
#include "engine/io/file_system.h"
#include "game/data/game_data.h"

namespace Zarvo::Data {

// The save file on disk: a durable write that keeps the previous file as "<name>.bak", and a load
// that falls back to that backup. A file that is there but is no save (unreadable, not JSON, too
// large or deep, a root that is not an object) is renamed "<name>.corrupt-<UTC time>" before
// anything can be written over it. Problems are logged under the tag "PlayerData".
class SaveFile {
 public:
  static constexpr const char* kLogTag = "PlayerData";
  static constexpr const char* kBackupSuffix = ".bak";
  static constexpr const char* kCorruptSuffix = ".corrupt-";

  enum class Source { Main, Backup, None };
  struct LoadResult {
    Source m_Source = Source::None;
    std::filesystem::path m_Path;  // the file the tree came from
    // Values of the file that did not fit their keys (kept at their defaults, so the next save
    // drops them).
    bool m_DroppedValues = false;
  };
  // A save's problems, for the caller to log under kLogTag (a failing disk must not fill the log).
  struct SaveResult {
    bool m_Saved = false;
    std::vector<std::pair<Engine::Log::Level, std::string>> m_Lines;
  };

  // _fs null: the operating system's files.
  explicit SaveFile(std::filesystem::path _path, std::shared_ptr<Engine::IO::FileSystem> _fs = nullptr);

  // Text to tree: false with the reason when the text is no save at all. Keys of the wrong type
  // keep their defaults and are listed in _report; unknown keys are ignored.
  static bool Parse(std::string_view _text, Local::GameData& _out, Engine::Records::Report& _report,
                    std::string& _error);
  // Compact text, keys in field order; numbers that are not finite are written as 0 and listed.
  static std::string Serialise(const Local::GameData& _data, Engine::Records::Report& _report);

  // The file, else its backup; Source::None when neither is a save.
  LoadResult Load(Local::GameData& _out);
  // Replaces the file with _text; not saved (with an error line) when the last good file was left
  // in place instead. A backup that cannot be written is an error line, not a reason to keep the
  // old file: the replacement itself is atomic.
  SaveResult Save(std::string_view _text);
  // Renames a loaded file whose values did not all fit out of the way ("<name>.corrupt-<UTC
  // time>", as a file that is no save), before a save replaces those values by defaults; false
  // (and an error logged) when it could not be moved.
  bool KeepAsideBeforeOverwrite(const std::filesystem::path& _path);
  // Removes the temporary files of the save and its backup left by a crashed run, warning about
  // those that stay.
  void RemoveStaleTemporaries();

  const std::filesystem::path& GetPath() const { return m_Path; }
  std::filesystem::path GetBackupPath() const;

 private:
  // Reads and parses one candidate; false when it is missing or no save (kept aside then).
  bool TryLoad(const std::filesystem::path& _path, Local::GameData& _out, bool& _droppedValues);
  // Renames a file that is no save out of the way; false when it could not be moved. The lines go
  // to _lines, or to the log when _lines is null.
  bool KeepAside(const std::filesystem::path& _path, const std::string& _reason,
                 std::vector<std::pair<Engine::Log::Level, std::string>>* _lines = nullptr);
  // The rename of both, with _what saying why.
  bool MoveAside(const std::filesystem::path& _path, const std::string& _what,
                 std::vector<std::pair<Engine::Log::Level, std::string>>* _lines);
  // Whether the bytes are a save's text (a JSON object).
  static bool IsSaveText(std::string_view _text, std::string& _error);

  std::filesystem::path m_Path;
  std::shared_ptr<Engine::IO::FileSystem> m_Fs;
};

}  // namespace Zarvo::Data
