#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine::IO {

// An advisory lock on a folder, held while the object lives: an exclusive flock on a lock file
// in it. A second holder (another process, or another lock in this one) is refused at once. The
// operating system releases it when the process dies, so a crash leaves no stale lock.
class FolderLock {
 public:
  static constexpr const char* kFileName = "zarvo-gears.lock";

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // The lock, or null with the reason in _error ("in use" when another holder has it). On a file
  // system that has no locks the object comes back unlocked, with the reason in _error.
  static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& _folder, std::string& _error);

 private:
  explicit FolderLock(int _fd) : m_Fd(_fd) {}
  int m_Fd;
};

}  // namespace Engine::IO
