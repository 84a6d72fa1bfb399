#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/io/file_system.h"

namespace Zarvo::Testing {

// The real file system with one fault at a chosen call: the n-th call of an operation crashes the
// program (that call and every later one does nothing, as if the process had died there), finds
// the disk full, or fails with an I/O error.
class FaultyFileSystem : public Engine::IO::FileSystem {
 public:
  enum class Op { Read, Create, Write, Sync, Close, Rename, SyncFolder };
  enum class Fault { Crash, DiskFull, IoError };

  FaultyFileSystem(Op _op, int _occurrence, Fault _fault) : m_Op(_op), m_Occurrence(_occurrence), m_Fault(_fault) {}

  bool Crashed() const { return m_Crashed; }
  bool Struck() const { return m_Struck; }

  std::unique_ptr<WritableFile> Create(const std::filesystem::path& _path, std::error_code& _error) override {
    if (Strikes(Op::Create, _error)) return nullptr;
    auto file = m_Real->Create(_path, _error);
    if (!file) return nullptr;
    return std::make_unique<File>(*this, std::move(file), _path);
  }
  std::error_code Read(const std::filesystem::path& _path, std::string& _out, std::size_t _maxBytes) override {
    std::error_code error;
    if (Strikes(Op::Read, error)) return error;
    return m_Real->Read(_path, _out, _maxBytes);
  }
  std::error_code Rename(const std::filesystem::path& _from, const std::filesystem::path& _to) override {
    std::error_code error;
    if (Strikes(Op::Rename, error)) return error;
    return m_Real->Rename(_from, _to);
  }
  std::error_code Remove(const std::filesystem::path& _path) override {
    if (m_Crashed) return Dead();
    return m_Real->Remove(_path);
  }
  std::error_code SyncFolder(const std::filesystem::path& _folder) override {
    std::error_code error;
    if (Strikes(Op::SyncFolder, error)) return error;
    return m_Real->SyncFolder(_folder);
  }
  bool Exists(const std::filesystem::path& _path) override { return m_Real->Exists(_path); }

 private:
  class File : public WritableFile {
   public:
    File(FaultyFileSystem& _fs, std::unique_ptr<WritableFile> _real, std::filesystem::path _path)
        : m_Fs(_fs), m_Real(std::move(_real)), m_Path(std::move(_path)) {}
    std::error_code Write(std::string_view _bytes) override {
      std::error_code error;
      if (m_Fs.Strikes(Op::Write, error)) {
        // A torn write: part of the bytes reached the file before the crash or the full disk.
        if (m_Fs.m_Fault != Fault::IoError) m_Real->Write(_bytes.substr(0, _bytes.size() / 2));
        return error;
      }
      return m_Real->Write(_bytes);
    }
    std::error_code Sync() override {
      std::error_code error;
      if (m_Fs.Strikes(Op::Sync, error)) {
        // Power lost before the flush: what was not on the disk yet is gone.
        if (m_Fs.m_Fault == Fault::Crash) {
          std::error_code ignored;
          std::filesystem::resize_file(m_Path, std::filesystem::file_size(m_Path, ignored) / 2, ignored);
        }
        return error;
      }
      return m_Real->Sync();
    }
    std::error_code Close() override {
      std::error_code error;
      if (m_Fs.Strikes(Op::Close, error)) return error;
      return m_Real->Close();
    }

   private:
    FaultyFileSystem& m_Fs;
    std::unique_ptr<WritableFile> m_Real;
    std::filesystem::path m_Path;
  };

  static std::error_code Dead() { return std::make_error_code(std::errc::io_error); }

  // True when this call must fail (with _error set); counts the calls of _op.
  bool Strikes(Op _op, std::error_code& _error) {
    if (m_Crashed) {
      _error = Dead();
      return true;
    }
    if (_op != m_Op || ++m_Calls != m_Occurrence) return false;
    m_Struck = true;
    switch (m_Fault) {
      case Fault::Crash:
        m_Crashed = true;
        _error = Dead();
        break;
      case Fault::DiskFull:
        _error = std::make_error_code(std::errc::no_space_on_device);
        break;
      case Fault::IoError:
        _error = std::make_error_code(std::errc::io_error);
        break;
    }
    return true;
  }

  std::shared_ptr<Engine::IO::FileSystem> m_Real = Engine::IO::FileSystem::Native();
  Op m_Op;
  int m_Occurrence;
  Fault m_Fault;
  int m_Calls = 0;
  bool m_Crashed = false;
  bool m_Struck = false;
};

}  // namespace Zarvo::Testing
