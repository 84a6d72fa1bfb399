#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/data/player_data.h"
#include "game/data/save_file.h"
#include "tests/data/save_faulty_file_system.h"
#include "tests/support/test_world.h"

using Zarvo::Data::PlayerData;
using Zarvo::Testing::FaultyFileSystem;
using Zarvo::Testing::TestWorld;
using Op = FaultyFileSystem::Op;
using Fault = FaultyFileSystem::Fault;

namespace {

std::string ReadText(const std::filesystem::path& _path) {
  std::ifstream in(_path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The coins of a file that must be a readable save.
std::int64_t SavedCoins(const std::filesystem::path& _path) {
  Zarvo::Data::Local::GameData d;
  Engine::Records::Report report;
  std::string error;
  EXPECT_TRUE(Zarvo::Data::SaveFile::Parse(ReadText(_path), d, report, error)) << _path << ": " << error;
  EXPECT_TRUE(report.Ok());
  return d.m_Currencies.m_Coin.m_Value;
}

}  // namespace

// A save over an existing file runs: read the current file; write the backup's temporary file
// (create, write, flush, close), rename it over the backup, flush the folder; then the same for
// the new file. A fault at any step leaves the old or the new save under "data.json" and a
// readable save (or none) under "data.json.bak"; a backup that fails without a crash does not
// stop the new file.
TEST(SaveCrash, EveryFaultLeavesTheOldOrTheNewSave) {
  enum class Left { Old, New };
  struct Case {
    const char* m_Name;
    Op m_Op;
    int m_Occurrence;
    Fault m_Fault;
    Left m_Left;
  };
  const Case cases[] = {
      {"crash writing the backup", Op::Write, 1, Fault::Crash, Left::Old},
      {"crash before the backup's rename", Op::Rename, 1, Fault::Crash, Left::Old},
      {"crash creating the new file", Op::Create, 2, Fault::Crash, Left::Old},
      {"crash while writing", Op::Write, 2, Fault::Crash, Left::Old},
      {"crash before the flush", Op::Sync, 2, Fault::Crash, Left::Old},
      {"crash after the flush", Op::Close, 2, Fault::Crash, Left::Old},
      {"crash at the rename", Op::Rename, 2, Fault::Crash, Left::Old},
      {"crash after the rename", Op::SyncFolder, 2, Fault::Crash, Left::New},
      {"full disk writing the backup", Op::Write, 1, Fault::DiskFull, Left::New},
      {"I/O error renaming the backup", Op::Rename, 1, Fault::IoError, Left::New},
      {"full disk writing the file", Op::Write, 2, Fault::DiskFull, Left::Old},
      {"I/O error reading the current file", Op::Read, 1, Fault::IoError, Left::New},
      {"I/O error at the flush", Op::Sync, 2, Fault::IoError, Left::Old},
      {"I/O error at close", Op::Close, 2, Fault::IoError, Left::Old},
      {"I/O error at the rename", Op::Rename, 2, Fault::IoError, Left::Old},
      {"I/O error flushing the folder", Op::SyncFolder, 2, Fault::IoError, Left::New},
  };
  constexpr std::int64_t kOlder = 50;
  constexpr std::int64_t kOld = 100;
  constexpr std::int64_t kNew = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    TestWorld tw;
    const auto main = tw.DataDir() / "data.json";
    const auto backup = tw.DataDir() / "data.json.bak";
    {
      PlayerData data;
      data.m_Data.m_Currencies.m_Coin.m_Value = kOlder;
      data.SaveData();
      data.m_Data.m_Currencies.m_Coin.m_Value = kOld;
      data.SaveData();
      data.m_Data.m_Currencies.m_Coin.m_Value = kNew;
      auto faulty = std::make_shared<FaultyFileSystem>(c.m_Op, c.m_Occurrence, c.m_Fault);
      data.SetFileSystem(faulty);
      tw.Log().Clear();
      data.SaveData();
      if (!faulty->Struck()) {
        ADD_FAILURE() << "the fault never struck";
        continue;
      }
      const bool saved = tw.Log().Contains("Player Data Saved");
      EXPECT_EQ(saved, c.m_Left == Left::New) << tw.Log().Dump();
      if (c.m_Fault != Fault::Crash && !saved) {
        EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "[PlayerData]  Player Data Can't Save"))
            << tw.Log().Dump();
      }
      if (c.m_Fault != Fault::Crash) {
        // A failure the program lives through cleans up after itself.
        for (const auto& entry : std::filesystem::directory_iterator(tw.DataDir()))
          EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
      }
    }

    EXPECT_EQ(SavedCoins(main), c.m_Left == Left::Old ? kOld : kNew);
    const std::int64_t backupCoins = SavedCoins(backup);
    EXPECT_TRUE(backupCoins == kOlder || backupCoins == kOld) << backupCoins;

    // The next start reads what is there, and the next save goes through.
    PlayerData restarted;
    restarted.LoadData();
    for (const auto& entry : std::filesystem::directory_iterator(tw.DataDir()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "left after a start: " << entry.path();
    EXPECT_EQ(restarted.m_Data.m_Currencies.m_Coin.m_Value, c.m_Left == Left::Old ? kOld : kNew);
    restarted.m_Data.m_Currencies.m_Coin.m_Value = 300;
    restarted.SaveData();
    EXPECT_EQ(SavedCoins(main), 300);
    EXPECT_EQ(SavedCoins(backup), c.m_Left == Left::Old ? kOld : kNew);
  }
}
