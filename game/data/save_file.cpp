/*
 * Loads and saves the player's game data as JSON text, with one backup beside the main file. Load
 * tries the main path and then the backup through TryLoad, which reads, parses and reports each
 * candidate. Save first judges the bytes already on disk: a usable save is copied to the backup,
 * anything else is moved aside, and only then is the new text written. Both directions share
 * MoveAside for files that must not be overwritten. Loading logs its problems at once, while Save
 * collects its lines in the result for the caller.
 */
#include "game/data/save_file.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/record_text.h"
#include "engine/core/wall_clock.h"
#include "engine/io/atomic_file.h"
#include "game/core/logger.h"

namespace Zarvo::Data {

namespace {

using Core::Logger;

// Appends to the file name itself: "a.json" with ".bak" gives "a.json.bak". The / operator would
// add a folder level, and replace_extension would lose ".json".
std::filesystem::path WithSuffix(const std::filesystem::path& _path, const std::string& _suffix) {
  std::filesystem::path out = _path;
  out += _suffix;
  return out;
}

}  // namespace

// A null file system is replaced here, so the other methods use m_Fs without a check.
SaveFile::SaveFile(std::filesystem::path _path, std::shared_ptr<Engine::IO::FileSystem> _fs)
    : m_Path(std::move(_path)), m_Fs(_fs ? std::move(_fs) : Engine::IO::FileSystem::Native()) {}

std::filesystem::path SaveFile::GetBackupPath() const { return WithSuffix(m_Path, kBackupSuffix); }

// Save ignores the returned bool and looks only at whether _error is empty, so each failing path
// has to leave a reason there and a usable text must leave it empty.
bool SaveFile::IsSaveText(std::string_view _text, std::string& _error) {
  if (Engine::Records::IsCleanObjectText(_text)) return true;
  Engine::Json json;
  if (!Engine::ParseJson(_text, json, _error)) return false;
  if (!json.is_object()) {
    _error = "the root is not an object";
    return false;
  }
  return true;
}

// The data is built in a local object and moved to _out at the end, so a text that fails to parse
// leaves the caller's data as it was.
bool SaveFile::Parse(std::string_view _text, Local::GameData& _out, Engine::Records::Report& _report,
                     std::string& _error) {
  // A clean save is read straight from its text; anything else takes the checking path below.
  if (Local::GameData clean; Engine::Records::ReadCleanText(_text, clean)) {
    _out = std::move(clean);
    return true;
  }
  Engine::Json json;
  if (!Engine::ParseJson(_text, json, _error)) return false;
  if (!json.is_object()) {
    _error = "the root is not an object";
    return false;
  }
  Local::GameData data;
  Engine::Records::Read(json, data, _report);
  _out = std::move(data);
  return true;
}

std::string SaveFile::Serialise(const Local::GameData& _data, Engine::Records::Report& _report) {
  return Engine::Records::WriteText(_data, &_report);
}

// If the main file is bad, TryLoad has already moved it aside before the backup is tried. The next
// Save then finds no main file and leaves the backup alone, so the copy that was just loaded
// survives until the save after that.
SaveFile::LoadResult SaveFile::Load(Local::GameData& _out) {
  bool dropped = false;
  if (TryLoad(m_Path, _out, dropped)) return {Source::Main, m_Path, dropped};
  const std::filesystem::path backup = GetBackupPath();
  if (TryLoad(backup, _out, dropped)) return {Source::Backup, backup, dropped};
  return {};
}

void SaveFile::RemoveStaleTemporaries() {
  for (const std::filesystem::path& path : {m_Path, GetBackupPath()})
    for (const std::string& problem : Engine::IO::AtomicFile::RemoveStaleTemporaries(path))
      Logger::LogWarning(kLogTag, problem);
}

// _droppedValues is written only on success, so a failed main file cannot mark the backup's
// result.
bool SaveFile::TryLoad(const std::filesystem::path& _path, Local::GameData& _out, bool& _droppedValues) {
  // A missing file is normal, for example on a first run, and gives no log line.
  if (!m_Fs->Exists(_path)) return false;
  const std::string name = _path.filename().string();
  std::string text;
  // The read is capped at the JSON byte limit, so an oversized file fails here and is kept aside
  // like an unreadable one.
  if (const std::error_code error = m_Fs->Read(_path, text, Engine::JsonLimits{}.m_MaxBytes)) {
    KeepAside(_path, error.message());
    return false;
  }
  Engine::Records::Report report;
  std::string reason;
  if (!Parse(text, _out, report, reason)) {
    KeepAside(_path, reason);
    return false;
  }
  for (const std::string& problem : report.m_Problems)
    Logger::LogWarning(kLogTag, name + ": " + problem + "; the default is kept");
  _droppedValues = !report.m_Problems.empty();
  return true;
}

// The null list sends the outcome straight to the log, since this runs outside Save and has no
// result to fill.
bool SaveFile::KeepAsideBeforeOverwrite(const std::filesystem::path& _path) {
  return MoveAside(_path,
                   _path.filename().string() + " holds values of the wrong type, which this save replaces by defaults",
                   nullptr);
}

bool SaveFile::KeepAside(const std::filesystem::path& _path, const std::string& _reason,
                         std::vector<std::pair<Engine::Log::Level, std::string>>* _lines) {
  return MoveAside(_path, _path.filename().string() + " is not a usable save (" + _reason + ")", _lines);
}

bool SaveFile::MoveAside(const std::filesystem::path& _path, const std::string& _what,
                         std::vector<std::pair<Engine::Log::Level, std::string>>* _lines) {
  auto report = [&](const std::string& _line) {
    if (_lines != nullptr)
      _lines->emplace_back(Engine::Log::Level::Error, _line);
    else
      Logger::LogError(kLogTag, _line);
  };
  // The stamp is taken once, so the numbered names tried below share it: the plain name first,
  // then "-2", "-3" and so on. The target stays in the same folder as the original.
  const std::string base = _path.filename().string() + kCorruptSuffix + Engine::WallClock::CurrentNow().ToUtcStamp();
  std::filesystem::path aside = _path.parent_path() / base;
  // Two bad files within one second keep distinct names.
  for (int n = 2; m_Fs->Exists(aside) && n < 100; ++n) aside = _path.parent_path() / (base + "-" + std::to_string(n));
  if (const std::error_code error = m_Fs->Rename(_path, aside)) {
    report(_what + " and could not be kept aside: " + error.message());
    return false;
  }
  report(_what + "; kept aside as " + aside.filename().string());
  return true;
}

SaveFile::SaveResult SaveFile::Save(std::string_view _text) {
  SaveResult out;
  auto line = [&](Engine::Log::Level _level, const std::string& _line) {
    out.m_Lines.emplace_back(_level, _line);
  };
  // Returns a copy of the result with the lines gathered so far and m_Saved still false, so a
  // caller also sees earlier problems, such as a failed backup.
  auto failed = [&](const std::string& _why) {
    line(Engine::Log::Level::Error, " Player Data Can't Save " + m_Path.string() + ": " + _why);
    return out;
  };

  // The current file becomes the backup, unless it is no save: then it is kept aside, so that
  // neither the backup nor the new file is written over it.
  if (m_Fs->Exists(m_Path)) {
    std::string current;
    std::string reason;
    if (const std::error_code error = m_Fs->Read(m_Path, current, Engine::JsonLimits{}.m_MaxBytes))
      reason = error.message();
    else
      IsSaveText(current, reason);
    if (!reason.empty()) {
      // Stopping here keeps the unusable file in place; going on would replace the only copy of
      // it.
      if (!KeepAside(m_Path, reason, &out.m_Lines)) return failed("the current file could not be kept aside");
    } else {
      // The backup is written from the bytes just checked, and the main file is not renamed. If
      // the write of the new text fails later, the previous save is still at m_Path.
      const Engine::IO::AtomicFile::Result backup = Engine::IO::AtomicFile::Write(*m_Fs, GetBackupPath(), current);
      if (!backup.m_Replaced)
        line(Engine::Log::Level::Error, "The backup could not be written (" + backup.m_Error + "); saving anyway");
      else if (!backup.m_Error.empty())
        line(Engine::Log::Level::Warning, backup.m_Error);
    }
  }

  const Engine::IO::AtomicFile::Result result = Engine::IO::AtomicFile::Write(*m_Fs, m_Path, _text);
  // m_Replaced decides success. An error text together with a completed replacement is only a
  // warning, because the new content is in place.
  if (!result.m_Replaced) return failed(result.m_Error);
  if (!result.m_Error.empty()) line(Engine::Log::Level::Warning, result.m_Error);
  out.m_Saved = true;
  return out;
}

}  // namespace Zarvo::Data
