/*
 * Builds the whole shop once from the catalogue: categories become groups, payment methods become
 * tabs, items become pages. Build makes the screen first, then for each category a button and a
 * ShopGroup, and inside it a button, a ShopTab and a carousel for each payment method in use.
 * Clicks are wired through Engine::Ref handles that are checked on use, so a handler does nothing
 * once its target is gone. The catalogue is read only here; later changes to it do not reach the
 * built pages.
 */
#include "game/ui/shop_layout.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "game/core/pretty_value.h"
#include "game/data/shop_data.h"
#include "game/ui/palette.h"
#include "game/ui/screen_layout.h"
#include "game/ui/shop_button.h"
#include "game/ui/shop_carousel.h"
#include "game/ui/shop_screen.h"

namespace Zarvo::UI {

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using L = ScreenLayout;
using Item = std::shared_ptr<Data::ShopItem>;

constexpr int kShopOrder = 40;
const glm::vec2 kPanelSize{960.0F, 1300.0F};
// Serves as the size of the clipped window and of a grid cell alike; they must stay equal for one
// slide to bring exactly one page into view.
const glm::vec2 kPage{760.0F, 640.0F};

// The tabs of a group: the ways its items are paid, in a fixed order, each with its items.
struct TabContent {
  // Is the caption and also part of the object names ("ShopTabBtn_Coins"), so rewording it renames
  // the buttons that input scripts press.
  const char* m_Title;
  Data::ShopItem::PayoutMethod m_Method;
  std::vector<Item> m_Items;
};

std::string PriceText(const Data::ShopItem& _item) {
  const int price = _item.m_StaticData.m_Price;
  // A price of 5 reads "5 keys" for keys; coins are formatted by GetPrettyValue and get a coin
  // picture in BuildPage instead of a word. A method not listed falls through to the bare number.
  switch (_item.m_StaticData.m_PayoutMethod) {
    case Data::ShopItem::PayoutMethod::Coin:
      return Core::Data::PrettyValue::GetPrettyValue(price);
    case Data::ShopItem::PayoutMethod::Key:
      return std::to_string(price) + " keys";
    case Data::ShopItem::PayoutMethod::Ads:
      return "\u25B6 " + std::to_string(price) + " videos";
  }
  return std::to_string(price);
}

// One item on a page: its name, the price and the level it opens at.
void BuildPage(SceneObject& _container, const Data::ShopItem& _item, int _index) {
  SceneObject& page = _container.CreateChild("Page" + std::to_string(_index));
  page.AddComponent<RectTransform>();
  page.AddComponent<ShopCarouselPage>();
  Engine::UI::Image& card =
      L::Panel(page, "Card", Anchor::kCentre, {0.0F, 0.0F}, kPage - glm::vec2(40.0F), Palette::kPanelLight, 40.0F);
  SceneObject& object = card.GetObject();
  L::Label(object, "Name", _item.m_StaticData.m_Id, 56.0F, Palette::kText, Anchor::kTop, {0.0F, -80.0F},
           {660.0F, 80.0F});
  Engine::UI::Image& icon =
      L::Panel(object, "Icon", Anchor::kCentre, {0.0F, 30.0F}, {220.0F, 220.0F}, Palette::kAccent);
  // The icon and the price box are decoration, so they let touches through.
  icon.m_RaycastTarget = false;
  const bool coins = _item.m_StaticData.m_PayoutMethod == Data::ShopItem::PayoutMethod::Coin;
  Engine::UI::Image& price = L::Panel(object, "Price", Anchor::kBottom, {0.0F, 150.0F}, {360.0F, 90.0F},
                                      coins ? Palette::kGood : Palette::kAccent);
  price.m_RaycastTarget = false;
  L::Label(price.GetObject(), "Text", PriceText(_item), 44.0F, Palette::kText);
  if (coins) L::Coin(price.GetObject(), "Coin", {0.0F, 0.5F}, {50.0F, 0.0F}, 50.0F);
  L::Label(object, "Unlock", "from level " + std::to_string(_item.m_DynamicData.m_UnlockLevel), 36.0F,
           Palette::kTextDim, Anchor::kBottom, {0.0F, 60.0F}, {600.0F, 50.0F});
}

// A tab's carousel: a clipped window one page wide with the pages side by side, and arrows.
void BuildCarousel(SceneObject& _tabContent, const std::vector<Item>& _items) {
  SceneObject& view = L::Place(_tabContent, "PageView", Anchor::kCentre, {0.0F, -90.0F}, kPage);
  view.AddComponent<Engine::UI::RectMask>();
  auto& carousel = view.AddComponent<ShopCarousel>();
  SceneObject& pages = view.CreateChild("Pages");
  auto& container = pages.AddComponent<RectTransform>();
  // Anchor and pivot both sit at the middle of the left edge, so the container grows to the right
  // when its width is set and the first page stays at the window's left edge.
  container.Anchor({0.0F, 0.5F}, {0.0F, 0.5F});
  container.m_Pivot = {0.0F, 0.5F};
  container.m_SizeDelta = kPage;
  auto& grid = pages.AddComponent<Engine::UI::GridLayoutGroup>();
  grid.m_CellSize = kPage;
  // As many columns as items keeps all pages in a single row; the lower bound of 1 avoids a grid
  // without columns.
  grid.m_Columns = std::max(1, static_cast<int>(_items.size()));
  carousel.m_PageContainer = &container;
  carousel.m_PageGrid = &grid;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    BuildPage(pages, *_items[i], static_cast<int>(i));
    // Page i is child i because BuildPage adds exactly one child to the container per call. Any
    // other child put in before the pages would shift this lookup.
    carousel.m_Pages.emplace_back(pages.GetChild(i).GetComponent<ShopCarouselPage>());
  }
  // Has to come after the loop: the width is counted from m_Pages, which is empty until then.
  carousel.SetScrollRectWidth();
  CoreButton& prev = L::Button(_tabContent, "ShopPrevBtn", Anchor::kCentre, {-300.0F, -470.0F}, {160.0F, 100.0F},
                               Palette::kPanelLight, "\u25C0", 48.0F);
  CoreButton& next = L::Button(_tabContent, "ShopNextBtn", Anchor::kCentre, {300.0F, -470.0F}, {160.0F, 100.0F},
                               Palette::kPanelLight, "\u25B6", 48.0F);
  L::OnClick(prev, carousel, &ShopCarousel::PrevPage);
  L::OnClick(next, carousel, &ShopCarousel::NextPage);
  carousel.m_PrevButton = &prev;
  carousel.m_NextButton = &next;
  carousel.m_PageText =
      &L::Label(_tabContent, "ShopPageText", "", 40.0F, Palette::kTextDim, Anchor::kCentre, {0.0F, -470.0F}, {300.0F, 80.0F});
  // Comes last, when the pages, arrows and text are all in place; earlier, the text would stay
  // empty until the first page change. With three pages it now reads "1 / 3", with the left arrow
  // disabled.
  carousel.RefreshControls();
}

