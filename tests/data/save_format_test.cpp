/*
 * Checks the text of a save file byte for byte and the way that text is read back. The tests drive
 * PlayerData's save and load in a temporary TestWorld, then compare "data.json", the tree in
 * memory and the captured log, because a rejected value shows up both as a default and as a
 * warning. Saving is tested from the default tree, from a filled one and with non-finite floats;
 * loading is also tested on hand-written texts with missing, unknown, mistyped and out-of-range
 * values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/json.h"
#include "game/data/player_data.h"
#include "game/data/save_file.h"
#include "tests/support/test_world.h"

using Zarvo::Data::PlayerData;
using Zarvo::Data::Local::GameData;
using Zarvo::Testing::TestWorld;

namespace {

// Compared whole with the saved file, so a change to a default, to key order, to spacing or to
// number format (0.0 for the float, not 0) fails the test. Group titles are not part of the text.
constexpr const char* kFreshText =
    R"({"m_CurrentLevelIndex":0,"m_isTutorialCompleted":false,"m_CurrentAIIndex":0,"m_CurrentAILevel":-1,)"
    R"("m_LastLoginTime":"","m_CurrentRankTime":0.0,"m_YouName":"You","m_DuelStartCount":0,)"
    R"("m_Settings":{"m_IsSoundOn":true,"m_IsHapticOn":true,"m_IsHapticChosen":false},)"
    R"("m_Currencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},)"
    R"("m_InGameCurrencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},)"
    R"("m_IncrementalData":{"m_Data":[]},"m_MapLocalData":{"m_ActiveMap":0,"m_Data":[]},"m_SlotData":{"m_Data":[]},)"
    R"("m_BoostData":{"m_Data":[]},"m_BoostMergeData":{"m_LastGearId":"Gear_","m_Data":[]},)"
    R"("m_ColumnMultiplierData":{"m_Data":[]},"m_LevelResult":0,"m_ShopItemsData":{"m_Data":[]}})";

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, which then fails the caller's comparison or parse.
std::string ReadText(const std::filesystem::path& _path) {
  std::ifstream in(_path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a test loads it.
void WriteText(const std::filesystem::path& _path, const std::string& _text) {
  std::ofstream(_path, std::ios::binary) << _text;
}

// A tree with every list filled and every scalar away from its default.
GameData FilledTree() {
  GameData d;
  d.m_CurrentLevelIndex = 12;
  d.m_isTutorialCompleted = true;
  d.m_CurrentAIIndex = 3;
  d.m_CurrentAILevel = 41;
  d.m_LastLoginTime = "2024-03-05 07:08:09";
  d.m_CurrentRankTime = 0.1F;
  // Quotes need escaping in JSON and the ë takes two bytes in UTF-8, so both must survive the
  // trip.
  d.m_YouName = "Zoë \"Z\"";
  d.m_DuelStartCount = 9;
  d.m_Settings.m_IsHapticOn = false;
  d.m_Currencies.m_Coin.m_Value = 9'007'199'254'740'993;  // beyond a double's exact integers
  d.m_Currencies.m_Coin.m_MaxValue = -5;
  d.m_InGameCurrencies.m_Coin.m_Value = 250;
  d.m_IncrementalData.m_Data.push_back({{}, "Income", 7});
  d.m_MapLocalData.m_ActiveMap = 1;
  auto& map = d.m_MapLocalData.m_Data.emplace_back();
  map.m_Id = "Map_1";
  map.m_SlotData.push_back({{}, "Slot_0", 3, "Gear_4"});
  map.m_LineMultiplierData.push_back({{}, "LineMultiplier_0", 2});
  map.m_GroupUnlockerData.push_back({{}, "GroupUnlocker_0", 1});
  d.m_SlotData.m_Data.push_back({{}, "Slot_A", 1, ""});
  d.m_BoostData.m_Data.push_back({{}, "Boost_Speed", 4, 2});
  // The default is "Gear_", so an empty string must come back empty and not be taken for a missing
  // value.
  d.m_BoostMergeData.m_LastGearId = "";
  d.m_BoostMergeData.m_Data.push_back({{}, "Gear_2", true});
  d.m_ColumnMultiplierData.m_Data.push_back({{}, "Column_0", 1, true});
  return d;
}

}  // namespace

TEST(SaveFormat, FreshFileIsTheDefaultTreeInCompactText) {
  TestWorld tw;
  PlayerData data;
  data.SaveData();
  EXPECT_EQ(ReadText(tw.DataDir() / "data.json"), kFreshText);
  EXPECT_TRUE(tw.Log().Contains("[PlayerData]  Player Data Saved " + (tw.DataDir() / "data.json").string()));
}

TEST(SaveFormat, EverySavedValueComesBackAndLabelsStay) {
  TestWorld tw;
  PlayerData saved;
  saved.m_Data = FilledTree();
  saved.SaveData();
  const std::string text = ReadText(tw.DataDir() / "data.json");

  PlayerData loaded;
  loaded.LoadData();
  EXPECT_TRUE(tw.Log().Contains("[PlayerData]  Player Data Loaded " + (tw.DataDir() / "data.json").string()));
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), 0) << tw.Log().Dump();
  Engine::Records::Report report;
  // Serialising the loaded tree again compares every written field at once, without an equality
  // operator on the tree.
  EXPECT_EQ(Zarvo::Data::SaveFile::Serialise(loaded.m_Data, report), text);
  // Read through a double, this value would come back as 9'007'199'254'740'992.
  EXPECT_EQ(loaded.m_Data.m_Currencies.m_Coin.m_Value, 9'007'199'254'740'993);
  // The titles are not in the file, so loading must leave those the tree was constructed with.
  EXPECT_EQ(loaded.m_Data.m_Currencies.GroupTitle, "Currency");
  EXPECT_EQ(loaded.m_Data.m_InGameCurrencies.GroupTitle, "In Game Currency");
  EXPECT_EQ(loaded.m_Data.m_InGameCurrencies.m_Coin.GroupTitle, "Coin");
}

// A missing or unknown key passes silently; a value of the wrong type or range keeps its default
// and gives one warning with its full path. In neither case may the neighbouring fields be lost.
TEST(SaveFormat, ReadingIsTolerant) {
  struct Case {
    const char* m_Name;
    const char* m_Text;
    std::function<void(const GameData&)> m_Check;
    std::vector<std::string> m_Warnings;  // keys named by the warnings, in order
  };
  const Case cases[] = {
      {"no settings record",
       R"({"m_CurrentLevelIndex":7,"m_YouName":"Ann"})",
       [](const GameData& _d) {
         EXPECT_TRUE(_d.m_Settings.m_IsSoundOn);
         EXPECT_TRUE(_d.m_Settings.m_IsHapticOn);
         EXPECT_EQ(_d.m_CurrentLevelIndex, 7);
         // An absent key keeps the tree's own default, here -1, and is not zeroed.
         EXPECT_EQ(_d.m_CurrentAILevel, -1);
         EXPECT_EQ(_d.m_YouName, "Ann");
       },
       {}},
      {"unknown keys",
       R"({"m_Future":{"a":[1,2]},"m_Settings":{"m_IsSoundOn":false,"m_Volume":3},"m_DuelStartCount":2})",
       [](const GameData& _d) {
         EXPECT_FALSE(_d.m_Settings.m_IsSoundOn);
         EXPECT_TRUE(_d.m_Settings.m_IsHapticOn);
         EXPECT_EQ(_d.m_DuelStartCount, 2);
       },
       {}},
      {"wrong-typed scalars",
       R"({"m_CurrentLevelIndex":"seven","m_CurrentRankTime":true,"m_YouName":"Ann"})",
       [](const GameData& _d) {
         EXPECT_EQ(_d.m_CurrentLevelIndex, 0);
         // A JSON true is not converted to 1.0.
         EXPECT_EQ(_d.m_CurrentRankTime, 0.0F);
         EXPECT_EQ(_d.m_YouName, "Ann");
       },
       {"m_CurrentLevelIndex", "m_CurrentRankTime"}},
      {"wrong-typed record and list",
       R"({"m_Settings":false,"m_BoostData":{"m_Data":{}},"m_CurrentAIIndex":2})",
       [](const GameData& _d) {
         EXPECT_TRUE(_d.m_Settings.m_IsSoundOn);
         EXPECT_TRUE(_d.m_BoostData.m_Data.empty());
         EXPECT_EQ(_d.m_CurrentAIIndex, 2);
       },
       {"m_Settings", "m_BoostData.m_Data"}},
      {"numbers out of range",
       R"({"m_CurrentAIIndex":2147483648,"m_Currencies":{"m_Coin":{"m_Value":1e19}}})",
       [](const GameData& _d) {
         // 2147483648 is one above the largest signed 32-bit integer, and 1e19 is above the 64-bit
         // limit of about 9.22e18. Both fall back to the default instead of wrapping or being
         // clamped.
         EXPECT_EQ(_d.m_CurrentAIIndex, 0);
         EXPECT_EQ(_d.m_Currencies.m_Coin.m_Value, 0);
       },
       {"m_CurrentAIIndex", "m_Currencies.m_Coin.m_Value"}},
      {"a bad field inside a list entry",
       R"({"m_MapLocalData":{"m_Data":[{"m_Id":"Map_0","m_SlotData":[{"m_Id":"Slot_1","m_State":"open","m_PlacementItemId":"Gear_1"}]}]}})",
       [](const GameData& _d) {
         // A failed ASSERT leaves only this lambda, before the indexing below could go out of
         // bounds; the warning checks of the case still run.
         ASSERT_EQ(_d.m_MapLocalData.m_Data.size(), 1U);
         ASSERT_EQ(_d.m_MapLocalData.m_Data[0].m_SlotData.size(), 1U);
         const auto& slot = _d.m_MapLocalData.m_Data[0].m_SlotData[0];
         // Only the bad field is reset; its list entry stays, with the item id that follows.
         EXPECT_EQ(slot.m_State, 0);
         EXPECT_EQ(slot.m_PlacementItemId, "Gear_1");
       },
       {"m_MapLocalData.m_Data[0].m_SlotData[0].m_State"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    // A new world for each case keeps warnings and files of one case out of the next.
    TestWorld tw;
    WriteText(tw.DataDir() / "data.json", c.m_Text);
    PlayerData data;
    data.LoadData();
    EXPECT_TRUE(tw.Log().Contains("[PlayerData]  Player Data Loaded " + (tw.DataDir() / "data.json").string()));
    c.m_Check(data.m_Data);
    std::vector<std::string> warnings;
    for (const auto& line : tw.Log().Lines())
      if (line.m_Level == Engine::Log::Level::Warning) warnings.push_back(line.m_Text);
    EXPECT_EQ(warnings.size(), c.m_Warnings.size()) << tw.Log().Dump();
    // Stopping at the shorter list keeps the indexes valid when the counts differ. rfind from
    // position 0 matches only at the start of the line, and the ": " after the path keeps "m_Data"
    // from matching "m_Data[0]".
    for (std::size_t i = 0; i < std::min(warnings.size(), c.m_Warnings.size()); ++i)
      EXPECT_EQ(warnings[i].rfind("[PlayerData] data.json: " + c.m_Warnings[i] + ": ", 0), 0U) << warnings[i];
  }
}

// JSON has no notation for NaN or infinity, so the save must put 0.0 in their place and warn, and
// the file must still parse.
TEST(SaveFormat, NumbersThatAreNotFiniteAreNeverWritten) {
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    TestWorld tw;
    PlayerData data;
    data.m_Data.m_CurrentRankTime = bad;
    data.SaveData();
    Engine::Json written;
    std::string error;
    EXPECT_TRUE(Engine::ParseJson(ReadText(tw.DataDir() / "data.json"), written, error)) << error;
    // value() throws on anything but an object, hence the check first. A missing key gives a null,
    // which fails the is_number test below.
    const Engine::Json rank = written.is_object() ? written.value("m_CurrentRankTime", Engine::Json()) : Engine::Json();
    EXPECT_TRUE(rank.is_number() && rank.get<double>() == 0.0) << rank.dump();
    EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "[PlayerData] m_CurrentRankTime: not a finite number"));

    // The log is not cleared before this load, so the single warning counted below is the one from
    // the save.
    PlayerData loaded;
    loaded.LoadData();
    EXPECT_EQ(loaded.m_Data.m_CurrentRankTime, 0.0F);
    EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), 1);  // the file itself reads cleanly
  }
}
