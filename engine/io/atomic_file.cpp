/*
 * Replaces a file by way of a temporary one in the same folder, so that the final rename stays on
 * one file system and can be atomic. Write goes through create, write, flush, close, rename and
 * folder flush, and stops at the first step that fails. RemoveStaleTemporaries finds leftovers by
 * the name prefix that TempPath builds, so the two must agree on the format.
 */
#include "engine/io/atomic_file.h"

#include <atomic>

#include <unistd.h>

namespace Engine::IO {

namespace {
// Tries of fresh names when one is taken (by a leftover of a run with the same process id).
constexpr int kCreateTries = 8;
}  // namespace

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& _path) {
  static std::atomic<unsigned long> counter{0};
  std::filesystem::path temp = _path;
  // For save.dat in process 42 the first two names are save.dat.tmp-42-0 and save.dat.tmp-42-1.
  temp += std::string(kTempSuffix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  return temp;
}

AtomicFile::Result AtomicFile::Write(FileSystem& _fs, const std::filesystem::path& _path, std::string_view _bytes) {
  std::filesystem::path temp = TempPath(_path);
  Result result;
  bool created = false;
  // Captures temp by reference, so it reports and removes the name of the last try. Until created
  // is set that name may belong to someone else and is left alone.
  auto failed = [&](std::string_view _what, const std::error_code& _error) {
    result.m_Error = Describe(_what, temp, _error);
    if (created) _fs.Remove(temp);  // best effort: a leftover is removed at the next start
    return result;
  };

  std::error_code error;
  std::unique_ptr<FileSystem::WritableFile> file = _fs.Create(temp, error);
  for (int attempt = 1; !file && error == std::errc::file_exists && attempt < kCreateTries; ++attempt) {
    temp = TempPath(_path);
    file = _fs.Create(temp, error);
  }
  if (!file) return failed("cannot create", error);
  created = true;
  if ((error = file->Write(_bytes))) return failed("cannot write", error);
  if ((error = file->Sync())) return failed("cannot flush", error);
  // Must come before the rename: some file systems report a write error only on close.
  if ((error = file->Close())) return failed("cannot close", error);
  file.reset();
  if ((error = _fs.Rename(temp, _path))) return failed("cannot rename", error);
  // From here the temporary name is gone, so a failed folder flush is noted without calling
  // failed.
  result.m_Replaced = true;
  if ((error = _fs.SyncFolder(_path.parent_path())))
    result.m_Error = Describe("cannot flush the folder", _path.parent_path(), error);
  return result;
}

std::vector<std::string> AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& _path) {
  std::vector<std::string> problems;
  const std::string prefix = _path.filename().string() + kTempSuffix;
  const std::filesystem::path folder = _path.parent_path().empty() ? std::filesystem::path(".") : _path.parent_path();
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // A folder is removed only when empty: what someone put there is not ours to delete.
    std::error_code removeError;
    if (!std::filesystem::remove(it->path(), removeError) || removeError)
      problems.push_back(Describe("cannot remove the leftover", it->path(),
                                  removeError ? removeError : std::make_error_code(std::errc::directory_not_empty)));
  }
  return problems;
}

}  // namespace Engine::IO
