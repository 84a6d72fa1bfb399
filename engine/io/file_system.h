#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine::IO {

// The few file operations a durable write is made of, behind one interface so that tests can put
// a crash, a full disk or an I/O error at any step. Every operation reports failure through its
// error code and never throws.
class FileSystem {
 public:
  // A file opened for writing; closed (without flushing to disk) when dropped.
  class WritableFile {
   public:
    virtual ~WritableFile() = default;
    // Writes all of _bytes or fails.
    virtual std::error_code Write(std::string_view _bytes) = 0;
    // Flushes what was written to the storage device.
    virtual std::error_code Sync() = 0;
    virtual std::error_code Close() = 0;
  };

  virtual ~FileSystem() = default;

  // Creates a new file; fails with errc::file_exists when the name is taken (by anything).
  virtual std::unique_ptr<WritableFile> Create(const std::filesystem::path& _path, std::error_code& _error) = 0;
  // Reads the whole file; a file larger than _maxBytes is refused with errc::file_too_large.
  virtual std::error_code Read(const std::filesystem::path& _path, std::string& _out, std::size_t _maxBytes) = 0;
  // Replaces _to atomically when it exists.
  virtual std::error_code Rename(const std::filesystem::path& _from, const std::filesystem::path& _to) = 0;
  virtual std::error_code Remove(const std::filesystem::path& _path) = 0;
  // Flushes the folder's entries (a rename is durable only once its folder is).
  virtual std::error_code SyncFolder(const std::filesystem::path& _folder) = 0;
  virtual bool Exists(const std::filesystem::path& _path) = 0;

  // The operating system's files.
  static std::shared_ptr<FileSystem> Native();
  // The same files without the flushes to the device: a write still replaces a file whole by
  // renaming, so a crash of the program loses nothing, but a crash of the machine may. For tools
  // that write many saves quickly (the balance simulator); the game always flushes.
  static std::shared_ptr<FileSystem> NativeUnflushed();
};

// "what path: reason" for a failed operation.
std::string Describe(std::string_view _what, const std::filesystem::path& _path, const std::error_code& _error);

}  // namespace Engine::IO
