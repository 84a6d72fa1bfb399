/*
 * Boots the whole game and follows it from the start to the first level, through periodic saves
 * and on quitting. Boot() sets the game up, then tests step frames until the game manager reports
 * Playing; from there they change the shared singletons directly and read the result from the log,
 * the loaded scenes or the files in the data directory. Files that the boot should read, such as a
 * save or a remote answer, have to be in place before Boot() is called.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "game/core/event_manager.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_launcher.h"
#include "tests/flow/boot_fixture.h"
#include "tests/support/test_world.h"

using Zarvo::Managers::GameManager;
using Zarvo::Testing::TestWorld;

using Zarvo::Testing::BootFixture;

TEST_F(BootFixture, OnlyTheBootSceneLoadsTheInterfaceAndPlaysTheFirstLevel) {
  Boot();
  ASSERT_NE(GameManager::Instance(), nullptr);
  ASSERT_TRUE(InState(GameManager::State::Playing));
  EXPECT_EQ(Game().m_DebugSceneName, "");
  const auto& levels = Game().m_Levels;
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"BootScene", "UIScene", levels[0]}));
  EXPECT_EQ(tw.Scenes().GetActive()->GetName(), levels[0]);
  // The data directory starts without a save, so the boot must have made new data.
  EXPECT_TRUE(tw.Log().Contains("[PlayerData]  Player Data Can't Load. New Data Created"));
}

TEST_F(BootFixture, ALevelSceneOpenAtBootBecomesTheDebugScene) {
  Boot("TestLevelScene");
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"BootScene", "UIScene", "TestLevelScene"}));
  ASSERT_TRUE(tw.StepUntil([&] { return GameManager::Instance() && !Game().m_Levels.empty(); }, 60));
  tw.StepFrames(10);
  EXPECT_EQ(Game().m_DebugSceneName, "TestLevelScene");
  // Both other scenes were unloaded, then the interface came back.
  ASSERT_TRUE(tw.StepUntil([&] { return tw.Scenes().FindLoaded("UIScene") != nullptr; }, 60));
}

TEST_F(BootFixture, LevelListRepeatsItsTailAHundredTimes) {
  Boot();
  tw.StepFrame();
  auto& game = Game();
  game.SetOriginLevels({"L1", "L2", "L3", "L4", "L5"});
  Zarvo::Data::RemoteVariables::Instance()->m_Parameters.m_StartLoopLevel = 3;
  game.RegisterLevels();
  // m_StartLoopLevel counts from 1, so 3 means L3 to L5: 5 + 100 * 3 = 305 entries. GetLevel
  // counts from 0, so 5 is the first repeat and 304 the last entry.
  ASSERT_EQ(game.m_Levels.size(), 305U);
  EXPECT_EQ(game.GetLevel(5), "L3");
  EXPECT_EQ(game.GetLevel(304), "L5");
  EXPECT_EQ(game.GetLevel(305), "L5");  // past the end: the last one, with a warning
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "outside the level list"));
  Zarvo::Data::RemoteVariables::Instance()->m_Parameters.m_StartLoopLevel = 6;  // appends nothing
  // RegisterLevels builds the list anew from the origin levels: the 300 repeats from the first
  // call are gone. A loop start past the last level leaves just the five.
  game.RegisterLevels();
  EXPECT_EQ(game.m_Levels.size(), 5U);
}

TEST_F(BootFixture, SavesInTheFrameTheSavePeriodIsReachedAndRestartsFromZero) {
  Boot();
  ASSERT_TRUE(InState(GameManager::State::Playing));
  Zarvo::Data::RemoteVariables::Instance()->m_Parameters.m_SavePeriod = 1.0F;
  // Compared as a difference, since saves may already have happened on the way to Playing.
  const int before = tw.Log().Count("Player Data Saved");
  // From wherever the accumulator is, at most 61 frames of 1/60 s reach a period of 1 s.
  ASSERT_TRUE(tw.StepUntil([&] { return tw.Log().Count("Player Data Saved") > before; }, 61));
  // The accumulator goes back to zero instead of carrying the excess over.
  EXPECT_FLOAT_EQ(Game().GetSaveTime(), 0.0F);
  // 59 frames are about 0.983 s, short of the period. Two more make 61 / 60 s, which is past it
  // even if sixty float steps add up to slightly less than 1.
  tw.StepFrames(59);
  EXPECT_EQ(tw.Log().Count("Player Data Saved"), before + 1);
  tw.StepFrames(2);
  EXPECT_EQ(tw.Log().Count("Player Data Saved"), before + 2);
  EXPECT_TRUE(std::filesystem::exists(tw.DataDir() / "data.json"));
}

// Each save first logs the game time and coins it saves, then the save's own line once written: a
// crash's loss is read from the last pair in the log.
TEST_F(BootFixture, EachSaveLogsItsGameTimeAndCoinsBeforeTheFileIsWritten) {
  Boot();
  ASSERT_TRUE(InState(GameManager::State::Playing));
  Zarvo::Data::RemoteVariables::Instance()->m_Parameters.m_SavePeriod = 1.0F;
  Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value = 1234;
  // Drops the lines of earlier saves, which would satisfy the wait at once.
  tw.Log().Clear();
  ASSERT_TRUE(tw.StepUntil([&] { return tw.Log().Count("Player Data Saved") > 0; }, 61));
  char expected[96];
  // StepUntil stops in the frame of the save, so GameTime() still has the value that was logged.
  std::snprintf(expected, sizeof expected, "[GameManager] Saving at %.2f s of game time, 1234 coins",
                tw.Time().GameTime());
  const auto& lines = tw.Log().Lines();
  ASSERT_GE(lines.size(), 2U) << tw.Log().Dump();
  // The two lines must be neighbours at the end of the log: nothing else may come between them or
  // after.
  EXPECT_EQ(lines[lines.size() - 2].m_Text, expected) << tw.Log().Dump();
  EXPECT_NE(lines.back().m_Text.find("Player Data Saved"), std::string::npos);
}

TEST_F(BootFixture, QuittingSavesButAQuitBeforeTheSaveIsReadWritesNothing) {
  Boot();
  tw.Quit();  // the boot has not read the save yet
  // Data that never came from the file must not be written over it.
  EXPECT_FALSE(std::filesystem::exists(tw.DataDir() / "data.json"));
}

TEST_F(BootFixture, QuitSaveWritesTheProgress) {
  Boot();
  ASSERT_TRUE(InState(GameManager::State::Playing));
  Zarvo::Data::PlayerData::Instance()->m_Data.m_CurrentLevelIndex = 7;
  tw.Quit();
  const std::string text = ReadData("data.json");
  // The fragment expects compact JSON, with no space after the colon.
  EXPECT_NE(text.find(R"("m_CurrentLevelIndex":7)"), std::string::npos) << text;
}

TEST_F(BootFixture, BootPutsTheUpgradesIntoTheSave) {
  Boot();
  ASSERT_TRUE(InState(GameManager::State::Playing));
  const auto& saved = Zarvo::Data::PlayerData::Instance()->m_Data.m_IncrementalData.m_Data;
  std::vector<std::string> ids;
  for (const auto& entry : saved) ids.push_back(entry.m_Id);
  for (const char* id : {"Add", "Income", "Speed"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}

// A remote answer that names only some upgrades: the others keep their authored ladders, with one
// warning each, and their saved steps survive a purchase of another upgrade.
TEST_F(BootFixture, UpgradesARemoteAnswerLeavesOutKeepTheirLaddersAndSavedSteps) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // boot reads it.
  std::ofstream(tw.DataDir() / "remote-config.json")
      << R"({"Incremental": {"m_List": [{"m_Id": "Add", "m_Values": [{"m_Cost": 0, "m_Value": 1},
                                         {"m_Cost": 10, "m_Value": 1}, {"m_Cost": 20, "m_Value": 1}]}]}})";
  std::ofstream(tw.DataDir() / "data.json")
      << R"({"m_Currencies": {"m_Coin": {"m_Value": 1000}}, "m_IncrementalData": {"m_Data": [
            {"m_Id": "Add", "m_LevelIndex": 0}, {"m_Id": "Income", "m_LevelIndex": 3},
            {"m_Id": "Speed", "m_LevelIndex": 2}, {"m_Id": "OfflineEarning", "m_LevelIndex": 1},
            {"m_Id": "UnlockCurve", "m_LevelIndex": 0}]}})";
  Boot();
  ASSERT_TRUE(InState(GameManager::State::Playing));
  // Three seconds of play give a repeated warning the chance to show; the one for each upgrade
  // must still have come exactly once.
  tw.StepSeconds(3.0);
  EXPECT_EQ(tw.Log().Count("Property Not Found"), 0) << tw.Log().Dump();
  for (const char* id : {"Income", "Speed", "OfflineEarning", "UnlockCurve"})
    EXPECT_EQ(tw.Log().Count(std::string("no upgrade \"") + id + "\""), 1) << id;
  auto* upgrades = Zarvo::IncrementalIdle::IncrementalManager::Instance();
  ASSERT_NE(upgrades, nullptr);
  ASSERT_NE(upgrades->GetProperty("Income"), nullptr);
  EXPECT_EQ(upgrades->GetProperty("Income")->m_CurrentValueIndex, 3) << "the saved step on the authored ladder";
  ASSERT_TRUE(upgrades->IncrementValue("Add"));
  std::map<std::string, int> steps;
  for (const auto& entry : Zarvo::Data::PlayerData::Instance()->m_Data.m_IncrementalData.m_Data)
    steps[entry.m_Id] = entry.m_LevelIndex;
  // Buying Add moves it from 0 to 1. The map sorts by id, so the order of entries in the save does
  // not matter.
  EXPECT_EQ(steps, (std::map<std::string, int>{
                       {"Add", 1}, {"Income", 3}, {"Speed", 2}, {"OfflineEarning", 1}, {"UnlockCurve", 0}}));
}
