/*
 * Takes the lock by opening the lock file and asking for a flock that does not wait, and gives it
 * back by closing the descriptor. The FolderLock returned owns that descriptor; on a null return
 * it was closed or never opened. The lock file itself stays in the folder, so its presence alone
 * does not mean that the folder is in use.
 */
#include "engine/io/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine::IO {

FolderLock::~FolderLock() {
  if (m_Fd >= 0) ::close(m_Fd);  // releases the lock
}

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& _folder, std::string& _error) {
  const std::filesystem::path path = _folder / kFileName;
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    _error = "cannot open the lock file " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  _error.clear();
  if (result != 0) {
    // Saved before close, which may overwrite errno.
    const int error = errno;
    if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS) {
      // A file system without locks must not make the game unplayable.
      _error = "cannot lock " + path.string() + " (" + std::strerror(error) + "); going on without the lock";
      return std::unique_ptr<FolderLock>(new FolderLock(fd));
    }
    ::close(fd);
    _error = error == EWOULDBLOCK ? "the data folder " + _folder.string() + " is in use by another instance of the game"
                                  : "cannot lock " + path.string() + ": " + std::strerror(error);
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

}  // namespace Engine::IO
