/*
 * Plays the shop inside the booted game by pressing buttons by object name, and checks its
 * navigation, the look of its controls and what a purchase changes. The first fixture writes the
 * remote switch, boots, and then reaches the active group, its tab and its carousel through the
 * ShopScreen singleton. The second finds sellers and items by id, and keeps a copy of each item's
 * changeable data so that purchases can be undone in the shared catalogue. The result of Press is
 * itself a check, since a greyed button refuses the press. After a press the tests step the world
 * before they read the screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/data/shop_data.h"
#include "game/kit/palette.h"
#include "game/ui/shop_carousel.h"
#include "game/ui/shop_item_btn.h"
#include "game/ui/shop_screen.h"
#include "tests/screens/screens_fixture.h"

namespace Zarvo::Testing {
namespace {

using UI::ShopScreen;
using UI::ShopItemBtn;
using Outcome = Managers::ScriptedRewardedAds::Outcome;

// The shop of the real content: a group per category of the catalogue, a tab per way of paying.
struct ShopScreenTest : ScreensFixture {
  void BootWithShop(bool _on) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game boots with it.
    std::ofstream(tw.DataDir() / "remote-config.json")
        << R"({"Parameters": {"m_ShopActive": )" << (_on ? "true" : "false") << "}}";
    BootAndPlay();
  }
  ShopScreen& Shop() { return *ShopScreen::Instance(); }
  // With no active group this gives an empty name, so a comparison fails with a message instead of
  // following a null pointer.
  std::string ActiveGroup() { return Shop().GetActiveGroup() ? Shop().GetActiveGroup()->GetObject().GetName() : ""; }
  std::string ActiveTab() {
    UI::ShopGroup* group = Shop().GetActiveGroup();
    return group && group->GetActiveTab() ? group->GetActiveTab()->GetObject().GetName() : "";
  }
  // Looks the carousel up afresh on each call, because each tab has its own; a pointer taken
  // before a tab change still means the earlier tab's pages. Null when no group or tab is active,
  // so callers assert first.
  UI::ShopCarousel* Carousel() {
    UI::ShopGroup* group = Shop().GetActiveGroup();
    UI::ShopTab* tab = group != nullptr ? group->GetActiveTab() : nullptr;
    return tab != nullptr ? tab->GetObject().GetComponentInChildren<UI::ShopCarousel>() : nullptr;
  }
};

TEST_F(ShopScreenTest, TheHudButtonIsThereOnlyWhenTheRemoteSwitchIsOn) {
  BootWithShop(false);
  EXPECT_FALSE(Press("ShopBtn"));
  // With the switch off the screen object still exists and is merely hidden.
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
  // Going to another group and back shows that the tab is remembered by the group, not just left
  // on screen.
  ASSERT_TRUE(Press("ShopGroupBtn_Boards"));
  tw.StepFrame();
  EXPECT_EQ(ActiveGroup(), "Group_Boards");
  ASSERT_TRUE(Press("ShopGroupBtn_Skins"));
  tw.StepFrame();
  EXPECT_EQ(ActiveTab(), "Tab_Videos") << "the group remembers its tab";
  // Closing must keep both the group and its tab, as both are read again after the reopening.
  ASSERT_TRUE(Press("ShopCloseBtn"));
  tw.StepFrame();
  EXPECT_EQ(Shop().m_State, ShopScreen::State::Hidden);
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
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
  const auto pageText = [&] { return carousel->m_PageText.Get()->GetText(); };
  EXPECT_EQ(pageText(), "1 / 3");
  EXPECT_FALSE(Press("ShopPrevBtn")) << "greyed on the first page";
  struct Step {
    const char* m_Button;
    bool m_Pressed;
    int m_Page;
  };
  // Page indexes start at 0 and the text at 1, so index 2 reads "3 / 3". The third press on each
  // arrow is refused at the end and must leave the page where it was.
  const Step steps[] = {{"ShopNextBtn", true, 1}, {"ShopNextBtn", true, 2}, {"ShopNextBtn", false, 2},
                        {"ShopPrevBtn", true, 1}, {"ShopPrevBtn", true, 0}, {"ShopPrevBtn", false, 0}};
  for (const Step& step : steps) {
    EXPECT_EQ(Press(step.m_Button), step.m_Pressed) << step.m_Button;
    tw.StepFrame();  // the page changes at once; its slide goes on
    EXPECT_EQ(carousel->m_ActivePageIndex, step.m_Page);
    EXPECT_EQ(pageText(), std::to_string(step.m_Page + 1) + " / 3");
  }
  ASSERT_TRUE(Press("ShopTabBtn_Videos"));
  tw.StepFrame();
  // Asked for again, since the Videos tab has a carousel of its own.
  ASSERT_NE(Carousel(), nullptr);
  EXPECT_EQ(Carousel()->m_Pages.size(), 1U) << "Skin_Chrome alone";
  EXPECT_FALSE(Press("ShopNextBtn")) << "one page: both arrows greyed";
}

// The chosen group and tab wear the selected look; the others do not.
TEST_F(ShopScreenTest, TheChosenGroupAndTabLookSelected) {
  BootWithShop(true);
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  // A missing button or a missing "Selected" child also reads as false; that cannot hide here,
  // because each of the four buttons is expected to be selected at some point in the test.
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

// A page's seller by its item id, and what its page shows.
struct ShopBuying : ShopScreenTest {
  // The catalogue is content, loaded once for the process: each test puts back what it paid.
  std::vector<std::pair<std::shared_ptr<Data::ShopItem>, Data::ShopItem::DynamicData>> m_Content;
  // The copies are taken after the boot and before any purchase, so restoring them returns each
  // item to its state at the start of the test.
  void Boot() {
    BootWithShop(true);
    if (const auto* shop = Data::ShopData::Instance())
      for (const auto& item : shop->m_Items) m_Content.emplace_back(item, item->m_DynamicData);
  }
  // GoogleTest calls this even when an ASSERT has ended the test body early, so a failed test does
  // not leave its purchases to the next one.
  void TearDown() override { RestoreContent(); }
  // The copies stay in m_Content, so this can be called several times within a test.
  void RestoreContent() {
    for (auto& [item, data] : m_Content) item->m_DynamicData = data;
  }
  // The search includes inactive objects, so it also finds sellers on pages and tabs not being
  // shown. An unknown id records a failure and returns the first seller, only because a reference
  // must be returned; that needs at least one seller in the world.
  ShopItemBtn& Seller(const std::string& _id) {
    for (ShopItemBtn* seller : tw.World().FindAllOfType<ShopItemBtn>(true))
      if (auto item = seller->m_Item.lock(); item && item->m_StaticData.m_Id == _id) return *seller;
    ADD_FAILURE() << "no page sells " << _id;
    return *tw.World().FindAllOfType<ShopItemBtn>(true).front();
  }
  Data::ShopItem& Item(const std::string& _id) { return *Data::ShopData::Instance()->GetItem(_id); }
  std::string Name(const std::string& _id) {
    return Seller(_id).GetObject().FindChild("Name")->GetComponent<Engine::UI::Text>()->GetText();
  }
  std::string Price(const std::string& _id) { return Seller(_id).m_PriceText.Get()->GetText(); }
  std::string Status(const std::string& _id) { return Seller(_id).m_StatusText.Get()->GetText(); }
  bool Raised(const std::string& _id) { return Seller(_id).m_RaisedLook.Get()->IsActiveSelf(); }
  glm::vec4 PriceColour(const std::string& _id) { return Seller(_id).m_PriceBackground.Get()->GetColor(); }
};

TEST_F(ShopBuying, EachItemShowsItsReadableNameAndItsOwnPicture) {
  Boot();
  EXPECT_EQ(Name("Skin_Copper"), "Copper Gears");
  EXPECT_EQ(Name("Board_Night"), "Night Board");
  // An item with nothing but an id takes the fallback, which turns the underscores into spaces.
  Data::ShopItem bare;
  bare.m_StaticData.m_Id = "Skin_Deep_Sea";
  EXPECT_EQ(ShopItemBtn::DisplayName(bare), "Skin Deep Sea") << "no display name: the id, readably";
  // A missing icon or disc gives a colour with negative parts, so the comparison with the item's
  // own colour fails instead of crashing.
  const auto disc = [&](const std::string& _id) {
    const Engine::SceneObject* icon = Seller(_id).GetObject().FindChild("Icon");
    const Engine::SceneObject* part = icon != nullptr ? icon->FindChild("Disc") : nullptr;
    return part != nullptr ? part->GetComponent<Engine::UI::Image>()->GetColor() : glm::vec4(-1.0F);
  };
  EXPECT_EQ(disc("Skin_Copper"), Item("Skin_Copper").m_Color);
  EXPECT_NE(disc("Skin_Copper"), disc("Skin_Gold")) << "each skin in its own colour";
  const Engine::SceneObject* board = Seller("Board_Night").GetObject().FindChild("Icon");
  ASSERT_NE(board, nullptr);
  EXPECT_NE(board->FindChild("Plate"), nullptr) << "a board is drawn as a plate of slots";
  EXPECT_EQ(board->FindChild("Disc"), nullptr);
}

// Copper Gears: 5K, from level 3. Its price is a raised green button only at level 3 or later with
// 5K coins; a press then buys it, and everywhere else does nothing.
TEST_F(ShopBuying, APriceBuysOnlyWhereItCanBePaidAndIsGreyedElsewhere) {
  Boot();
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  struct Case {
    int m_LevelIndex;
    std::int64_t m_Coins;
    bool m_Buys;
    const char* m_Status;
  };
  // Level indexes start at 0, so index 2 is level 3. In the second row both the level and the
  // coins fall short, and the level is what the status names; in the third only the coins do, by
  // 5000 - 4999 = 1.
  const Case cases[] = {{0, 100000, false, "Opens at level 3"},
                        {1, 4999, false, "Opens at level 3"},
                        {2, 4999, false, "1 more coins needed"},
                        {2, 5000, true, "Tap the price to buy"},
                        {7, 80000, true, "Tap the price to buy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level index " << c.m_LevelIndex << ", " << c.m_Coins << " coins");
    Data().m_Data.m_CurrentLevelIndex = c.m_LevelIndex;
    Coins() = c.m_Coins;
    // The page is read only after a frame has passed with the new level and balance.
    tw.StepFrame();
    EXPECT_EQ(Price("Skin_Copper"), "5K");
    EXPECT_EQ(Status("Skin_Copper"), c.m_Status);
    EXPECT_EQ(Raised("Skin_Copper"), c.m_Buys);
    EXPECT_EQ(PriceColour("Skin_Copper"), c.m_Buys ? UI::Palette::kGood : UI::Palette::kDisabled);
    EXPECT_EQ(Press("ShopBuyBtn_Skin_Copper"), c.m_Buys);
    tw.StepFrame();
    EXPECT_EQ(Coins(), c.m_Buys ? c.m_Coins - 5000 : c.m_Coins) << "coins are taken only for a purchase";
    EXPECT_EQ(Item("Skin_Copper").m_DynamicData.m_State,
              c.m_Buys ? Data::ShopItem::State::Purchased : Data::ShopItem::State::Locked);
    // A row that bought nothing leaves the item locked, so there is nothing to put back.
    if (!c.m_Buys) continue;
    EXPECT_EQ(Price("Skin_Copper"), "\u2714 OWNED");
    EXPECT_EQ(Status("Skin_Copper"), "Owned");
    EXPECT_FALSE(Press("ShopBuyBtn_Skin_Copper")) << "an owned item is not sold again";
    EXPECT_FALSE(Raised("Skin_Copper"));
    // Locks the item again for the next row; without this the row with 80000 coins would find it
    // already owned.
    RestoreContent();
  }
}

// Chrome Gears: three videos, from level 6. Each watched video pays one; a failed one pays nothing.
TEST_F(ShopBuying, AVideoPricePaysOneVideoAtATimeAndOnlyWhenOneCanBeWatched) {
  Boot();
  Managers::ScriptedRewardedAds& ads = ScriptAds();
  // Index 5 is level 6, where this item opens, so the status that follows is about the videos and
  // not the level.
  Data().m_Data.m_CurrentLevelIndex = 5;
  ads.m_Default = Outcome::Unavailable;
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  ASSERT_TRUE(Press("ShopTabBtn_Videos"));
  tw.StepFrame();
  EXPECT_EQ(Status("Skin_Chrome"), "No video to watch now");
  EXPECT_FALSE(Press("ShopBuyBtn_Skin_Chrome"));
  // The same scripted ads now offer a video, and one frame later the price can be pressed.
  ads.m_Default = Outcome::Success;
  tw.StepFrame();
  EXPECT_EQ(Price("Skin_Chrome"), "\u25B6 0 / 3 videos");
  EXPECT_EQ(PriceColour("Skin_Chrome"), UI::Palette::kAccent);
  // Each press plays one video, and the frames after it let the reward arrive. The paid amount
  // goes 1, 2, 3, and the third meets the price and makes the item purchased.
  for (int video = 1; video <= 3; ++video) {
    ASSERT_TRUE(Press("ShopBuyBtn_Skin_Chrome"));
    tw.StepFrames(5);
    EXPECT_EQ(Item("Skin_Chrome").m_DynamicData.m_PaidAmount, video);
  }
  EXPECT_EQ(Item("Skin_Chrome").m_DynamicData.m_State, Data::ShopItem::State::Purchased);
  EXPECT_EQ(Status("Skin_Chrome"), "Owned");
}

// A purchase is in the save with the coins it took: the next start shows the item owned.
TEST_F(ShopBuying, ABoughtItemIsStillOwnedAfterARestart) {
  Boot();
  Data().m_Data.m_isTutorialCompleted = true;  // a quit mid-tutorial starts the next game afresh
  Data().m_Data.m_CurrentLevelIndex = 2;
  Coins() = 6000;
  ASSERT_TRUE(Press("ShopBtn"));
  tw.StepFrame();
  ASSERT_TRUE(Press("ShopBuyBtn_Skin_Copper"));
  tw.StepFrame();
  // The first game quits before its save file is copied for the second.
  tw.Quit();
  // This also removes the purchase from the catalogue in memory, so the Purchased state found at
  // the end has to come from the save.
  RestoreContent();  // as a new start reads it

  TestWorld again{Bare()};
  // The second world has its own data directory: data.json brings the purchase and the balance,
  // and remote-config.json the switch that shows the shop button.
  for (const char* file : {"data.json", "remote-config.json"})
    std::filesystem::copy_file(tw.DataDir() / file, again.DataDir() / file);
  Game::LaunchOptions options;
  std::string error;
  ASSERT_TRUE(Game::SetUpGame(again.World(), options, error)) << error;
  // The fixture's Press acts on the first world, so the second one needs its own.
  const auto press = [&](const char* _name) { return Engine::UI::Button::PressByName(again.World(), _name); };
  // The press is itself the condition, tried again until the button is there and accepts it.
  ASSERT_TRUE(again.StepUntil([&] { return press("PlayBtn"); }));
  ASSERT_TRUE(again.StepUntil([&] { return press("ShopBtn"); }));
  // 6000 coins less the price of 5000. Coins reads the PlayerData singleton and not a particular
  // world, so it serves the second game too.
  EXPECT_EQ(Coins(), 1000);
  again.StepFrames(2);
  EXPECT_EQ(Item("Skin_Copper").m_DynamicData.m_State, Data::ShopItem::State::Purchased);
  EXPECT_FALSE(press("ShopBuyBtn_Skin_Copper")) << "not sold twice";
}

}  // namespace
}  // namespace Zarvo::Testing
