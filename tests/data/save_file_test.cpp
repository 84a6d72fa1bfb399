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

std::string ReadText(const std::filesystem::path& _path) {
  std::ifstream in(_path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteText(const std::filesystem::path& _path, const std::string& _text) {
  std::ofstream(_path, std::ios::binary) << _text;
}

std::string Coins(std::int64_t _coins) {
  return R"({"m_Currencies":{"m_Coin":{"m_Value":)" + std::to_string(_coins) + "}}}";
}

// The files kept aside in the folder, with their contents.
std::vector<std::string> CorruptContents(const std::filesystem::path& _dir) {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(_dir))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(ReadText(entry.path()));
  std::sort(out.begin(), out.end());
  return out;
}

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
  const std::string good = Coins(70);
  const std::string older = Coins(40);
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
    TestWorld tw;
    const auto main = tw.DataDir() / "data.json";
    if (c.m_Main) WriteText(main, c.m_Main);
    if (c.m_Backup) WriteText(tw.DataDir() / "data.json.bak", c.m_Backup);
    PlayerData data;
    data.m_Data.m_CurrentLevelIndex = 5;  // replaced by whatever loads
    data.LoadData();

    EXPECT_EQ(data.m_Data.m_Currencies.m_Coin.m_Value, c.m_Coins);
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
