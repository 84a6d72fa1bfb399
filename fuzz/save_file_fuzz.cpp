// Arbitrary bytes as "data.json": loading must never crash or hang, and whatever loads must save
// to a text that loads back to itself (the next start reads what this one wrote).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "game/data/save_file.h"

namespace {

using Zarvo::Data::SaveFile;
using Zarvo::Data::Local::GameData;

// Files in memory: the loader reads, looks up and renames; nothing here writes.
class MemoryFileSystem : public Engine::IO::FileSystem {
 public:
  std::map<std::filesystem::path, std::string> m_Files;

  std::unique_ptr<WritableFile> Create(const std::filesystem::path&, std::error_code& _error) override {
    _error = std::make_error_code(std::errc::read_only_file_system);
    return nullptr;
  }
  std::error_code Read(const std::filesystem::path& _path, std::string& _out, std::size_t _maxBytes) override {
    auto it = m_Files.find(_path);
    if (it == m_Files.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (it->second.size() > _maxBytes) return std::make_error_code(std::errc::file_too_large);
    _out = it->second;
    return {};
  }
  std::error_code Rename(const std::filesystem::path& _from, const std::filesystem::path& _to) override {
    auto it = m_Files.find(_from);
    if (it == m_Files.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    std::string bytes = std::move(it->second);
    m_Files.erase(it);
    m_Files[_to] = std::move(bytes);
    return {};
  }
  std::error_code Remove(const std::filesystem::path& _path) override {
    return m_Files.erase(_path) != 0 ? std::error_code{} : std::make_error_code(std::errc::no_such_file_or_directory);
  }
  std::error_code SyncFolder(const std::filesystem::path&) override { return {}; }
  bool Exists(const std::filesystem::path& _path) override { return m_Files.contains(_path); }
};

[[noreturn]] void Fail(const char* _what) {
  std::fprintf(stderr, "save file fuzz: %s\n", _what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*_argc*/, char*** /*_argv*/) {
  Engine::Log::SetStderrEnabled(false);  // a warning per bad key would drown the fuzzer's output
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  const std::string_view text(reinterpret_cast<const char*>(_data), _size);

  GameData first;
  Engine::Records::Report report;
  std::string error;
  const bool parsed = SaveFile::Parse(text, first, report, error);

  // The same bytes as the main file, with a good backup beside it.
  auto fs = std::make_shared<MemoryFileSystem>();
  const std::filesystem::path main = "/save/data.json";
  Engine::Records::Report ignored;
  fs->m_Files[main] = std::string(text);
  fs->m_Files["/save/data.json.bak"] = SaveFile::Serialise(GameData(), ignored);
  SaveFile file(main, fs);
  GameData loaded;
  const SaveFile::LoadResult result = file.Load(loaded);
  if (parsed != (result.m_Source == SaveFile::Source::Main)) Fail("Load and Parse disagree about the file");
  if (!parsed && (result.m_Source != SaveFile::Source::Backup || fs->m_Files.contains(main)))
    Fail("a bad file was not kept aside in favour of the backup");
  if (!parsed) return 0;

  Engine::Records::Report written;
  const std::string once = SaveFile::Serialise(first, written);
  GameData second;
  Engine::Records::Report again;
  if (!SaveFile::Parse(once, second, again, error)) Fail("a saved text does not parse");
  if (!again.Ok()) Fail("a saved text has wrong-typed keys");
  if (SaveFile::Serialise(second, written) != once) Fail("a saved text does not load back to itself");
  if (SaveFile::Serialise(loaded, written) != once) Fail("Load and Parse read different trees");
  return 0;
}
