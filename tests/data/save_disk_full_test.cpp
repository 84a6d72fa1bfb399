#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "game/data/player_data.h"
#include "game/data/save_file.h"
#include "game/scenes/game_launcher.h"
#include "tests/support/test_world.h"

using Zarvo::Data::PlayerData;
using Zarvo::Testing::TestWorld;

namespace {

// The real file system on a disk that fills up or turns read-only: every write from the given
// byte on (counted over all files since the disk filled) fails with "no space", and renames or
// creates may fail as on a read-only file system. Reads still work.
class FullDisk : public Engine::IO::FileSystem {
 public:
  std::size_t m_FreeBytes = std::numeric_limits<std::size_t>::max();
  bool m_ReadOnlyRename = false;
  bool m_ReadOnlyCreate = false;

  std::unique_ptr<WritableFile> Create(const std::filesystem::path& _path, std::error_code& _error) override {
    if (m_ReadOnlyCreate) {
      _error = std::make_error_code(std::errc::read_only_file_system);
      return nullptr;
    }
    auto file = m_Real->Create(_path, _error);
    if (!file) return nullptr;
    return std::make_unique<File>(*this, std::move(file));
  }
  std::error_code Read(const std::filesystem::path& _path, std::string& _out, std::size_t _maxBytes) override {
    return m_Real->Read(_path, _out, _maxBytes);
  }
  std::error_code Rename(const std::filesystem::path& _from, const std::filesystem::path& _to) override {
    if (m_ReadOnlyRename) return std::make_error_code(std::errc::read_only_file_system);
    return m_Real->Rename(_from, _to);
  }
  std::error_code Remove(const std::filesystem::path& _path) override { return m_Real->Remove(_path); }
  std::error_code SyncFolder(const std::filesystem::path& _folder) override { return m_Real->SyncFolder(_folder); }
  bool Exists(const std::filesystem::path& _path) override { return m_Real->Exists(_path); }

 private:
  class File : public WritableFile {
   public:
    File(FullDisk& _disk, std::unique_ptr<WritableFile> _real) : m_Disk(_disk), m_Real(std::move(_real)) {}
    std::error_code Write(std::string_view _bytes) override {
      if (_bytes.size() <= m_Disk.m_FreeBytes) {
        m_Disk.m_FreeBytes -= _bytes.size();
        return m_Real->Write(_bytes);
      }
      // What still fits reaches the file, then the disk is full.
      m_Real->Write(_bytes.substr(0, m_Disk.m_FreeBytes));
      m_Disk.m_FreeBytes = 0;
      return std::make_error_code(std::errc::no_space_on_device);
    }
    std::error_code Sync() override { return m_Real->Sync(); }
    std::error_code Close() override { return m_Real->Close(); }

   private:
    FullDisk& m_Disk;
    std::unique_ptr<WritableFile> m_Real;
  };

  std::shared_ptr<Engine::IO::FileSystem> m_Real = Engine::IO::FileSystem::Native();
};

std::string ReadText(const std::filesystem::path& _path) {
  std::ifstream in(_path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::int64_t SavedCoins(const std::filesystem::path& _path) {
  Zarvo::Data::Local::GameData d;
  Engine::Records::Report report;
  std::string error;
  EXPECT_TRUE(Zarvo::Data::SaveFile::Parse(ReadText(_path), d, report, error)) << _path << ": " << error;
  return d.m_Currencies.m_Coin.m_Value;
}

}  // namespace

// The disk fills at some byte of a save (the backup first, then the file itself), or the folder
// turns read-only: the last good save stays under "data.json", the log names the reason, no
// temporary file is left, and once there is room again the next save goes through.
TEST(SaveDiskFull, TheLastGoodSaveSurvivesAndTheLogSaysWhy) {
  enum class Byte { None, Zero, Tenth, Half, OneShort, BackupAndHalf };
  struct Case {
    const char* m_Name;
    Byte m_Free;
    bool m_ReadOnlyRename;
    bool m_ReadOnlyCreate;
    const char* m_Reason;
  };
  const Case cases[] = {
      {"no byte free", Byte::Zero, false, false, "No space left on device"},
      {"full a tenth into the backup", Byte::Tenth, false, false, "No space left on device"},
      {"full halfway through the backup", Byte::Half, false, false, "No space left on device"},
      {"full one byte before the backup's end", Byte::OneShort, false, false, "No space left on device"},
      {"full halfway through the file", Byte::BackupAndHalf, false, false, "No space left on device"},
      {"every rename refused", Byte::None, true, false, "Read-only file system"},
      {"no file can be created", Byte::None, false, true, "Read-only file system"},
      {"read-only and full", Byte::Zero, true, true, "Read-only file system"},
  };
  constexpr std::int64_t kGood = 100;
  constexpr std::int64_t kLost = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    TestWorld tw;
    const auto main = tw.DataDir() / "data.json";
    {
      PlayerData data;
      data.m_Data.m_Currencies.m_Coin.m_Value = kGood;
      data.SaveData();
      data.SaveData();  // the backup holds the good save too
      const std::size_t saveSize = ReadText(main).size();
      data.m_Data.m_Currencies.m_Coin.m_Value = kLost;
      auto disk = std::make_shared<FullDisk>();
      switch (c.m_Free) {
        case Byte::None: break;
        case Byte::Zero: disk->m_FreeBytes = 0; break;
        case Byte::Tenth: disk->m_FreeBytes = saveSize / 10; break;
        case Byte::Half: disk->m_FreeBytes = saveSize / 2; break;
        case Byte::OneShort: disk->m_FreeBytes = saveSize - 1; break;
        case Byte::BackupAndHalf: disk->m_FreeBytes = saveSize + saveSize / 2; break;
      }
      disk->m_ReadOnlyRename = c.m_ReadOnlyRename;
      disk->m_ReadOnlyCreate = c.m_ReadOnlyCreate;
      data.SetFileSystem(disk);
      tw.Log().Clear();
      data.SaveData();
      EXPECT_FALSE(tw.Log().Contains("Player Data Saved")) << tw.Log().Dump();
      EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "Player Data Can't Save")) << tw.Log().Dump();
      EXPECT_TRUE(tw.Log().Contains(c.m_Reason)) << tw.Log().Dump();
      EXPECT_EQ(SavedCoins(main), kGood);
      EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json.bak"), kGood);
      if (!c.m_ReadOnlyCreate) {
        EXPECT_FALSE(std::filesystem::exists(tw.DataDir() / "data.json.tmp"));
        EXPECT_FALSE(std::filesystem::exists(tw.DataDir() / "data.json.bak.tmp"));
      }

      // Room again: the unsaved progress is still in memory and now reaches the disk.
      data.SetFileSystem(Engine::IO::FileSystem::Native());
      data.SaveData();
      EXPECT_EQ(SavedCoins(main), kLost);
    }
    PlayerData restarted;
    restarted.LoadData();
    EXPECT_EQ(restarted.m_Data.m_Currencies.m_Coin.m_Value, kLost);
  }
}

