/*
 * Checks that coin balances and the transactions reported for them agree, through play, banking,
 * saving and loading. A level's coins gather in the in-game balance and are moved to the lasting
 * balance once, either by a direct call, when the next level's balance is created, or at the next
 * load. The tests change balances through PlayerData and then read back the analytics file that
 * the local publisher writes. That file keeps growing during a test, so a check looks at the last
 * transaction or at the growth in their number.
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

// One reported change: m_Amount is signed, m_Final is the balance after it, and m_Level counts
// from 1. The defaulted comparison lets whole lists be compared.
struct Transaction {
  std::string m_Type;
  int m_Level;
  std::int64_t m_Amount;
  std::int64_t m_Final;
  std::string m_Source;
  bool operator==(const Transaction&) const = default;
};

// GoogleTest prints with this operator, so a failed comparison shows readable fields instead of
// raw bytes.
std::ostream& operator<<(std::ostream& _out, const Transaction& _t) {
  return _out << _t.m_Type << " level " << _t.m_Level << " amount " << _t.m_Amount << " final " << _t.m_Final
              << " source " << _t.m_Source;
}

// The publisher's local stand-in in a test world; the transactions it recorded.
class Coins : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the services go into a finished world
  // before the first coin moves.
  Coins() { Zarvo::Data::InstallLocalServices(m_World.World()); }

  // Reads the file from its start on each call, so the result holds every transaction of the test
  // so far and not just the new ones.
  std::vector<Transaction> Recorded() {
    auto* publisher = Zarvo::Data::LocalPublisher::Find();
    // Lines may still be waiting in memory; without the flush the newest transactions could be
    // missing from the file.
    publisher->GetAnalyticsFile().Flush();
    std::ifstream in(publisher->GetAnalyticsFile().GetPath());
    std::vector<Transaction> out;
    for (std::string line; std::getline(in, line);) {
      Engine::Json json;
      std::string error;
      EXPECT_TRUE(Engine::ParseJson(line, json, error)) << error;
      // The file holds one JSON object per line, and other kinds of event may share it.
      if (json.value("kind", "") != "transaction") continue;
      // Reading with at() throws when a field is missing, so an incomplete transaction cannot pass
      // as one with zeros.
      out.push_back({json.at("name").get<std::string>(), json.at("level").get<int>(),
                     json.at("amount").get<std::int64_t>(), json.at("final_amount").get<std::int64_t>(),
                     json.at("source").get<std::string>()});
    }
    return out;
  }

  TestWorld m_World;
  PlayerData m_Data;
};

}  // namespace

TEST_F(Coins, EachOperationReportsItsTransaction) {
  // The index counts from 0 and the report from 1, hence level 5 below.
  m_Data.m_Data.m_CurrentLevelIndex = 4;
  m_Data.IncreaseCoin(100, "Gear");
  // Only 100 coins are there: the balance stops at 0 and the report says -100, the change made,
  // not the 250 asked for.
  m_Data.DecreaseCoin(250, "group_unlocker");
  m_Data.IncreaseInGameCoin(10, "debug_console");
  m_Data.DecreaseInGameCoin(4, "debug_console");

  EXPECT_EQ(m_Data.m_Data.m_Currencies.m_Coin.m_Value, 0);  // no affordability check here, and no debt
  EXPECT_EQ(m_Data.m_Data.m_InGameCurrencies.m_Coin.m_Value, 6);
  EXPECT_EQ(Recorded(), (std::vector<Transaction>{
                            {"coin", 5, 100, 100, "Gear"},
                            {"coin", 5, -100, 0, "group_unlocker"},
                            {"ingame_coin", 5, 10, 10, "debug_console"},
                            {"ingame_coin", 5, -4, 6, "debug_console"},
                        }));
}

TEST_F(Coins, TheLevelsCoinsAreBankedThenStartAgainAtZero) {
  m_Data.IncreaseInGameCoin(250, "test");
  m_Data.IncreaseCoin(1000, "Gear");
  // Banks 250 on top of 1000. It must come before CreateInGameCurrencies, which sets the level's
  // balance back to 0.
  m_Data.SaveInGameCurrencies();
  EXPECT_EQ(m_Data.m_Data.m_Currencies.m_Coin.m_Value, 1250);
  EXPECT_EQ(m_Data.m_Data.m_InGameCurrencies.m_Coin.m_Value, 250);  // unchanged until the next level starts
  m_Data.CreateInGameCurrencies();
  EXPECT_EQ(m_Data.m_Data.m_InGameCurrencies.m_Coin.m_Value, 0);
  EXPECT_EQ(m_Data.m_Data.m_InGameCurrencies.m_Coin.GroupTitle, "Coin");
  // The banking is still the last transaction, so resetting the level's balance reports nothing
  // itself. A new PlayerData is at index 0, hence level 1.
  EXPECT_EQ(Recorded().back(), (Transaction{"coin", 1, 250, 1250, "ingame_coin_save"}));
}

// Whatever a caller adds or takes (a negative income, an unchecked price, a sum past the limit),
// a balance stays within 0 and the 64-bit maximum, and the transaction reports the change made.
TEST_F(Coins, BalancesStayWithinZeroAndTheLimit) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // m_Reported is m_After minus m_Balance, which differs from the amount asked for whenever a
  // limit is met.
  struct Case {
    std::int64_t m_Balance;
    bool m_Increase;
    std::int64_t m_Amount;
    std::int64_t m_After;
    std::int64_t m_Reported;
  };
  // With room for only 5, adding 10 gives the maximum and reports 5. Taking a negative amount
  // adds: 5 less -10 is 15. The smallest 64-bit number has no positive counterpart, so taking it
  // from 0 must end at the maximum instead of overflowing.
  const Case cases[] = {
      {kMax - 5, true, 10, kMax, 5},  {100, true, -200, 0, -100},      {100, true, kMin, 0, -100},
      {100, false, 250, 0, -100},     {0, false, kMin, kMax, kMax},     {5, false, -10, 15, 10},
      {18640, true, -1'000'000, 0, -18640}, {kMax, true, kMax, kMax, 0},
  };
  m_Data.m_Data.m_CurrentLevelIndex = std::numeric_limits<int>::max();  // from an edited file
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_Balance) + (c.m_Increase ? " + " : " - ") + std::to_string(c.m_Amount));
    for (const bool inLevel : {false, true}) {
      // The in-level methods are called with an int, so amounts that do not fit are tried on the
      // lasting balance alone.
      if (inLevel && (c.m_Amount < std::numeric_limits<int>::min() || c.m_Amount > std::numeric_limits<int>::max()))
        continue;
      // The start value is written straight into the balance, which leaves no transaction behind
      // to confuse the check of the last one.
      std::int64_t& balance = (inLevel ? m_Data.m_Data.m_InGameCurrencies : m_Data.m_Data.m_Currencies).m_Coin.m_Value;
      balance = c.m_Balance;
      if (inLevel)
        c.m_Increase ? m_Data.IncreaseInGameCoin(static_cast<int>(c.m_Amount), "test")
                     : m_Data.DecreaseInGameCoin(static_cast<int>(c.m_Amount), "test");
      else
        c.m_Increase ? m_Data.IncreaseCoin(c.m_Amount, "test") : m_Data.DecreaseCoin(c.m_Amount, "test");
      EXPECT_EQ(balance, c.m_After) << (inLevel ? "in-level" : "coins");
      // A transaction is expected even when nothing changed: adding to a full balance reports an
      // amount of 0.
      const Transaction last = Recorded().back();
      EXPECT_EQ(last.m_Amount, c.m_Reported);
      EXPECT_EQ(last.m_Final, c.m_After);
      // The index is already the largest int, so adding 1 for the report must stop there and not
      // wrap to a negative level.
      EXPECT_EQ(last.m_Level, std::numeric_limits<int>::max());
    }
  }
}

// A level that ended (its coins in the in-level balance) is banked at the next load when the run
// quit on its end screen, once: the load after that changes nothing.
TEST_F(Coins, AnEndedLevelsCoinsAreBankedAtTheNextLoadOnce) {
  using Result = Zarvo::Data::Local::GameData::LevelResult;
  struct Case {
    int m_Result;
    int m_Level;  // index after the load
    std::int64_t m_Coins;
    const char* m_Source;  // of the banking transaction; null: none
    int m_Warnings;
  };
  // Each save holds 1000 coins and 275 from the level. Completed banks them and moves on from
  // index 3 to 4, Failed banks them and stays, and None leaves 1000. The 9 is no known result: it
  // banks nothing and gives one warning.
  const Case cases[] = {
      {static_cast<int>(Result::Completed), 4, 1275, "ingame_coin_save", 0},
      {static_cast<int>(Result::Failed), 3, 1275, "fail_income", 0},
      {static_cast<int>(Result::None), 3, 1000, nullptr, 0},
      {9, 3, 1000, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("result " + std::to_string(c.m_Result));
    {
      PlayerData written;
      written.m_Data.m_isTutorialCompleted = true;
      written.m_Data.m_CurrentLevelIndex = 3;
      written.m_Data.m_Currencies.m_Coin.m_Value = 1000;
      written.m_Data.m_InGameCurrencies.m_Coin.m_Value = 275;
      written.m_Data.m_LevelResult = c.m_Result;
      written.SaveData();
    }
    m_World.Log().Clear();
    // Earlier cases have left transactions in the same file, so only the growth from here on
    // counts.
    const std::size_t before = Recorded().size();
    // The second pass loads what the first one saved. Its balance must be the same 1275, not 1550,
    // which needs the result to be stored as 0 once the coins are banked.
    for (int load = 0; load < 2; ++load) {
      PlayerData loaded;
      loaded.LoadData();
      EXPECT_EQ(loaded.m_Data.m_CurrentLevelIndex, c.m_Level) << "load " << load;
      EXPECT_EQ(loaded.m_Data.m_Currencies.m_Coin.m_Value, c.m_Coins) << "load " << load;
      EXPECT_EQ(loaded.m_Data.m_LevelResult, 0) << "load " << load;
      loaded.SaveData();
    }
    const auto recorded = Recorded();
    // Counted over both loads, so banking again on the second would show here as 2.
    ASSERT_EQ(recorded.size() - before, c.m_Source != nullptr ? 1U : 0U);
    // The level reported follows the index after the load: 5 for a completed level, 4 for a failed
    // one.
    if (c.m_Source != nullptr) EXPECT_EQ(recorded.back(), (Transaction{"coin", c.m_Level + 1, 275, 1275, c.m_Source}));
    EXPECT_EQ(m_World.Log().CountLevel(Engine::Log::Level::Warning), c.m_Warnings) << m_World.Log().Dump();
  }
  // A level started with its ended level's coins still unbanked (no path banked them) banks them
  // before the new level's balance starts at 0.
  m_Data.m_Data.m_Currencies.m_Coin.m_Value = 10;
  m_Data.m_Data.m_InGameCurrencies.m_Coin.m_Value = 40;
  // The result marks the 40 coins as belonging to an ended level, which is what makes
  // CreateInGameCurrencies bank them: 10 + 40 = 50.
  m_Data.SetLevelResult(Result::Failed);
  m_Data.CreateInGameCurrencies();
  EXPECT_EQ(m_Data.m_Data.m_Currencies.m_Coin.m_Value, 50);
  EXPECT_EQ(m_Data.m_Data.m_InGameCurrencies.m_Coin.m_Value, 0);
  // Cleared with the banking, so neither a later load nor the next level can bank the same coins
  // again.
  EXPECT_EQ(m_Data.GetLevelResult(), Result::None);
}

// A save edited or damaged into a negative balance loads as 0 coins with a warning; any other
// balance, the largest included, loads as it was saved.
TEST(SaveRepair, ANegativeSavedBalanceLoadsAsZeroWithAWarning) {
  // The two balances are repaired separately with one warning each, so two negative ones expect 2.
  struct Case {
    std::int64_t m_Saved;
    std::int64_t m_InGameSaved;
    std::int64_t m_Loaded;
    std::int64_t m_InGameLoaded;
    int m_Warnings;
  };
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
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
      PlayerData written;
      written.m_Data.m_Currencies.m_Coin.m_Value = c.m_Saved;
      written.m_Data.m_InGameCurrencies.m_Coin.m_Value = c.m_InGameSaved;
      written.SaveData();
    }
    // Drops whatever writing the save logged, so the counts below belong to the load.
    tw.Log().Clear();
    PlayerData loaded;
    loaded.LoadData();
    // The largest balance must come back to the last digit, so the save has to keep it as a 64-bit
    // integer; a double would round it.
    EXPECT_EQ(loaded.m_Data.m_Currencies.m_Coin.m_Value, c.m_Loaded);
    EXPECT_EQ(loaded.m_Data.m_InGameCurrencies.m_Coin.m_Value, c.m_InGameLoaded);
    EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), c.m_Warnings) << tw.Log().Dump();
    if (c.m_Warnings > 0) {
      EXPECT_TRUE(tw.Log().Contains("is negative; using 0")) << tw.Log().Dump();
    }
    EXPECT_TRUE(tw.Log().Contains("Player Data Loaded")) << "a repaired save is still the player's save";
  }
}
