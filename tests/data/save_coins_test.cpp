/*
 * Checks the coin balances of PlayerData in two ways. The Coins tests change balances and read
 * back the transactions that the local publisher wrote to its analytics file, so each operation is
 * judged by both its balance and its report. The SaveRepair test writes a save with one PlayerData
 * and loads it with another, to see which balances are corrected on the way in. The lasting coins
 * and the coins of the current level are separate balances throughout.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/core/json.h"
#include "game/data/local_publisher.h"
#include "game/data/local_services.h"
#include "game/data/player_data.h"
#include "tests/support/test_world.h"

using Zarvo::Data::PlayerData;
using Zarvo::Testing::TestWorld;

namespace {

// m_Amount is signed, negative for a decrease, and m_Final is the balance after the operation. The
// defaulted equality lets whole lists be compared at once.
struct Transaction {
  std::string m_Type;
  int m_Level;
  std::int64_t m_Amount;
  std::int64_t m_Final;
  std::string m_Source;
  bool operator==(const Transaction&) const = default;
};

// GoogleTest prints failed comparisons with this operator. It finds it through the argument's
// type, so it has to stay in the same namespace as Transaction.
std::ostream& operator<<(std::ostream& _out, const Transaction& _t) {
  return _out << _t.m_Type << " level " << _t.m_Level << " amount " << _t.m_Amount << " final " << _t.m_Final
              << " source " << _t.m_Source;
}

// The publisher's local stand-in in a test world; the transactions it recorded.
class Coins : public ::testing::Test {
 protected:
  // Members are built before the constructor body runs, so the world exists by now, and the
  // publisher is in place before a test touches any coins.
  Coins() { Zarvo::Data::InstallLocalServices(m_World.World()); }

  std::vector<Transaction> Recorded() {
    auto* publisher = Zarvo::Data::LocalPublisher::Find();
    // Transactions still held in a buffer would be missing from the file read next.
    publisher->GetAnalyticsFile().Flush();
    std::ifstream in(publisher->GetAnalyticsFile().GetPath());
    std::vector<Transaction> out;
    for (std::string line; std::getline(in, line);) {
      Engine::Json json;
      std::string error;
      EXPECT_TRUE(Engine::ParseJson(line, json, error)) << error;
      // The file holds one JSON object per line and may mix in other kinds of events, which are
      // skipped.
      if (json.value("kind", "") != "transaction") continue;
      out.push_back({json.at("name").get<std::string>(), json.at("level").get<int>(),
                     json.at("amount").get<std::int64_t>(), json.at("final_amount").get<std::int64_t>(),
                     json.at("source").get<std::string>()});
    }
    return out;
  }

  // Declared before m_Data, so the world is built first and outlives the player data.
  TestWorld m_World;
  PlayerData m_Data;
};

}  // namespace

TEST_F(Coins, EachOperationReportsItsTransaction) {
  // The index counts from 0 while reports count from 1, so index 4 is reported as level 5.
  m_Data.m_Data.m_CurrentLevelIndex = 4;
  m_Data.IncreaseCoin(100, "Gear");
  m_Data.DecreaseCoin(250, "group_unlocker");
  m_Data.IncreaseInGameCoin(10, "debug_console");
  m_Data.DecreaseInGameCoin(4, "debug_console");

  EXPECT_EQ(m_Data.m_Data.m_Currencies.m_Coin.m_Value, -150);  // no affordability check here
  EXPECT_EQ(m_Data.m_Data.m_InGameCurrencies.m_Coin.m_Value, 6);
  EXPECT_EQ(Recorded(), (std::vector<Transaction>{
                            {"coin", 5, 100, 100, "Gear"},
                            {"coin", 5, -250, -150, "group_unlocker"},
                            {"ingame_coin", 5, 10, 10, "debug_console"},
                            {"ingame_coin", 5, -4, 6, "debug_console"},
                        }));
}

TEST_F(Coins, TheLevelsCoinsAreBankedThenStartAgainAtZero) {
  m_Data.IncreaseInGameCoin(250, "test");
  m_Data.IncreaseCoin(1000, "Gear");
  // Banking adds the level's 250 to the 1000 already there and reports it as one "coin"
  // transaction. It does not empty the level's balance; CreateInGameCurrencies does that.
  m_Data.SaveInGameCurrencies();
  EXPECT_EQ(m_Data.m_Data.m_Currencies.m_Coin.m_Value, 1250);
  EXPECT_EQ(m_Data.m_Data.m_InGameCurrencies.m_Coin.m_Value, 250);  // unchanged until the next level starts
  m_Data.CreateInGameCurrencies();
  EXPECT_EQ(m_Data.m_Data.m_InGameCurrencies.m_Coin.m_Value, 0);
  EXPECT_EQ(m_Data.m_Data.m_InGameCurrencies.m_Coin.GroupTitle, "Coin");
  EXPECT_EQ(Recorded().back(), (Transaction{"coin", 1, 250, 1250, "ingame_coin_save"}));
}

TEST_F(Coins, BalancesClampAtTheLimitsInsteadOfWrapping) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Reporting index + 1 would overflow here, so the reported level stays at the largest int.
  m_Data.m_Data.m_CurrentLevelIndex = std::numeric_limits<int>::max();  // from an edited file
  m_Data.m_Data.m_Currencies.m_Coin.m_Value = kMax - 5;
  m_Data.IncreaseCoin(10, "Gear");
  EXPECT_EQ(m_Data.m_Data.m_Currencies.m_Coin.m_Value, kMax);
  m_Data.m_Data.m_Currencies.m_Coin.m_Value = kMin + 5;
  m_Data.DecreaseCoin(10, "group_unlocker");
  EXPECT_EQ(m_Data.m_Data.m_Currencies.m_Coin.m_Value, kMin);
  m_Data.m_Data.m_Currencies.m_Coin.m_Value = 0;
  // Negating kMin gives a number one above kMax, which the type cannot hold. The amount is
  // therefore reported as kMax, and a balance of 0 ends at kMax.
  m_Data.DecreaseCoin(kMin, "group_unlocker");
  EXPECT_EQ(m_Data.m_Data.m_Currencies.m_Coin.m_Value, kMax);
  const auto recorded = Recorded();
  ASSERT_EQ(recorded.size(), 3U);
  EXPECT_EQ(recorded[0].m_Level, std::numeric_limits<int>::max());
  EXPECT_EQ(recorded[2].m_Amount, kMax);
}

// A save edited or damaged into a negative balance loads as 0 coins with a warning; any other
// balance, the largest included, loads as it was saved.
TEST(SaveRepair, ANegativeSavedBalanceLoadsAsZeroWithAWarning) {
  struct Case {
    std::int64_t m_Saved;
    std::int64_t m_InGameSaved;
    std::int64_t m_Loaded;
    std::int64_t m_InGameLoaded;
    int m_Warnings;
  };
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Each negative balance is repaired and reported separately, so two bad balances give two
  // warnings. Zero is not negative and loads in silence.
  const Case cases[] = {
      {-1, 0, 0, 0, 1},
      {kMin, kMin, 0, 0, 2},
      {0, -40, 0, 0, 1},
      {0, 0, 0, 0, 0},
      {kMax, 7, kMax, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_Saved) + " / " + std::to_string(c.m_InGameSaved));
    TestWorld tw;
    {
      // The writer lives in its own scope and is gone before the load, so the values can only come
      // back through the saved file.
      PlayerData written;
      written.m_Data.m_Currencies.m_Coin.m_Value = c.m_Saved;
      written.m_Data.m_InGameCurrencies.m_Coin.m_Value = c.m_InGameSaved;
      written.SaveData();
    }
    // Drops whatever was logged while saving, so the count below covers the load alone.
    tw.Log().Clear();
    PlayerData loaded;
    loaded.LoadData();
    EXPECT_EQ(loaded.m_Data.m_Currencies.m_Coin.m_Value, c.m_Loaded);
    EXPECT_EQ(loaded.m_Data.m_InGameCurrencies.m_Coin.m_Value, c.m_InGameLoaded);
    EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), c.m_Warnings) << tw.Log().Dump();
    if (c.m_Warnings > 0) {
      EXPECT_TRUE(tw.Log().Contains("is negative; using 0")) << tw.Log().Dump();
    }
    EXPECT_TRUE(tw.Log().Contains("Player Data Loaded")) << "a repaired save is still the player's save";
  }
}
