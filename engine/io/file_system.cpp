/*
 * Implements the file interface on POSIX descriptors, plus a variant that forwards to it and turns
 * both flushes into successes that do nothing. Failures travel as errno values wrapped in error
 * codes, and opens, reads, writes and flushes interrupted by a signal are repeated. For a durable
 * replacement the caller goes through Create, Write, Sync, Close, Rename and SyncFolder in that
 * order; the last also starts the browser's copy. Each variant is one shared object made on first
 * use.
 */
#include "engine/io/file_system.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/browser_storage.h"

namespace Engine::IO {

namespace {

// Reads errno, so it must come straight after the failed call, before a close or other library
// call can overwrite it.
std::error_code LastError() { return {errno, std::generic_category()}; }

// O_CLOEXEC keeps the descriptor out of programs started with exec; _mode matters only when the
// flags create a file.
int OpenRetrying(const char* _path, int _flags, mode_t _mode = 0) {
  int fd = -1;
  do {
    fd = ::open(_path, _flags | O_CLOEXEC, _mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

class NativeFile final : public FileSystem::WritableFile {
 public:
  explicit NativeFile(int _fd) : m_Fd(_fd) {}
  // An error from this close is lost; a caller that needs to know calls Close first.
  ~NativeFile() override {
    if (m_Fd >= 0) ::close(m_Fd);
  }
  NativeFile(const NativeFile&) = delete;
  NativeFile& operator=(const NativeFile&) = delete;

  // The system may accept fewer bytes than offered, so the accepted part is dropped and the rest
  // offered again: if 4 of 10 bytes are taken, the next call gets the last 6. A failure midway
  // leaves the earlier bytes in the file.
  std::error_code Write(std::string_view _bytes) override {
    if (m_Fd < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    while (!_bytes.empty()) {
      const ssize_t written = ::write(m_Fd, _bytes.data(), _bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        return LastError();
      }
      // No progress on a non-empty request counts as a full disk; without this the loop could spin
      // forever.
      if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
      _bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
  }

  std::error_code Sync() override {
    if (m_Fd < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    while (::fsync(m_Fd) != 0)
      if (errno != EINTR) return LastError();
    return {};
  }

  std::error_code Close() override {
    if (m_Fd < 0) return {};
    const int fd = m_Fd;
    // Cleared before closing, so that neither a second Close nor the destructor closes a number
    // the system may have given to another file since.
    m_Fd = -1;
    // Not retried on EINTR: the descriptor is released either way on Linux.
    return ::close(fd) == 0 ? std::error_code{} : LastError();
  }

 private:
  int m_Fd;
};

class NativeFileSystem final : public FileSystem {
 public:
  std::unique_ptr<WritableFile> Create(const std::filesystem::path& _path, std::error_code& _error) override {
    // O_EXCL makes the check for an existing name and the creation one step, so an existing file
    // is neither opened nor truncated. The process's umask may narrow 0644.
    const int fd = OpenRetrying(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
      _error = LastError();
      return nullptr;
    }
    _error.clear();
    return std::make_unique<NativeFile>(fd);
  }

  // _out is assigned only on success, so a failed read leaves its old contents. A file of exactly
  // _maxBytes is accepted.
  std::error_code Read(const std::filesystem::path& _path, std::string& _out, std::size_t _maxBytes) override {
    const int fd = OpenRetrying(_path.c_str(), O_RDONLY);
    if (fd < 0) return LastError();
    std::error_code result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
      result = LastError();
    } else if (static_cast<std::uintmax_t>(info.st_size) > _maxBytes) {
      result = std::make_error_code(std::errc::file_too_large);
    } else {
      std::string bytes;
      // The reported size only saves reallocations; the loop reads until the system reports the
      // end.
      bytes.reserve(static_cast<std::size_t>(info.st_size));
      char buffer[64 * 1024];
      for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0) {
          if (errno == EINTR) continue;
          result = LastError();
          break;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The file may grow while it is read.
        if (bytes.size() > _maxBytes) {
          result = std::make_error_code(std::errc::file_too_large);
          break;
        }
      }
      if (!result) _out = std::move(bytes);
    }
    ::close(fd);
    return result;
  }

  std::error_code Rename(const std::filesystem::path& _from, const std::filesystem::path& _to) override {
    return std::rename(_from.c_str(), _to.c_str()) == 0 ? std::error_code{} : LastError();
  }

  // A missing file is an error here, not a success.
  std::error_code Remove(const std::filesystem::path& _path) override {
    return ::unlink(_path.c_str()) == 0 ? std::error_code{} : LastError();
  }

  std::error_code SyncFolder(const std::filesystem::path& _folder) override {
    // The parent path of a bare file name is empty, which open would refuse; it means the current
    // folder.
    const std::filesystem::path folder = _folder.empty() ? std::filesystem::path(".") : _folder;
    const int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return LastError();
    std::error_code result;
    while (::fsync(fd) != 0) {
      if (errno == EINTR) continue;
      // Some file systems cannot flush a folder; their renames are as durable as they get.
      if (errno != EINVAL && errno != ENOTSUP) result = LastError();
      break;
    }
    ::close(fd);
    // Asked for only when the flush did not fail. The copy runs in the background, so its outcome
    // is not part of the result.
    if (!result) PersistBrowserStorage();
    return result;
  }

  // Looks at a link itself, not its target, so a dangling link counts as present, just as Create
  // refuses its name.
  bool Exists(const std::filesystem::path& _path) override {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(_path, ec);
    // A file that cannot even be looked at counts as present, so that nothing is written over it
    // unseen.
    if (ec) return ec != std::errc::no_such_file_or_directory;
    return status.type() != std::filesystem::file_type::not_found;
  }
};

// The native files, with the flushes to the device left out.
class UnflushedFileSystem final : public FileSystem {
 public:
  std::unique_ptr<WritableFile> Create(const std::filesystem::path& _path, std::error_code& _error) override {
    auto file = m_Native->Create(_path, _error);
    // When the native Create fails, null is passed on and _error already holds the reason.
    return file ? std::make_unique<UnflushedFile>(std::move(file)) : nullptr;
  }
  std::error_code Read(const std::filesystem::path& _path, std::string& _out, std::size_t _maxBytes) override {
    return m_Native->Read(_path, _out, _maxBytes);
  }
  std::error_code Rename(const std::filesystem::path& _from, const std::filesystem::path& _to) override {
    return m_Native->Rename(_from, _to);
  }
  std::error_code Remove(const std::filesystem::path& _path) override { return m_Native->Remove(_path); }
  // The native SyncFolder is not reached, so this variant does not ask for the browser copy
  // either.
  std::error_code SyncFolder(const std::filesystem::path& /*_folder*/) override { return {}; }
  bool Exists(const std::filesystem::path& _path) override { return m_Native->Exists(_path); }

 private:
  class UnflushedFile final : public WritableFile {
   public:
    explicit UnflushedFile(std::unique_ptr<WritableFile> _file) : m_File(std::move(_file)) {}
    std::error_code Write(std::string_view _bytes) override { return m_File->Write(_bytes); }
    std::error_code Sync() override { return {}; }
    std::error_code Close() override { return m_File->Close(); }

   private:
    std::unique_ptr<WritableFile> m_File;
  };

  // The same shared object that Native returns, so both variants work on the same files.
  std::shared_ptr<FileSystem> m_Native = FileSystem::Native();
};

}  // namespace

std::shared_ptr<FileSystem> FileSystem::Native() {
  static const std::shared_ptr<FileSystem> native = std::make_shared<NativeFileSystem>();
  return native;
}

std::shared_ptr<FileSystem> FileSystem::NativeUnflushed() {
  static const std::shared_ptr<FileSystem> unflushed = std::make_shared<UnflushedFileSystem>();
  return unflushed;
}

std::string Describe(std::string_view _what, const std::filesystem::path& _path, const std::error_code& _error) {
  return std::string(_what) + " " + _path.string() + ": " + _error.message();
}

}  // namespace Engine::IO