namespace {

// Saves the game when the app quits, as the game manager does.
class QuitSaver : public Engine::Component {
 public:
  PlayerData* m_Data = nullptr;

 protected:
  void OnQuit() override { m_Data->SaveData(); }
};

}  // namespace

// Failures within a minute of a logged one are counted, not logged; the quit's save is the last
// word on what the file holds and is always logged, and the run's last line says it failed.
TEST(SaveDiskFull, TheQuitSavesFailureIsAlwaysLoggedAndTheSummarySaysSo) {
  TestWorld tw;
  PlayerData data;
  data.LoadData();
  data.m_Data.m_Currencies.m_Coin.m_Value = 100;
  data.SaveData();
  EXPECT_FALSE(data.LastSaveFailed());
  auto disk = std::make_shared<FullDisk>();
  disk->m_FreeBytes = 0;
  data.SetFileSystem(disk);
  data.m_Data.m_Currencies.m_Coin.m_Value = 250;
  tw.StepRealSeconds(1.0);
  data.SaveData();
  tw.StepRealSeconds(10.0);
  data.SaveData();
  EXPECT_EQ(tw.Log().Count("Player Data Can't Save"), 1) << "the second failure, 10 s later, is held back";
  tw.Create("Saver").AddComponent<QuitSaver>().m_Data = &data;
  tw.StepFrame();
  tw.Quit();
  EXPECT_EQ(tw.Log().Count("Player Data Can't Save"), 2) << tw.Log().Dump();
  EXPECT_TRUE(data.LastSaveFailed());
  bool saved = true;
  const std::string summary = Zarvo::Game::RunSummary(12.5, &data, saved);
  EXPECT_FALSE(saved);
  EXPECT_NE(summary.find("250 coins; NOT SAVED: the last save, at "), std::string::npos) << summary;
  EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json"), 100);

  data.SetFileSystem(Engine::IO::FileSystem::Native());
  data.SaveData();
  EXPECT_FALSE(data.LastSaveFailed());
  EXPECT_EQ(Zarvo::Game::RunSummary(12.5, &data, saved), "zarvo-gears: 12.5 s of game time, level 1, 250 coins");
  EXPECT_TRUE(saved);
}

// A run stopped before its save was read knows nothing of the player's coins and says so.
TEST(SaveDiskFull, ASummaryBeforeTheLoadSaysNothingWasLoaded) {
  TestWorld tw;
  PlayerData data;
  bool saved = false;
  EXPECT_EQ(Zarvo::Game::RunSummary(0.0, &data, saved),
            "zarvo-gears: 0.0 s of game time; stopped before the save was loaded: nothing was loaded or saved");
  EXPECT_TRUE(saved) << "nothing of the player's was lost";
  EXPECT_NE(Zarvo::Game::RunSummary(0.0, nullptr, saved).find("nothing was loaded"), std::string::npos);
}
