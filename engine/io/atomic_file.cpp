#include "engine/io/atomic_file.h"

namespace Engine::IO {

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& _path) {
  std::filesystem::path temp = _path;
  temp += kTempSuffix;
  return temp;
}

AtomicFile::Result AtomicFile::Write(FileSystem& _fs, const std::filesystem::path& _path, std::string_view _bytes) {
  const std::filesystem::path temp = TempPath(_path);
  Result result;
  auto failed = [&](std::string_view _what, const std::error_code& _error) {
    result.m_Error = Describe(_what, temp, _error);
    _fs.Remove(temp);  // best effort: a leftover temporary file is emptied by the next write anyway
    return result;
  };

  std::error_code error;
  std::unique_ptr<FileSystem::WritableFile> file = _fs.Create(temp, error);
  if (!file) return failed("cannot create", error);
  if ((error = file->Write(_bytes))) return failed("cannot write", error);
  if ((error = file->Sync())) return failed("cannot flush", error);
  if ((error = file->Close())) return failed("cannot close", error);
  file.reset();
  if ((error = _fs.Rename(temp, _path))) return failed("cannot rename", error);
  result.m_Replaced = true;
  if ((error = _fs.SyncFolder(_path.parent_path())))
    result.m_Error = Describe("cannot flush the folder", _path.parent_path(), error);
  return result;
}

}  // namespace Engine::IO
