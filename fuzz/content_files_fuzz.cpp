// Arbitrary bytes as a content file a designer edits: the same bytes stand in turn for a map
// ("levels/maps/map_1.json"), a gear pack ("gearpacks/gear_pack_circle.json") and the level loop
// ("assets/level_loop.json"), each beside the real files of its folder, and the folder is loaded
// as the game loads it. Loading must never crash or hang; the other files of the folder still load.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "game/core/singleton_asset.h"
#include "game/gearboard/gear_packs.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/gear_board_builder.h"
#include "game/scenes/map_layout.h"

namespace {

struct Target {
  const char* m_Folder;    // the resource folder the game loads it as
  const char* m_Dir;       // below the content folder
  const char* m_File;      // the file the bytes replace
};
const Target kTargets[] = {
    {Zarvo::Game::GearBoardBuilder::kMapsFolder, "levels/maps", "map_1.json"},
    {Zarvo::Game::GearPacks::kFolder, "gearpacks", "gear_pack_circle.json"},
    {Zarvo::Core::Utilities::kSettingsFolder, "assets", "level_loop.json"},
};

std::filesystem::path g_Content;

[[noreturn]] void Fail(const std::string& _what) {
  std::fprintf(stderr, "content files fuzz: %s\n", _what.c_str());
  std::abort();
}

std::size_t JsonFiles(const std::filesystem::path& _dir) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(_dir))
    if (entry.path().extension() == ".json") ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*_argc*/, char*** /*_argv*/) {
  Engine::Log::SetStderrEnabled(std::getenv("ZARVO_FUZZ_LOG") != nullptr);
  Zarvo::Game::RegisterGameAssetTypes();
  // The board registers its layout types when it is first built.
  Engine::AssetTypes::Register<Zarvo::Game::MapLayout>("MapLayout");
  Engine::AssetTypes::Register<Zarvo::Game::MapList>("MapList");
  // A private copy of the content folder, so that the real files are never touched.
  std::error_code error;
  g_Content = std::filesystem::temp_directory_path() / ("zarvo-content-fuzz-" + std::to_string(::getpid()));
  std::filesystem::remove_all(g_Content, error);
  std::filesystem::copy(ZARVO_FUZZ_CONTENT_DIR, g_Content, std::filesystem::copy_options::recursive, error);
  if (error) Fail("cannot copy the content folder: " + error.message());
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(g_Content, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  for (const Target& target : kTargets) {
    const std::filesystem::path path = g_Content / target.m_Dir / target.m_File;
    const std::filesystem::path original = std::filesystem::path(ZARVO_FUZZ_CONTENT_DIR) / target.m_Dir / target.m_File;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(_data),
                                                                   static_cast<std::streamsize>(_size));
    {
      Engine::AssetStore store(g_Content);
      store.MapFolder(target.m_Folder, target.m_Dir);
      const auto& assets = store.LoadFolder(target.m_Folder);
      // Every other file of the folder holds at least one asset.
      if (assets.size() + 1 < JsonFiles(g_Content / target.m_Dir)) Fail(std::string("a bad ") + target.m_File +
                                                                         " cost the folder its other assets");
      for (const auto& asset : assets)
        if (asset == nullptr) Fail("a null asset was kept");
    }
    std::error_code error;
    std::filesystem::copy_file(original, path, std::filesystem::copy_options::overwrite_existing, error);
    if (error) Fail("cannot restore " + path.string());
  }
  return 0;
}
