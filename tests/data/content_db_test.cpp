/*
 * Checks the shop and the remote configuration in two ways. The Shop fixture builds a ShopData in
 * memory, puts it into the settings folder of a test world and records its payout, purchase, lock
 * and unlock events as strings, so tests can compare the order of events as well as the final
 * state. The Content fixture registers the asset types and gets the real assets through their
 * Instance() calls, then checks their shape and values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/core/asset_types.h"
#include "game/core/singleton_asset.h"
#include "game/data/asset_types.h"
#include "game/data/data_asset_types.h"
#include "game/data/local_variables.h"
#include "game/data/remote_section.h"
#include "game/data/remote_variables.h"
#include "game/data/shop_data.h"
#include "tests/support/test_world.h"

using Zarvo::Data::LocalVariables;
using Zarvo::Data::RemoteVariables;
using Zarvo::Data::ShopData;
using Zarvo::Data::ShopItem;
using Zarvo::Testing::TestWorld;

namespace {

// The name serves as asset name, static name and dynamic id alike. The state is left at its
// default, which the tests for the next locked item rely on counting as locked.
std::shared_ptr<ShopItem> Item(const std::string& _name, const std::string& _category, int _price, int _unlockLevel) {
  auto item = std::make_shared<ShopItem>();
  item->SetName(_name);
  item->m_StaticData = {_name, _category, ShopItem::PayoutMethod::Coin, _price};
  item->m_DynamicData.m_Id = _name;
  item->m_DynamicData.m_UnlockLevel = _unlockLevel;
  return item;
}

// A shop database with four items as the settings folder of a test world.
class Shop : public ::testing::Test {
 protected:
  Shop() {
    // Rising unlock levels (3, 5, 6, 9) and alternating categories let the lookup cases below tell
    // the level filter from the category filter.
    m_Shop->m_Items = {Item("A", "Skins", 100, 3), Item("B", "Boards", 50, 5), Item("C", "Skins", 10, 6),
                       Item("D", "Boards", 10, 9)};
    m_World.World().GetAssets().SetFolder(Zarvo::Core::Utilities::kSettingsFolder, {m_Shop});
    m_Shop->onItemPayout.Add([&](ShopItem& _item, int _amount) {
      m_Heard.push_back("payout " + _item.GetName() + " " + std::to_string(_amount));
    });
    m_Shop->onItemPurchased.Add([&](ShopItem& _item) { m_Heard.push_back("purchased " + _item.GetName()); });
    m_Shop->onItemLocked.Add([&](ShopItem& _item) { m_Heard.push_back("locked " + _item.GetName()); });
    m_Shop->onItemUnlocked.Add([&](ShopItem& _item) { m_Heard.push_back("unlocked " + _item.GetName()); });
  }
  ShopItem& At(std::size_t _i) { return *m_Shop->m_Items[_i]; }

  // Declared first, so the world is built before the shop and destroyed after it.
  TestWorld m_World;
  std::shared_ptr<ShopData> m_Shop = std::make_shared<ShopData>();
  std::vector<std::string> m_Heard;
};

}  // namespace

TEST_F(Shop, InstalmentsPurchaseOnceThePriceIsReached) {
  At(0).Payout(30);
  EXPECT_EQ(At(0).m_DynamicData.m_PaidAmount, 30);
  EXPECT_EQ(At(0).m_DynamicData.m_State, ShopItem::State::Locked);
  // 30 + 70 is exactly the price of 100, and reaching it is enough to purchase. The payout is
  // announced before the purchase it brings about.
  At(0).Payout(70);
  EXPECT_EQ(At(0).m_DynamicData.m_PaidAmount, 100);
  EXPECT_EQ(At(0).m_DynamicData.m_State, ShopItem::State::Purchased);
  EXPECT_EQ(m_Heard, (std::vector<std::string>{"payout A 30", "payout A 70", "purchased A"}));
}

TEST_F(Shop, APaymentBeyondThePriceIsCappedAtThePrice) {
  // 80 against a price of 50: the 30 too much do not show up in m_PaidAmount, which stops at 50.
  At(1).Payout(80);
  EXPECT_EQ(At(1).m_DynamicData.m_PaidAmount, 50);
  EXPECT_EQ(At(1).m_DynamicData.m_State, ShopItem::State::Purchased);
}

TEST_F(Shop, LockAndUnlockNotify) {
  // Neither call needs a payment, and each raises one event of its own.
  At(2).Unlock();
  EXPECT_EQ(At(2).m_DynamicData.m_State, ShopItem::State::Unlocked);
  At(2).Lock();
  EXPECT_EQ(At(2).m_DynamicData.m_State, ShopItem::State::Locked);
  EXPECT_EQ(m_Heard, (std::vector<std::string>{"unlocked C", "locked C"}));
}

TEST_F(Shop, QueriesFollowListOrder) {
  const auto skins = m_Shop->GetCategoryItems("Skins");
  ASSERT_EQ(skins.size(), 2U);
  EXPECT_EQ(skins[0]->GetName(), "A");
  EXPECT_EQ(skins[1]->GetName(), "C");
  EXPECT_TRUE(m_Shop->GetCategoryItems("Nothing").empty());

  struct Case {
    int m_LevelIndex;
    const char* m_Category;  // null: any
    const char* m_Expected;  // null: none
  };
  // The level number is the index plus one, and the answer is the locked item whose unlock level
  // comes next above it. Index 2 is level 3, where A (3) is already available, so B (5) is next.
  // Index 8 is level 9, where even D (9) is available, so nothing is left.
  const Case cases[] = {
      {0, nullptr, "A"},  {1, nullptr, "A"},
      {2, nullptr, "B"},  {4, nullptr, "C"},  // level 5 is available at index 4
      {4, "Boards", "D"}, {8, nullptr, nullptr},
      {1, "Skins", "A"},  {3, "Skins", "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_LevelIndex) + " " + (c.m_Category ? c.m_Category : "any"));
    const auto found = c.m_Category ? m_Shop->GetNextLockedItem(c.m_LevelIndex, c.m_Category)
                                    : m_Shop->GetNextLockedItem(c.m_LevelIndex);
    EXPECT_EQ(found ? found->GetName() : "none", c.m_Expected ? c.m_Expected : "none");
  }
}

// The shipped content: every asset of the settings folder loads cleanly and is playable.
class Content : public ::testing::Test {
 protected:
  // Registration comes first, so the types are known before a test asks for an instance.
  Content() {
    Zarvo::Core::RegisterAssetTypes();
    Zarvo::Data::RegisterAssetTypes();
    Zarvo::Data::RegisterConfigurationAssetTypes();
  }
  TestWorld m_World;
};

TEST_F(Content, RemoteConfigurationAssetIsShippable) {
  RemoteVariables* remote = RemoteVariables::Instance();
  // ASSERT rather than EXPECT, as the rest of the test dereferences the pointer.
  ASSERT_NE(remote, nullptr);
  // Any log line that names the asset file counts as a loading problem here, whatever its level.
  for (const auto& line : m_World.Log().Lines())
    EXPECT_EQ(line.m_Text.find("remote_variables.json"), std::string::npos) << line.m_Text;

  const auto& ladders = remote->m_IncrementalData.m_List;
  for (const char* id : {"Add", "Income", "Speed", "OfflineEarning", "UnlockCurve"}) {
    SCOPED_TRACE(id);
    // Searched by id, so the order of the ladders in the asset does not matter.
    auto it = std::find_if(ladders.begin(), ladders.end(), [&](const auto& _p) { return _p.m_Id == id; });
    ASSERT_NE(it, ladders.end());
    const auto& values = it->m_Values;
    const bool main = std::string(id) == "Add" || std::string(id) == "Income" || std::string(id) == "Speed";
    EXPECT_GE(values.size(), main ? 50U : 2U);
    EXPECT_EQ(values[0].m_Cost, 0);  // never charged
    // Costs rise by one factor per step (whole coins, so within rounding), values never fall.
    const double first = static_cast<double>(values[1].m_Cost);
    const double last = static_cast<double>(values.back().m_Cost);
    // Step 0 is free, so among n values the cost rises n - 2 times between values[1] and the last
    // one, and the (n - 2)th root of last / first is the factor per step. Costs of 0, 10, 20, 40
    // give sqrt(40 / 10) = 2, and step 2 is then expected at 10 * 2 = 20.
    const double factor = std::pow(last / first, 1.0 / static_cast<double>(values.size() - 2));
    EXPECT_GT(factor, 1.0);
    for (std::size_t i = 2; i < values.size(); ++i) {
      const double expected = first * std::pow(factor, static_cast<double>(i - 1));
      // The ratio makes the tolerance relative: where 1000 is expected the cost may be 20 off,
      // where 50 is expected only 1.
      EXPECT_NEAR(static_cast<double>(values[i].m_Cost) / expected, 1.0, 0.02) << "step " << i;
      EXPECT_GE(values[i].m_Value, values[i - 1].m_Value) << "step " << i;
    }
  }
  EXPECT_GE(remote->m_LevelOrderData.m_LevelList.size(), 5U);
  EXPECT_FALSE(remote->m_BoostRemoteData.m_Data.empty());
  EXPECT_FALSE(remote->m_SlotRemoteData.m_List.empty());
  EXPECT_FALSE(remote->m_ColumnMultiplierRemoteDatas.m_Data.empty());
  EXPECT_EQ(remote->m_DuelAIRemoteDatas.m_Data.size(), 4U);

  // The authored values pass every check the remote answers go through.
  m_World.Log().Clear();
  // The log was emptied just before, so a warning counted below comes from this call and not from
  // loading.
  remote->JsonToData();
  EXPECT_EQ(m_World.Log().CountLevel(Engine::Log::Level::Warning), 0) << m_World.Log().Dump();
}

TEST_F(Content, LocalVariablesAndShopLoad) {
  ASSERT_NE(LocalVariables::Instance(), nullptr);
  EXPECT_EQ(LocalVariables::Instance()->m_ProductionType, LocalVariables::ProductionType::SoftLaunch);
  ShopData* shop = ShopData::Instance();
  ASSERT_NE(shop, nullptr);
  // These numbers and names pin the shipped shop: adding or removing an item or a category needs a
  // change here too.
  EXPECT_EQ(shop->m_Items.size(), 6U);
  EXPECT_EQ(shop->m_Categories, (std::vector<std::string>{"Skins", "Boards"}));
  ASSERT_NE(shop->GetItem("Skin_Chrome"), nullptr);
  EXPECT_EQ(shop->GetItem("Skin_Chrome")->m_StaticData.m_PayoutMethod, ShopItem::PayoutMethod::Ads);
}
