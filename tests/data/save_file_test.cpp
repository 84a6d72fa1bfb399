/*
 * Runs PlayerData on real files in the data folder of a TestWorld and checks what loading and
 * saving leave on the disk and in the log. A test usually writes raw text as data.json or
 * data.json.bak, calls LoadData, changes a coin value, calls SaveData and then reads the folder
 * back. The coin value serves as the mark that tells one generation of the save from another.
 * LoadData comes before SaveData wherever leftovers matter, because the cleanup is expected from
 * the load. FullDisk replaces the real files where a write has to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/data/asset_types.h"
#include "game/data/player_data.h"
#include "game/data/save_file.h"
#include "tests/support/test_world.h"

using Zarvo::Data::PlayerData;
using Zarvo::Testing::TestWorld;

namespace {

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened comes back
// as empty text, the same as an empty file.
std::string ReadText(const std::filesystem::path& _path) {
  std::ifstream in(_path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteText(const std::filesystem::path& _path, const std::string& _text) {
  std::ofstream(_path, std::ios::binary) << _text;
}

// Builds the smallest save the tests need: Coins(70) gives
// {"m_Currencies":{"m_Coin":{"m_Value":70}}}, and the keys left out load as their defaults.
std::string Coins(std::int64_t _coins) {
  return R"({"m_Currencies":{"m_Coin":{"m_Value":)" + std::to_string(_coins) + "}}}";
}

// The files kept aside in the folder, with their contents.
std::vector<std::string> CorruptContents(const std::filesystem::path& _dir) {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(_dir))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(ReadText(entry.path()));
  // A directory iterator promises no order, so the contents are sorted to let callers compare
  // against a fixed list.
  std::sort(out.begin(), out.end());
  return out;
}

// Parses the one file named, without PlayerData, so a fallback to the backup cannot hide a broken
// main file.
std::int64_t SavedCoins(const std::filesystem::path& _path) {
  Zarvo::Data::Local::GameData d;
  Engine::Records::Report report;
  std::string error;
  EXPECT_TRUE(Zarvo::Data::SaveFile::Parse(ReadText(_path), d, report, error)) << _path << ": " << error;
  return d.m_Currencies.m_Coin.m_Value;
}

}  // namespace

TEST(SaveFileLoad, FallsBackToTheBackupAndKeepsBadFilesAside) {
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  std::string wide = "{";  // refused: an object of many keys costs the square of their count to build
  for (int i = 0; i < 300; ++i) wide += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":0";
  wide += "}";
  struct Case {
    const char* m_Name;
    const char* m_Main;      // null: no file
    const char* m_Backup;    // null: no file
    const char* m_UsedFile;  // null: a fresh tree
    std::int64_t m_Coins;
    std::vector<std::string> m_KeptAside;
  };
  // The rows hold bare pointers into these strings, so the strings have to outlive the table.
  const std::string good = Coins(70);
  const std::string older = Coins(40);
  // A kept-aside list of {""} means one file with empty text, while {} means no file at all. The
  // backup joins the list only in the row where it is bad as well.
  const Case cases[] = {
      {"good file", good.c_str(), older.c_str(), "data.json", 70, {}},
      {"not JSON", "{\"m_Currencies\":{\"m_Co", older.c_str(), "data.json.bak", 40, {"{\"m_Currencies\":{\"m_Co"}},
      {"root not an object", "[1,2]", older.c_str(), "data.json.bak", 40, {"[1,2]"}},
      {"empty file", "", older.c_str(), "data.json.bak", 40, {""}},
      {"too deep", deep.c_str(), older.c_str(), "data.json.bak", 40, {deep}},
      {"too many keys in one object", wide.c_str(), older.c_str(), "data.json.bak", 40, {wide}},
      {"only the backup", nullptr, older.c_str(), "data.json.bak", 40, {}},
      {"both bad", "null", "tru", nullptr, 0, {"null", "tru"}},
      {"no file", nullptr, nullptr, nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    // A new world for each row gives it its own folder and log, so files kept aside by one row are
    // not counted in the next.
    TestWorld tw;
    const auto main = tw.DataDir() / "data.json";
    if (c.m_Main) WriteText(main, c.m_Main);
    if (c.m_Backup) WriteText(tw.DataDir() / "data.json.bak", c.m_Backup);
    PlayerData data;
    data.m_Data.m_CurrentLevelIndex = 5;  // replaced by whatever loads
    data.LoadData();

    EXPECT_EQ(data.m_Data.m_Currencies.m_Coin.m_Value, c.m_Coins);
    // None of the saves holds a level index, so a 5 here would mean the load had merged into the
    // old tree instead of replacing it.
    EXPECT_EQ(data.m_Data.m_CurrentLevelIndex, 0);
    const std::string expected = c.m_UsedFile
                                     ? "[PlayerData]  Player Data Loaded " + (tw.DataDir() / c.m_UsedFile).string()
                                     : "[PlayerData]  Player Data Can't Load. New Data Created";
    EXPECT_TRUE(tw.Log().Contains(expected)) << tw.Log().Dump();
    EXPECT_EQ(CorruptContents(tw.DataDir()), c.m_KeptAside);
    EXPECT_EQ(tw.Log().Count("is not a usable save"), static_cast<int>(c.m_KeptAside.size()));
    if (c.m_Main && c.m_KeptAside.empty()) {
      EXPECT_EQ(ReadText(main), c.m_Main);  // loading writes nothing
    }
    // With nothing to load, the fresh tree stays in memory and the folder stays empty until a
    // save.
    if (!c.m_Main && !c.m_Backup) {
      EXPECT_TRUE(std::filesystem::is_empty(tw.DataDir()));
    }
  }
}

TEST(SaveFileSave, KeepsThePreviousFileAsTheBackup) {
  TestWorld tw;
  PlayerData data;
  data.m_Data.m_Currencies.m_Coin.m_Value = 1;
  data.SaveData();
  EXPECT_FALSE(std::filesystem::exists(tw.DataDir() / "data.json.bak"));  // nothing to keep yet
  // From the second save on, the file about to be replaced moves to the backup: after the third,
  // data.json holds 3, the backup holds 2, and the 1 is gone.
  data.m_Data.m_Currencies.m_Coin.m_Value = 2;
  data.SaveData();
  data.m_Data.m_Currencies.m_Coin.m_Value = 3;
  data.SaveData();
  EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json"), 3);
  EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json.bak"), 2);
  EXPECT_FALSE(std::filesystem::exists(tw.DataDir() / "data.json.tmp"));
  EXPECT_FALSE(std::filesystem::exists(tw.DataDir() / "data.json.bak.tmp"));
}

TEST(SaveFileSave, ABadCurrentFileIsKeptAsideNotTakenAsTheBackup) {
  TestWorld tw;
  WriteText(tw.DataDir() / "data.json.bak", Coins(40));
  PlayerData data;
  data.LoadData();
  WriteText(tw.DataDir() / "data.json", "garbage");  // appears after the load
  data.m_Data.m_Currencies.m_Coin.m_Value = 41;
  // The save has to check the file it replaces, since the load did not see it. Taking it as the
  // backup would lose the good 40 coins.
  data.SaveData();
  EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json"), 41);
  EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json.bak"), 40);
  EXPECT_EQ(CorruptContents(tw.DataDir()), std::vector<std::string>{"garbage"});
}

TEST(SaveFileSave, ResetWritesAFreshFileAtOnce) {
  TestWorld tw;
  WriteText(tw.DataDir() / "data.json", Coins(900));
  PlayerData data;
  data.LoadData();
  // No SaveData call follows: the reset itself writes, and it rotates the files like a save, which
  // leaves the 900 coins in the backup.
  data.ResetData();
  EXPECT_EQ(data.m_Data.m_Currencies.m_Coin.m_Value, 0);
  EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json"), 0);
  EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json.bak"), 900);
}

TEST(SaveFileSave, TheSaveDataAssetIsInTheContent) {
  Zarvo::Data::RegisterAssetTypes();
  TestWorld tw;
  PlayerData* data = PlayerData::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->m_Data.m_YouName, "You");
}

namespace {

// Names in the folder that hold ".tmp".
std::vector<std::string> Temporaries(const std::filesystem::path& _dir) {
  // The search is by part of the name, so data.json.tmp-1-0 counts as well as data.json.tmp, and
  // so does a folder.
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(_dir))
    if (entry.path().filename().string().find(".tmp") != std::string::npos)
      out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The real files, with every write refused as on a full disk.
class FullDisk : public Engine::IO::FileSystem {
 public:
  std::unique_ptr<WritableFile> Create(const std::filesystem::path& _path, std::error_code& _error) override {
    // The file really comes into being and only its writes are refused, so a failed save has an
    // empty file to clean up.
    auto file = m_Real->Create(_path, _error);
    return file ? std::make_unique<Refusing>(std::move(file)) : nullptr;
  }
  std::error_code Read(const std::filesystem::path& _path, std::string& _out, std::size_t _max) override {
    return m_Real->Read(_path, _out, _max);
  }
  std::error_code Rename(const std::filesystem::path& _from, const std::filesystem::path& _to) override {
    return m_Real->Rename(_from, _to);
  }
  std::error_code Remove(const std::filesystem::path& _path) override { return m_Real->Remove(_path); }
  std::error_code SyncFolder(const std::filesystem::path& _folder) override { return m_Real->SyncFolder(_folder); }
  bool Exists(const std::filesystem::path& _path) override { return m_Real->Exists(_path); }

 private:
  struct Refusing : WritableFile {
    explicit Refusing(std::unique_ptr<WritableFile> _real) : m_File(std::move(_real)) {}
    std::error_code Write(std::string_view) override { return std::make_error_code(std::errc::no_space_on_device); }
    std::error_code Sync() override { return m_File->Sync(); }
    std::error_code Close() override { return m_File->Close(); }
    std::unique_ptr<WritableFile> m_File;
  };
  std::shared_ptr<Engine::IO::FileSystem> m_Real = Engine::IO::FileSystem::Native();
};

}  // namespace

// Leftovers of a crashed run (a temporary file, even a folder under the old temporary name) block
// no save, and a start removes what it can.
TEST(SaveFileSave, LeftoverTemporariesNeitherBlockNorStay) {
  struct Case {
    const char* m_Name;
    bool m_Folder;
  };
  for (const Case c : {Case{"data.json.bak.tmp", true}, Case{"data.json.tmp", true}, Case{"data.json.tmp", false},
                       Case{"data.json.tmp-1-0", false}, Case{"data.json.bak.tmp-99-3", false}}) {
    SCOPED_TRACE(c.m_Name);
    TestWorld tw;
    WriteText(tw.DataDir() / "data.json", Coins(5));
    // The folder is created empty, which is why the start can remove it.
    if (c.m_Folder)
      std::filesystem::create_directory(tw.DataDir() / c.m_Name);
    else
      WriteText(tw.DataDir() / c.m_Name, "half a sa");
    PlayerData data;
    data.LoadData();
    EXPECT_EQ(Temporaries(tw.DataDir()), std::vector<std::string>{});
    if (c.m_Folder) std::filesystem::create_directory(tw.DataDir() / c.m_Name);  // again, after the start
    data.m_Data.m_Currencies.m_Coin.m_Value = 6;
    data.SaveData();
    EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json"), 6) << tw.Log().Dump();
    EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json.bak"), 5);
    EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Error), 0) << tw.Log().Dump();
  }
}

TEST(SaveFileSave, AFolderWithContentUnderATemporaryNameIsLeftAloneWithAWarning) {
  TestWorld tw;
  std::filesystem::create_directory(tw.DataDir() / "data.json.tmp");
  WriteText(tw.DataDir() / "data.json.tmp" / "notes.txt", "mine");
  PlayerData data;
  data.LoadData();
  EXPECT_TRUE(std::filesystem::exists(tw.DataDir() / "data.json.tmp" / "notes.txt"));
  EXPECT_EQ(tw.Log().Count("data.json.tmp"), 1) << tw.Log().Dump();
  data.SaveData();
  EXPECT_TRUE(tw.Log().Contains("Player Data Saved")) << tw.Log().Dump();
}

// A backup that cannot be written is an error in the log, and the save still goes through.
TEST(SaveFileSave, AFailedBackupIsLoggedAndTheSaveGoesAhead) {
  TestWorld tw;
  WriteText(tw.DataDir() / "data.json", Coins(7));
  // A filled folder under the backup's name cannot be replaced by a file, which makes the backup
  // step fail while data.json stays writable.
  std::filesystem::create_directory(tw.DataDir() / "data.json.bak");
  WriteText(tw.DataDir() / "data.json.bak" / "x", "in the way");
  PlayerData data;
  data.LoadData();
  data.m_Data.m_Currencies.m_Coin.m_Value = 8;
  data.SaveData();
  EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json"), 8);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "The backup could not be written")) << tw.Log().Dump();
  EXPECT_TRUE(tw.Log().Contains("Player Data Saved")) << tw.Log().Dump();
  EXPECT_EQ(Temporaries(tw.DataDir()), std::vector<std::string>{});
}

// A key of the wrong type loads as its default; the file as it was is kept aside once, before the
// first save writes the default over it.
TEST(SaveFileSave, AFileWithAWrongTypedKeyIsKeptAsideOnceBeforeTheSave) {
  // One key is wrong and one is good, so the level index of 4 proves that the rest of the file was
  // still read.
  const std::string original = R"({"m_Currencies":{"m_Coin":{"m_Value":"lots"}},"m_CurrentLevelIndex":4})";
  for (const char* file : {"data.json", "data.json.bak"}) {
    SCOPED_TRACE(file);
    TestWorld tw;
    WriteText(tw.DataDir() / file, original);
    PlayerData data;
    data.LoadData();
    EXPECT_EQ(data.m_Data.m_CurrentLevelIndex, 4);
    EXPECT_EQ(CorruptContents(tw.DataDir()), std::vector<std::string>{}) << "nothing is moved before a save";
    data.SaveData();
    EXPECT_EQ(CorruptContents(tw.DataDir()), std::vector<std::string>{original});
    // By now data.json holds the default coins, so further saves have nothing damaged to keep and
    // must not add a second copy.
    data.SaveData();
    data.SaveData();
    EXPECT_EQ(CorruptContents(tw.DataDir()), std::vector<std::string>{original}) << "kept once";
    EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json"), 0);
  }
}

TEST(SaveFileSave, AFileThatLoadsCleanlyIsNotKeptAside) {
  TestWorld tw;
  // This save has a single key, so missing keys alone must not count as damage.
  WriteText(tw.DataDir() / "data.json", Coins(3));
  PlayerData data;
  data.LoadData();
  data.SaveData();
  EXPECT_EQ(CorruptContents(tw.DataDir()), std::vector<std::string>{});
}

// On a full disk every save fails; the log says so once a minute, not once per attempt, and says
// when saving works again.
TEST(SaveFileSave, FailingSavesAreLoggedOnceAMinute) {
  TestWorld::Options coarse;
  coarse.m_FrameDelta = 0.25F;
  TestWorld tw(coarse);
  WriteText(tw.DataDir() / "data.json", Coins(1));
  PlayerData data;
  data.LoadData();
  auto disk = std::make_shared<FullDisk>();
  data.SetFileSystem(disk);
  const auto failures = [&] { return tw.Log().Count("Player Data Can't Save"); };
  // The attempts fall at seconds 0 to 29: the first is logged and the other 29 are only counted.
  for (int i = 0; i < 30; ++i) {
    data.SaveData();
    tw.StepRealSeconds(1.0);
  }
  EXPECT_EQ(failures(), 1) << tw.Log().Dump();
  // The loop took 30 seconds, so 31 more make 61 since the first message, just past the minute.
  tw.StepRealSeconds(31.0);
  data.SaveData();
  EXPECT_EQ(failures(), 2) << tw.Log().Dump();
  EXPECT_TRUE(tw.Log().Contains("29 more saves had problems")) << tw.Log().Dump();
  // This failure falls within the new minute, so it is counted in silence and turns up as the 1 in
  // the next clean save's message.
  data.SaveData();
  EXPECT_EQ(failures(), 2);
  data.SetFileSystem(nullptr);
  data.SaveData();
  EXPECT_TRUE(tw.Log().Contains("1 more saves had problems before this one")) << tw.Log().Dump();
  EXPECT_EQ(SavedCoins(tw.DataDir() / "data.json"), 1);
  // A new fault after a clean save is reported at once.
  data.SetFileSystem(disk);
  // The clean save ended the silent minute, so this failure is logged although no time has passed
  // since.
  data.SaveData();
  EXPECT_EQ(failures(), 3) << tw.Log().Dump();
  EXPECT_EQ(Temporaries(tw.DataDir()), std::vector<std::string>{});
}
