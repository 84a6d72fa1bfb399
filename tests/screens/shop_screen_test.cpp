/*
 * Plays the shop screen in the booted game, pressing its buttons by name and reading back the
 * active group, tab and page. The remote switch has to be written before the boot, so each test
 * starts with BootWithShop rather than BootAndPlay. After a press the tests step a frame before
 * they look at the shop again. The helpers go from the shop to its active group, then to that
 * group's active tab, then to the carousel inside it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/ui/shop_carousel.h"
#include "game/ui/shop_screen.h"
#include "tests/screens/screens_fixture.h"

namespace Zarvo::Testing {
namespace {

using UI::ShopScreen;

// The shop of the real content: a group per category of the catalogue, a tab per way of paying.
struct ShopScreenTest : ScreensFixture {
  // Writes the remote switch to the data folder, then boots. The unnamed stream closes at the end
  // of its statement, so the file is complete on disk before BootAndPlay runs.
  void BootWithShop(bool _on) {
    std::ofstream(tw.DataDir() / "remote-config.json")
        << R"({"Parameters": {"m_ShopActive": )" << (_on ? "true" : "false") << "}}";
    BootAndPlay();
  }
  ShopScreen& Shop() { return *ShopScreen::Instance(); }
  // An empty name stands for no active group, so a comparison fails with a readable message
  // instead of following a null pointer.
  std::string ActiveGroup() { return Shop().GetActiveGroup() ? Shop().GetActiveGroup()->GetObject().GetName() : ""; }
  std::string ActiveTab() {
    UI::ShopGroup* group = Shop().GetActiveGroup();
    return group && group->GetActiveTab() ? group->GetActiveTab()->GetObject().GetName() : "";
  }
  // Belongs to the tab active at the moment of the call; after a change of tab or group it has to
  // be asked for again. Null when no group or tab is active.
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
  // Boards was opened in between, so this tab can only come from what the Skins group kept.
  EXPECT_EQ(ActiveTab(), "Tab_Videos") << "the group remembers its tab";
  ASSERT_TRUE(Press("ShopCloseBtn"));
  tw.StepFrame();
  EXPECT_EQ(Shop().m_State, ShopScreen::State::Hidden);
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  // Closing hides the shop but keeps both choices: the group left open and the tab chosen in it.
  EXPECT_EQ(ActiveGroup(), "Group_Skins");
  EXPECT_EQ(ActiveTab(), "Tab_Videos");
}

// Skins paid with coins are Skin_Copper, Skin_Gold and Skin_Ruby: three pages, paged by the arrows,
// which grey out at the ends, under a "page / pages" line.
TEST_F(ShopScreenTest, ThePagesOfATabHoldItsItemsOneToAPageAndTheArrowsStopAtTheEnds) {
  BootWithShop(true);
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  UI::ShopCarousel* carousel = Carousel();
  ASSERT_NE(carousel, nullptr);
  ASSERT_EQ(carousel->m_Pages.size(), 3U);
  // Reads the label at each call, so the same lambda serves after every step of the table.
  const auto pageText = [&] { return carousel->m_PageText.Get()->GetText(); };
  EXPECT_EQ(pageText(), "1 / 3");
  EXPECT_FALSE(Press("ShopPrevBtn")) << "greyed on the first page";
  struct Step {
    const char* m_Button;
    bool m_Pressed;
    int m_Page;
  };
  // m_Page counts from 0 and is the page expected after the press. From page 0, two presses of
  // next reach page 2 and the third is refused there; previous then walks back to 0 and is refused
  // in turn. The rows depend on their order, as each starts where the one before ended.
  const Step steps[] = {{"ShopNextBtn", true, 1}, {"ShopNextBtn", true, 2}, {"ShopNextBtn", false, 2},
                        {"ShopPrevBtn", true, 1}, {"ShopPrevBtn", true, 0}, {"ShopPrevBtn", false, 0}};
  for (const Step& step : steps) {
    EXPECT_EQ(Press(step.m_Button), step.m_Pressed) << step.m_Button;
    tw.StepFrame();  // the page changes at once; its slide goes on
    EXPECT_EQ(carousel->m_ActivePageIndex, step.m_Page);
    // The label counts from 1: page index 2 reads "3 / 3".
    EXPECT_EQ(pageText(), std::to_string(step.m_Page + 1) + " / 3");
  }
  ASSERT_TRUE(Press("ShopTabBtn_Videos"));
  tw.StepFrame();
  // Fetched anew, because the local carousel still points at the one of the coins tab.
  ASSERT_NE(Carousel(), nullptr);
  EXPECT_EQ(Carousel()->m_Pages.size(), 1U) << "Skin_Chrome alone";
  EXPECT_FALSE(Press("ShopNextBtn")) << "one page: both arrows greyed";
}

// The chosen group and tab wear the selected look; the others do not.
TEST_F(ShopScreenTest, TheChosenGroupAndTabLookSelected) {
  BootWithShop(true);
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  // A button counts as selected when its child "Selected" is active together with all its parents,
  // so a look inside a hidden group does not count. A missing button or child reads as not
  // selected.
  const auto selected = [&](const char* _button) {
    const Engine::UI::Button* button = Engine::UI::Button::FindByName(tw.World(), _button);
    const Engine::SceneObject* look = button != nullptr ? button->GetObject().FindChild("Selected") : nullptr;
    return look != nullptr && look->IsActiveInHierarchy();
  };
  EXPECT_TRUE(selected("ShopGroupBtn_Skins"));
  EXPECT_FALSE(selected("ShopGroupBtn_Boards"));
  EXPECT_TRUE(selected("ShopTabBtn_Coins"));
  EXPECT_FALSE(selected("ShopTabBtn_Videos"));
  ASSERT_TRUE(Press("ShopTabBtn_Videos"));
  tw.StepFrame();
  EXPECT_FALSE(selected("ShopTabBtn_Coins"));
  EXPECT_TRUE(selected("ShopTabBtn_Videos"));
  ASSERT_TRUE(Press("ShopGroupBtn_Boards"));
  tw.StepFrame();
  EXPECT_FALSE(selected("ShopGroupBtn_Skins"));
  EXPECT_TRUE(selected("ShopGroupBtn_Boards"));
  EXPECT_TRUE(selected("ShopTabBtn_Coins")) << "the Boards group's only tab";
}

}  // namespace
}  // namespace Zarvo::Testing
