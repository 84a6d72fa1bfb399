#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/world.h"
#include "game/ui/shop_carousel.h"
#include "game/ui/shop_screen.h"
#include "tests/screens/screens_fixture.h"

namespace Zarvo::Testing {
namespace {

using UI::ShopScreen;

// The shop of the real content: a group per category of the catalogue, a tab per way of paying.
struct ShopScreenTest : ScreensFixture {
  void BootWithShop(bool _on) {
    std::ofstream(tw.DataDir() / "remote-config.json")
        << R"({"Parameters": {"m_ShopActive": )" << (_on ? "true" : "false") << "}}";
    BootAndPlay();
  }
  ShopScreen& Shop() { return *ShopScreen::Instance(); }
  std::string ActiveGroup() { return Shop().GetActiveGroup() ? Shop().GetActiveGroup()->GetObject().GetName() : ""; }
  std::string ActiveTab() {
    UI::ShopGroup* group = Shop().GetActiveGroup();
    return group && group->GetActiveTab() ? group->GetActiveTab()->GetObject().GetName() : "";
  }
  UI::ShopCarousel* Carousel() {
    UI::ShopGroup* group = Shop().GetActiveGroup();
    UI::ShopTab* tab = group != nullptr ? group->GetActiveTab() : nullptr;
    return tab != nullptr ? tab->GetObject().GetComponentInChildren<UI::ShopCarousel>() : nullptr;
  }
};

TEST_F(ShopScreenTest, TheHudButtonIsThereOnlyWhenTheRemoteSwitchIsOn) {
  BootWithShop(false);
  EXPECT_FALSE(Press("ShopBtn"));
  ASSERT_NE(ShopScreen::Instance(), nullptr);
  EXPECT_EQ(Shop().m_State, ShopScreen::State::Hidden);
}

TEST_F(ShopScreenTest, TheShopOpensOnItsFirstGroupAndReopensOnTheLastTabChosen) {
  BootWithShop(true);
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  EXPECT_EQ(Shop().m_State, ShopScreen::State::Shown);
  EXPECT_EQ(ActiveGroup(), "Group_Skins");
  EXPECT_EQ(ActiveTab(), "Tab_Coins");
  ASSERT_TRUE(Press("ShopTabBtn_Videos"));
  tw.StepFrame();
  EXPECT_EQ(ActiveTab(), "Tab_Videos");
  ASSERT_TRUE(Press("ShopGroupBtn_Boards"));
  tw.StepFrame();
  EXPECT_EQ(ActiveGroup(), "Group_Boards");
  ASSERT_TRUE(Press("ShopGroupBtn_Skins"));
  tw.StepFrame();
  EXPECT_EQ(ActiveTab(), "Tab_Videos") << "the group remembers its tab";
  ASSERT_TRUE(Press("ShopCloseBtn"));
  tw.StepFrame();
  EXPECT_EQ(Shop().m_State, ShopScreen::State::Hidden);
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  EXPECT_EQ(ActiveGroup(), "Group_Skins");
  EXPECT_EQ(ActiveTab(), "Tab_Videos");
}

TEST_F(ShopScreenTest, ThePagesOfATabHoldItsItemsOneToAPage) {
  BootWithShop(true);
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  ASSERT_NE(Carousel(), nullptr);
  EXPECT_EQ(Carousel()->m_Pages.size(), 1U) << "Skins paid with coins: Skin_Copper";
  ASSERT_TRUE(Press("ShopNextBtn"));
  EXPECT_EQ(Carousel()->m_ActivePageIndex, 0) << "one page: nowhere to go";
}

}  // namespace
}  // namespace Zarvo::Testing
