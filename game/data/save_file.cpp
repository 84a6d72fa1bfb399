#include "game/data/save_file.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/wall_clock.h"
#include "engine/io/atomic_file.h"
#include "game/core/logger.h"

namespace Zarvo::Data {

namespace {

using Core::Logger;

std::filesystem::path WithSuffix(const std::filesystem::path& _path, const std::string& _suffix) {
  std::filesystem::path out = _path;
  out += _suffix;
  return out;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path _path, std::shared_ptr<Engine::IO::FileSystem> _fs)
    : m_Path(std::move(_path)), m_Fs(_fs ? std::move(_fs) : Engine::IO::FileSystem::Native()) {}

std::filesystem::path SaveFile::GetBackupPath() const { return WithSuffix(m_Path, kBackupSuffix); }

bool SaveFile::IsSaveText(std::string_view _text, std::string& _error) {
  Engine::Json json;
  if (!Engine::ParseJson(_text, json, _error)) return false;
  if (!json.is_object()) {
    _error = "the root is not an object";
    return false;
  }
  return true;
}

bool SaveFile::Parse(std::string_view _text, Local::GameData& _out, Engine::Records::Report& _report,
                     std::string& _error) {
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
  return Engine::Records::ToText(_data, &_report);
}

SaveFile::LoadResult SaveFile::Load(Local::GameData& _out) {
  if (TryLoad(m_Path, _out)) return {Source::Main, m_Path};
  const std::filesystem::path backup = GetBackupPath();
  if (TryLoad(backup, _out)) return {Source::Backup, backup};
  return {};
}

bool SaveFile::TryLoad(const std::filesystem::path& _path, Local::GameData& _out) {
  if (!m_Fs->Exists(_path)) return false;
  const std::string name = _path.filename().string();
  std::string text;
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
  return true;
}

bool SaveFile::KeepAside(const std::filesystem::path& _path, const std::string& _reason) {
  const std::string base = _path.filename().string() + kCorruptSuffix + Engine::WallClock::CurrentNow().ToUtcStamp();
  std::filesystem::path aside = _path.parent_path() / base;
  // Two bad files within one second keep distinct names.
  for (int n = 2; m_Fs->Exists(aside) && n < 100; ++n) aside = _path.parent_path() / (base + "-" + std::to_string(n));
  const std::string what = _path.filename().string() + " is not a usable save (" + _reason + ")";
  if (const std::error_code error = m_Fs->Rename(_path, aside)) {
    Logger::LogError(kLogTag, what + " and could not be kept aside: " + error.message());
    return false;
  }
  Logger::LogError(kLogTag, what + "; kept aside as " + aside.filename().string());
  return true;
}

bool SaveFile::Save(std::string_view _text) {
  auto failed = [&](const std::string& _why) {
    Logger::LogError(kLogTag, " Player Data Can't Save " + m_Path.string() + ": " + _why);
    return false;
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
      if (!KeepAside(m_Path, reason)) return failed("the current file could not be kept aside");
    } else {
      const Engine::IO::AtomicFile::Result backup = Engine::IO::AtomicFile::Write(*m_Fs, GetBackupPath(), current);
      if (!backup.m_Replaced) return failed("the backup could not be written: " + backup.m_Error);
      if (!backup.m_Error.empty()) Logger::LogWarning(kLogTag, backup.m_Error);
    }
  }

  const Engine::IO::AtomicFile::Result result = Engine::IO::AtomicFile::Write(*m_Fs, m_Path, _text);
  if (!result.m_Replaced) return failed(result.m_Error);
  if (!result.m_Error.empty()) Logger::LogWarning(kLogTag, result.m_Error);
  return true;
}

}  // namespace Zarvo::Data