// A tab (or group) over the whole of _parent with its content object, switched by _button. While it
// is on show its button wears the selected look: filled with the accent colour, its label dark.
template <class T>
T& AddTab(SceneObject& _parent, const std::string& _name, CoreButton& _button, const std::string& _label,
          float _fontSize) {
  SceneObject& object = _parent.CreateChild(_name);
  object.AddComponent<RectTransform>().Stretch();
  T& tab = object.AddComponent<T>();
  // The content is separate from the object that carries the tab, so hiding the content leaves the
  // tab component's own object active.
  SceneObject& content = object.CreateChild("Content");
  content.AddComponent<RectTransform>().Stretch();
  tab.m_Container = &content;
  tab.m_Button = &_button;
  SceneObject& button = _button.GetObject();
  // The selected look is a second box of the button's own size laid over it, with its own copy of
  // the label in the dark colour, so the button's normal colours need not be changed and restored.
  Engine::UI::Image& selected = L::Panel(button, "Selected", Anchor::kCentre, {0.0F, 0.0F},
                                         button.GetComponent<RectTransform>()->m_SizeDelta, Palette::kAccent);
  // The overlay covers the button, so it must let the press through to it.
  selected.m_RaycastTarget = false;
  L::Label(selected.GetObject(), "Label", _label, _fontSize, Palette::kBackground);
  // Starts off; showing the tab is what switches it on.
  selected.GetObject().SetActive(false);
  // Both feedbacks hang on the button and not on the overlay, which is inactive for as long as the
  // tab is not selected.
  tab.m_BtnShowFeedback = &L::Switch(button, "SelectedFeedback", selected.GetObject(), true);
  tab.m_BtnHideFeedback = &L::Switch(button, "UnselectedFeedback", selected.GetObject(), false);
  return tab;
}

}  // namespace

