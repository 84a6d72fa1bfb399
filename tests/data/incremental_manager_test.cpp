/*
 * Exercises buying upgrades over a remote asset with two ladders and a save, checking what one
 * step changes: the coin balance, the ladder's step, the saved step, the listeners and the
 * analytics lines. The fixture shares the remote and player assets with the manager, so a test
 * reads results straight from them. Saved steps and changed ladders are put in place before
 * Init(), which carries the saved steps into the ladders by id. Balances are set afterwards, just
 * before the purchases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/singleton_asset.h"
#include "game/data/incremental_manager.h"
#include "game/data/local_publisher.h"
#include "game/data/local_services.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "tests/data/analytics_lines.h"
#include "tests/support/test_world.h"

using Zarvo::Data::PlayerData;
using Zarvo::Data::RemoteVariables;
using Zarvo::IncrementalIdle::IncrementalManager;
using Zarvo::IncrementalIdle::IncrementalProperty;
using Zarvo::IncrementalIdle::IncrementalValue;
using Zarvo::Testing::LinesOfKind;
using Zarvo::Testing::ReadJsonLines;
using Zarvo::Testing::TestWorld;

namespace {

// An entry's cost is the price of stepping onto it: with {0, 1}, {100, 2} the move from step 0 to
// step 1 costs 100 and yields the value 2.
IncrementalProperty Ladder(const std::string& _id, std::vector<IncrementalValue> _values) {
  IncrementalProperty p;
  p.m_Id = _id;
  p.m_Values = std::move(_values);
  return p;
}

// A manager over a remote asset with two ladders and a fresh save, the publisher stand-in in place.
class Upgrades : public ::testing::Test {
 protected:
  // Init() is left to the tests, so that they can alter the save or a ladder before the manager
  // reads them.
  Upgrades() {
    // The tests address these by position: Remote(0) is "Add" with steps 0 to 2, Remote(1) is
    // "Speed" with steps 0 and 1.
    m_Remote->m_IncrementalData.m_List = {Ladder("Add", {{0, 1}, {100, 2}, {250, 3}}),
                                          Ladder("Speed", {{0, 0}, {40, 5}})};
    m_World.World().GetAssets().SetFolder(Zarvo::Core::Utilities::kSettingsFolder, {m_Remote, m_Player});
    Zarvo::Data::InstallLocalServices(m_World.World());
    m_Manager = &m_World.Create("IncrementalManager").AddComponent<IncrementalManager>();
  }
  // Assigning through this reference sets the balance directly and writes no transaction line, so
  // Transactions() holds just what the purchases produced.
  std::int64_t& Coins() { return m_Player->m_Data.m_Currencies.m_Coin.m_Value; }
  const std::vector<Zarvo::Data::Local::IncrementalProperty>& Saved() { return m_Player->GetIncrementalLevels(); }
  IncrementalProperty& Remote(std::size_t _i) { return m_Remote->m_IncrementalData.m_List[_i]; }
  // Appended lines are buffered, so they are flushed first; without that the file could still lack
  // the newest ones.
  std::vector<Engine::Json> Transactions() {
    Zarvo::Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    return LinesOfKind(ReadJsonLines(m_World.DataDir() / "analytics.jsonl"), "transaction");
  }

  TestWorld m_World;
  std::shared_ptr<RemoteVariables> m_Remote = std::make_shared<RemoteVariables>();
  std::shared_ptr<PlayerData> m_Player = std::make_shared<PlayerData>();
  // Borrowed from the object created in m_World; not to be used once that world is gone.
  IncrementalManager* m_Manager = nullptr;
};

}  // namespace

TEST_F(Upgrades, APurchaseChargesTheNextCostAndTheNextOneIsRefused) {
  m_Manager->Init();
  Coins() = 120;
  std::vector<std::pair<std::string, float>> heard;
  m_Manager->onPropertyUpgraded.Add(
      [&](const std::string& _id, IncrementalValue _v) { heard.emplace_back(_id, _v.m_Value); });

  EXPECT_TRUE(m_Manager->IncrementValue("Add"));
  EXPECT_EQ(Coins(), 20);
  EXPECT_EQ(Remote(0).m_CurrentValueIndex, 1);
  EXPECT_EQ(Saved()[0].m_LevelIndex, 1);
  // Listeners hear the value of the step just reached (2), not its cost or its index.
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, float>>{{"Add", 2.0F}}));

  // Step 2 costs 250 against the 20 coins left. The refusal must come before any change, so
  // balance, step and listeners stay as they were.
  EXPECT_FALSE(m_Manager->IncrementValue("Add"));
  EXPECT_TRUE(m_World.Log().Contains(Engine::Log::Level::Info, "Insufficient Coin (Add)"));
  EXPECT_EQ(Coins(), 20);
  EXPECT_EQ(Remote(0).m_CurrentValueIndex, 1);
  EXPECT_EQ(heard.size(), 1U);

  // The refused attempt leaves no line, and a charge is recorded as a negative amount.
  const auto transactions = Transactions();
  ASSERT_EQ(transactions.size(), 1U);
  EXPECT_EQ(transactions[0].at("amount"), -100);
  EXPECT_EQ(transactions[0].at("final_amount"), 20);
  EXPECT_EQ(transactions[0].at("source"), "incremental_Add_payout");
}

TEST_F(Upgrades, AtTheTopNeitherStepChangesAnything) {
  m_Manager->Init();
  Coins() = 1000;
  // The one step "Speed" has costs 40, which leaves the 960 checked below. The listener is added
  // after it, so it counts just the refused steps.
  ASSERT_TRUE(m_Manager->IncrementValue("Speed"));
  int heard = 0;
  m_Manager->onPropertyUpgraded.Add([&](const std::string&, IncrementalValue) { ++heard; });

  EXPECT_FALSE(m_Manager->IncrementValue("Speed"));
  EXPECT_FALSE(m_Manager->IncrementValueRewarded("Speed"));
  EXPECT_EQ(m_World.Log().Count("Max Level (Speed)"), 2);
  EXPECT_EQ(Coins(), 960);
  EXPECT_EQ(Remote(1).m_CurrentValueIndex, 1);
  EXPECT_EQ(heard, 0);

  // The property guards its own top with its own message, apart from the check the manager makes.
  EXPECT_FALSE(Remote(1).IncrementValue());
  EXPECT_TRUE(m_World.Log().Contains("[Speed] Value has reached max value"));
}

TEST_F(Upgrades, ARewardedStepChargesNothing) {
  m_Manager->Init();
  Coins() = 0;
  EXPECT_TRUE(m_Manager->IncrementValueRewarded("Add"));
  EXPECT_EQ(Coins(), 0);
  // A rewarded step is saved just like a bought one, although no coins move.
  EXPECT_EQ(Saved()[0].m_LevelIndex, 1);
  EXPECT_TRUE(Transactions().empty());
}

TEST_F(Upgrades, UnknownPropertyIsAnErrorNamedByTheManagerOncePerId) {
  EXPECT_EQ(m_Manager->GetProperty("Income"), nullptr);
  EXPECT_FALSE(m_Manager->IncrementValue("Income"));
  EXPECT_FALSE(m_Manager->IncrementValueRewarded("Income"));
  EXPECT_EQ(m_Manager->GetProperty("Boost"), nullptr);
  for (int frame = 0; frame < 100; ++frame) m_Manager->GetProperty("Income");  // a card asking every frame
  // The 103 calls that name "Income" (three above, 100 in the loop) leave a single line.
  EXPECT_EQ(m_World.Log().Count("[IncrementalManager] Property Not Found (Income)"), 1) << m_World.Log().Dump();
  EXPECT_EQ(m_World.Log().Count("[IncrementalManager] Property Not Found (Boost)"), 1);
}

TEST_F(Upgrades, ANewGameSavesEveryPropertyAtStepZeroInRemoteOrder) {
  m_Manager->Init();
  ASSERT_EQ(Saved().size(), 2U);
  EXPECT_EQ(Saved()[0].m_Id, "Add");
  EXPECT_EQ(Saved()[1].m_Id, "Speed");
  EXPECT_EQ(Saved()[0].m_LevelIndex, 0);
  EXPECT_EQ(Saved()[1].m_LevelIndex, 0);
}

TEST_F(Upgrades, SavedStepsReturnAndIdsTheRemoteLacksAreKeptAcrossPurchases) {
  // The save and the remote disagree both ways: "Gone" has no ladder and "Add" has no entry.
  // Matching by position would wrongly give "Add" the step 4.
  m_Player->GetIncrementalLevels() = {{{}, "Gone", 4}, {{}, "Speed", 1}};
  m_Manager->Init();
  EXPECT_EQ(Remote(0).m_CurrentValueIndex, 0);  // no save entry: keeps its remote step
  EXPECT_EQ(Remote(1).m_CurrentValueIndex, 1);
  EXPECT_EQ(Saved().size(), 2U);  // nothing rewritten before the first step
  Coins() = 500;
  // The two steps cost 100 + 250 = 350 of the 500 coins, and the first one creates the missing
  // "Add" entry.
  ASSERT_TRUE(m_Manager->IncrementValue("Add"));
  ASSERT_TRUE(m_Manager->IncrementValue("Add"));
  std::vector<std::pair<std::string, int>> saved;
  for (const auto& entry : Saved()) saved.emplace_back(entry.m_Id, entry.m_LevelIndex);
  EXPECT_EQ(saved, (std::vector<std::pair<std::string, int>>{{"Add", 2}, {"Speed", 1}, {"Gone", 4}}))
      << "the ladders' steps in remote order, then the others as they were";
}

// A ladder shorter than the saved step (a remote answer) reads as its top; the step stays the
// player's through purchases of any upgrade, and a longer ladder later gives it back.
TEST_F(Upgrades, AStepBeyondAShortenedLadderReadsAsItsTopAndIsKept) {
  m_Player->GetIncrementalLevels() = {{{}, "Add", 9}, {{}, "Speed", -3}};
  m_Manager->Init();
  // The index keeps the raw 9 while GetCurrentStep() limits it to the top of three entries, 2.
  // Code that indexes m_Values has to use the limited step.
  EXPECT_EQ(Remote(0).m_CurrentValueIndex, 9);
  EXPECT_EQ(Remote(0).GetCurrentStep(), 2);
  EXPECT_EQ(Remote(1).m_CurrentValueIndex, 0) << "a negative step was never earned";
  EXPECT_EQ(m_World.Log().CountLevel(Engine::Log::Level::Warning), 2) << m_World.Log().Dump();
  EXPECT_TRUE(m_World.Log().Contains("Saved step 9 of \"Add\""));
  ASSERT_NE(Remote(0).GetCurrentValue(), nullptr);
  EXPECT_EQ(Remote(0).GetCurrentValue()->m_Value, 3.0F);
  EXPECT_EQ(Remote(0).GetNextValue(), nullptr);

  Coins() = 1000;
  EXPECT_FALSE(m_Manager->IncrementValue("Add")) << "at the top";
  ASSERT_TRUE(m_Manager->IncrementValue("Speed"));
  std::vector<std::pair<std::string, int>> saved;
  for (const auto& entry : Saved()) saved.emplace_back(entry.m_Id, entry.m_LevelIndex);
  // Buying "Speed" rewrites the whole list, so this is where writing the limited step would lose
  // the player's 9.
  EXPECT_EQ(saved, (std::vector<std::pair<std::string, int>>{{"Add", 9}, {"Speed", 1}}));

  // The next start without the short answer: the authored ladder is long enough again.
  std::vector<IncrementalValue> longer(12, IncrementalValue{10, 1.0F});
  // The other entries hold 1, so reading 10 below proves that step 9 is the one in use.
  longer[9].m_Value = 10.0F;
  // The new property does not carry the old step, so the 9 has to come back from the save through
  // Init().
  Remote(0) = Ladder("Add", longer);
  m_Manager->Init();
  EXPECT_EQ(Remote(0).GetCurrentStep(), 9);
  EXPECT_EQ(Remote(0).GetCurrentValue()->m_Value, 10.0F);
}

// Balances beyond 2^24 compare as floats: a cost one coin above the balance still buys.
TEST_F(Upgrades, CostsAndCoinsCloserThanAFloatCountAsAffordable) {
  // Floats just above 2^24 = 16777216 are 2 apart. 16777221 lies halfway between 16777220 and
  // 16777222 and rounds to the one with the even mantissa, 16777220, which equals the balance.
  const std::int64_t big = (std::int64_t{1} << 24) + 4;  // exact as a float; big + 1 rounds to it
  Remote(0).m_Values[1].m_Cost = big + 1;
  m_Manager->Init();
  Coins() = big;
  EXPECT_TRUE(m_Manager->IncrementValue("Add"));
  EXPECT_EQ(Coins(), 0) << "one coin short: the balance stops at 0";
}

TEST_F(Upgrades, AListenerWhoseObjectIsGoneIsNotCalled) {
  m_Manager->Init();
  Coins() = 1000;
  int heard = 0;
  auto& board = m_World.Create("Board");
  m_Manager->onPropertyUpgraded.Add([&](const std::string&, IncrementalValue) { ++heard; }, &board);
  board.Destroy();
  m_World.StepFrame();
  // The list is already empty before an upgrade is raised, and the purchase below still succeeds
  // with nobody listening.
  EXPECT_TRUE(m_Manager->onPropertyUpgraded.Empty());
  EXPECT_TRUE(m_Manager->IncrementValue("Add"));
  EXPECT_EQ(heard, 0);
}