void ShopLayout::Build(SceneObject& _root, SceneObject& _hud) {
  auto& screen = L::CreateScreen<ShopScreen>(_root, "ShopScreen", kShopOrder);
  // Child 0 is the content root, because CreateScreen creates it before the two feedback children.
  // Everything visible goes under it, so that the show and hide feedbacks switch it as one.
  SceneObject& root = screen.GetObject().GetChild(0);
  L::Backdrop(root, {0.0F, 0.0F, 0.0F, 0.6F});
  SceneObject& panel =
      L::Panel(root, "ShopPanel", Anchor::kCentre, {0.0F, 0.0F}, kPanelSize, Palette::kPanel, 48.0F).GetObject();
  L::Label(panel, "Title", "SHOP", 72.0F, Palette::kText, Anchor::kTop, {0.0F, -70.0F}, {600.0F, 100.0F});
  CoreButton& close = L::Button(panel, "ShopCloseBtn", Anchor::kTopRight, {-70.0F, -70.0F}, {100.0F, 100.0F},
                                Palette::kPanelLight, "\u2715", 48.0F);
  close.m_OnClick.Connect(&screen, [ref = Engine::Ref<ShopScreen>(&screen)] {
    if (ShopScreen* s = ref.Get()) s->Hide();
  });

  const Data::ShopData* shop = Data::ShopData::Instance();
  // Without shop data the list is empty: the screen and the HUD button are still built, but with
  // no groups. The loop body therefore runs only when shop is not null, and uses it there without
  // another check.
  const std::vector<std::string> categories = shop != nullptr ? shop->m_Categories : std::vector<std::string>{};
  const float groupWidth = 280.0F;
  for (std::size_t g = 0; g < categories.size(); ++g) {
    const std::string& category = categories[g];
    // Centres the row of buttons in steps of 300 (280 plus a gap of 20): three categories stand at
    // -300, 0 and 300, two at -150 and 150. The subtraction is unsigned, but inside the loop there
    // is at least one category.
    const float x = (static_cast<float>(g) - 0.5F * static_cast<float>(categories.size() - 1)) * (groupWidth + 20.0F);
    CoreButton& groupButton = L::Button(panel, "ShopGroupBtn_" + category, Anchor::kTop, {x, -190.0F},
                                        {groupWidth, 90.0F}, Palette::kPanelLight, category, 40.0F);
    auto& group = AddTab<ShopGroup>(panel, "Group_" + category, groupButton, category, 40.0F);
    SceneObject& groupContent = *group.m_Container.Get();
    // The handler needs both the screen and the group, so it captures a handle to each and acts
    // only if both are still there.
    groupButton.m_OnClick.Connect(&screen, [s = Engine::Ref<ShopScreen>(&screen), gr = Engine::Ref<ShopGroup>(&group)] {
      if (s && gr) s->ShowGroup(*gr.Get());
    });
    // The order here matters: ShopScreen::Show falls back to the first live group in this list
    // when none has been chosen yet.
    screen.m_Groups.emplace_back(&group);

    // This order is the order of the tabs from left to right, whatever the order of the items in
    // the catalogue. An item paid in a way not listed here gets no page.
    std::vector<TabContent> tabs = {{"Coins", Data::ShopItem::PayoutMethod::Coin, {}},
                                    {"Videos", Data::ShopItem::PayoutMethod::Ads, {}},
                                    {"Keys", Data::ShopItem::PayoutMethod::Key, {}}};
    for (const Item& item : shop->GetCategoryItems(category))
      for (TabContent& tab : tabs)
        if (item->m_StaticData.m_PayoutMethod == tab.m_Method) tab.m_Items.push_back(item);
    // Empty tabs must go before the positions are worked out, so that the remaining ones are
    // centred: with two left they stand at -120 and 120.
    std::erase_if(tabs, [](const TabContent& _s) { return _s.m_Items.empty(); });
    for (std::size_t t = 0; t < tabs.size(); ++t) {
      const float tx = (static_cast<float>(t) - 0.5F * static_cast<float>(tabs.size() - 1)) * 240.0F;
      // Tab names repeat from group to group, unlike the group buttons, whose names carry the
      // category; finding a tab button by name alone can be ambiguous.
      CoreButton& tabButton = L::Button(groupContent, std::string("ShopTabBtn_") + tabs[t].m_Title, Anchor::kTop,
                                        {tx, -300.0F}, {220.0F, 76.0F}, Palette::kPanelLight, tabs[t].m_Title, 36.0F);
      auto& tab = AddTab<ShopTab>(groupContent, std::string("Tab_") + tabs[t].m_Title, tabButton, tabs[t].m_Title, 36.0F);
      SceneObject& tabContent = *tab.m_Container.Get();
      tabButton.m_OnClick.Connect(&group, [gr = Engine::Ref<ShopGroup>(&group), tb = Engine::Ref<ShopTab>(&tab)] {
        if (gr && tb) gr->ShowTab(*tb.Get());
      });
      group.m_Tabs.emplace_back(&tab);
      BuildCarousel(tabContent, tabs[t].m_Items);
    }
  }

  // Lives under _hud and not under the shop screen, so it does not depend on the shop's content
  // being active.
  CoreButton& open = L::Button(_hud, "ShopBtn", Anchor::kTopRight, {-110.0F, -250.0F}, {110.0F, 110.0F},
                               Palette::kPanelLight, "\u2302", 56.0F);
  auto& button = open.GetObject().AddComponent<ShopButton>();
  L::OnClick(open, button, &ShopButton::OnClick);
}

}  // namespace Zarvo::UI
