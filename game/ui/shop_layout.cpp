/*
 * Builds the shop's object tree in one pass, from the screen down to each item's price button, and
 * wires the clicks as it goes. ShopLayout::Build reads the categories from ShopData, makes a
 * ShopGroup for each, sorts the category's items by payout method and makes a ShopTab for each
 * method that has some. BuildCarousel then fills a tab with pages and BuildPage fills a page with
 * one item. Which group or tab is on show is not decided here: the handlers pass the click to
 * ShopScreen and ShopGroup, which switch the content objects made by AddTab.
 */
#include "game/ui/shop_layout.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "game/data/shop_data.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/ui/shop_button.h"
#include "game/ui/shop_carousel.h"
#include "game/ui/shop_item_btn.h"
#include "game/ui/shop_screen.h"

namespace Zarvo::UI {

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using L = ScreenLayout;
using Item = std::shared_ptr<Data::ShopItem>;

constexpr int kShopOrder = 40;
const glm::vec2 kPanelSize{960.0F, 1300.0F};
// Serves as the clipped window, the size of the page container and the grid's cell. The three have
// to stay equal for one page to fill the window exactly.
const glm::vec2 kPage{760.0F, 640.0F};

// The tabs of a group: the ways its items are paid, in a fixed order, each with its items.
struct TabContent {
  // Used for the tab's label and also inside the names of its objects, as in "ShopTabBtn_Coins",
  // so a new title renames those objects too.
  const char* m_Title;
  Data::ShopItem::PayoutMethod m_Method;
  std::vector<Item> m_Items;
};

// The item's picture, drawn from its colour and kind: a gear skin is a toothed disc, a board a
// plate of slots.
void BuildIcon(SceneObject& _card, const Data::ShopItem& _item) {
  SceneObject& icon = L::Place(_card, "Icon", Anchor::kCentre, {0.0F, 40.0F}, {240.0F, 240.0F});
  const glm::vec4 colour = _item.m_Color;
  // Each colour channel is taken at 60 percent and the alpha is kept, so a channel of 0.5 becomes
  // 0.3.
  const glm::vec4 shade{colour.r * 0.6F, colour.g * 0.6F, colour.b * 0.6F, colour.a};
  const auto part = [](SceneObject& _parent, const char* _name, const glm::vec2& _at, const glm::vec2& _size,
                       const glm::vec4& _colour, float _radius) -> Engine::UI::Image& {
    Engine::UI::Image& image = L::Panel(_parent, _name, Anchor::kCentre, _at, _size, _colour, _radius);
    // The pieces of the picture take no raycasts, so a press on them is not caught by the icon.
    image.m_RaycastTarget = false;
    return image;
  };
  // Only the category id "Boards" gets the plate of slots; an item of another category falls
  // through to the toothed disc below.
  if (_item.m_StaticData.m_CategoryId == "Boards") {
    SceneObject& plate = part(icon, "Plate", {0.0F, 0.0F}, {230.0F, 230.0F}, shade, 28.0F).GetObject();
    // The slot centres lie at -70, 0 and 70 on both axes. Slots 56 wide leave gaps of 14, and the
    // outer edges at 98 stay inside the plate, whose half width is 115.
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        part(plate, "Slot", {(static_cast<float>(column) - 1.0F) * 70.0F, (static_cast<float>(row) - 1.0F) * 70.0F},
             {56.0F, 56.0F}, colour, 12.0F);
    return;
  }
  constexpr int kTeeth = 8;
  // Eight teeth stand 45 degrees apart: tooth 2 gets an angle of a quarter turn and lands at (0,
  // 96). The disc has a radius of 100, so the inner part of each tooth lies within it and only the
  // outer part sticks out.
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const float angle = 6.2831853F * static_cast<float>(tooth) / kTeeth;
    part(icon, "Tooth", {96.0F * std::cos(angle), 96.0F * std::sin(angle)}, {52.0F, 52.0F}, shade, 10.0F);
  }
  part(icon, "Disc", {0.0F, 0.0F}, {200.0F, 200.0F}, colour, -1.0F).m_Shape = Engine::UI::Image::Shape::Circle;
  part(icon, "Hub", {0.0F, 0.0F}, {70.0F, 70.0F}, shade, -1.0F).m_Shape = Engine::UI::Image::Shape::Circle;
}

// One item on a page: its name and picture, the price (the button that buys it) and a line on
// what a press does or why it cannot.
void BuildPage(SceneObject& _container, const std::shared_ptr<Data::ShopItem>& _item, int _index) {
  // Each call must add exactly one child to the container, because BuildCarousel fetches the new
  // page by its child index.
  SceneObject& page = _container.CreateChild("Page" + std::to_string(_index));
  page.AddComponent<RectTransform>();
  page.AddComponent<ShopCarouselPage>();
  // The card is 40 smaller than the page both ways, 720 by 600, which leaves a margin of 20 on
  // each side and so 40 between neighbouring cards.
  Engine::UI::Image& card =
      L::Panel(page, "Card", Anchor::kCentre, {0.0F, 0.0F}, kPage - glm::vec2(40.0F), Palette::kPanelLight, 40.0F);
  SceneObject& object = card.GetObject();
  L::Label(object, "Name", ShopItemBtn::DisplayName(*_item), 56.0F, Palette::kText, Anchor::kTop, {0.0F, -80.0F},
           {660.0F, 80.0F});
  BuildIcon(object, *_item);
  const glm::vec2 priceSize{380.0F, 90.0F};
  // Same size as the price but 8 units lower, at 142 against 150, so a strip of it shows under the
  // button. ShopItemBtn gets it as m_RaisedLook.
  Engine::UI::Image& raised =
      L::Panel(object, "PriceShadow", Anchor::kBottom, {0.0F, 142.0F}, priceSize, {0.0F, 0.0F, 0.0F, 0.45F});
  raised.m_RaycastTarget = false;
  // The name carries the item's id, which tells the price buttons of different items apart. The
  // button's own label is left empty because the price goes into the separate "Text" label added
  // further down.
  CoreButton& price = L::Button(object, "ShopBuyBtn_" + _item->m_StaticData.m_Id, Anchor::kBottom, {0.0F, 150.0F}, priceSize, Palette::kGood, "", 44.0F);
  auto& seller = object.AddComponent<ShopItemBtn>();
  // The component holds the item weakly, so a page does not keep its item alive.
  seller.m_Item = _item;
  seller.m_Btn = &price;
  seller.m_PriceBackground = price.GetObject().GetComponent<Engine::UI::Image>();
  seller.m_RaisedLook = &raised.GetObject();
  seller.m_PriceText = &L::Label(price.GetObject(), "Text", "", 44.0F, Palette::kText);
  seller.m_StatusText = &L::Label(object, "Status", "", 36.0F, Palette::kTextDim, Anchor::kBottom, {0.0F, 60.0F},
                                  {640.0F, 50.0F});
  seller.m_PurchaseFeedback = &L::Punch(object.CreateChild("PurchaseFeedback"), object, 1.08F, 0.25F);
  L::OnClick(price, seller, &ShopItemBtn::OnClick);
  // Comes last, when the references are set and the click is bound. The page then has its look
  // from the start instead of waiting for the first OnUpdate.
  seller.UpdateState();
}

// A tab's carousel: a clipped window one page wide with the pages side by side, and arrows.
void BuildCarousel(SceneObject& _tabContent, const std::vector<Item>& _items) {
  // The view is exactly one page in size, so the mask cuts off the neighbours of the page on show.
  SceneObject& view = L::Place(_tabContent, "PageView", Anchor::kCentre, {0.0F, -90.0F}, kPage);
  view.AddComponent<Engine::UI::RectMask>();
  auto& carousel = view.AddComponent<ShopCarousel>();
  SceneObject& pages = view.CreateChild("Pages");
  auto& container = pages.AddComponent<RectTransform>();
  // Anchor and pivot both sit at the middle of the left edge, so at offset 0 the container's left
  // edge meets the window's and page 0 fills it. Page n then begins n times 760 to the right.
  container.Anchor({0.0F, 0.5F}, {0.0F, 0.5F});
  container.m_Pivot = {0.0F, 0.5F};
  container.m_SizeDelta = kPage;
  auto& grid = pages.AddComponent<Engine::UI::GridLayoutGroup>();
  grid.m_CellSize = kPage;
  // As many columns as items puts the pages in a single row: five items give five columns. The
  // lower bound of one keeps the column count valid for an empty list.
  grid.m_Columns = std::max(1, static_cast<int>(_items.size()));
  carousel.m_PageContainer = &container;
  carousel.m_PageGrid = &grid;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    BuildPage(pages, _items[i], static_cast<int>(i));
    // Index i is the page just built only while "Pages" has no other children; an extra child put
    // before the pages would shift them.
    carousel.m_Pages.emplace_back(pages.GetChild(i).GetComponent<ShopCarouselPage>());
  }
  carousel.SetScrollRectWidth();
  // The arrows are children of the tab's content and not of the view, where the mask would cut
  // them off. The view ends at -90 - 320 = -410, and the arrows' top edge is at -420.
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
  // Left until both arrows and the page text are assigned, so that the carousel has its controls
  // when it refreshes them.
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
  SceneObject& content = object.CreateChild("Content");
  content.AddComponent<RectTransform>().Stretch();
  // The container is a child and not the tab's own object, so hiding a tab leaves the object that
  // carries the component active.
  tab.m_Container = &content;
  tab.m_Button = &_button;
  SceneObject& button = _button.GetObject();
  // Takes its size from the button so as to cover it whole, label included, which is why it brings
  // a label of its own. With raycasts off, the press still goes to the button beneath.
  Engine::UI::Image& selected = L::Panel(button, "Selected", Anchor::kCentre, {0.0F, 0.0F},
                                         button.GetComponent<RectTransform>()->m_SizeDelta, Palette::kAccent);
  selected.m_RaycastTarget = false;
  L::Label(selected.GetObject(), "Label", _label, _fontSize, Palette::kBackground);
  // Starts unselected. ShopTab::Show and ShopTab::Hide play the two switches below, which turn
  // this panel on and off.
  selected.GetObject().SetActive(false);
  tab.m_BtnShowFeedback = &L::Switch(button, "SelectedFeedback", selected.GetObject(), true);
  tab.m_BtnHideFeedback = &L::Switch(button, "UnselectedFeedback", selected.GetObject(), false);
  return tab;
}

}  // namespace

void ShopLayout::Build(SceneObject& _root, SceneObject& _hud) {
  auto& screen = L::CreateScreen<ShopScreen>(_root, "ShopScreen", kShopOrder);
  // The shop is placed under the screen's first child, so CreateScreen has to have made one.
  SceneObject& root = screen.GetObject().GetChild(0);
  L::Backdrop(root, {0.0F, 0.0F, 0.0F, 0.6F});
  SceneObject& panel =
      L::Panel(root, "ShopPanel", Anchor::kCentre, {0.0F, 0.0F}, kPanelSize, Palette::kPanel, 48.0F).GetObject();
  L::Label(panel, "Title", "SHOP", 72.0F, Palette::kText, Anchor::kTop, {0.0F, -70.0F}, {600.0F, 100.0F});
  CoreButton& close = L::Button(panel, "ShopCloseBtn", Anchor::kTopRight, {-70.0F, -70.0F}, {100.0F, 100.0F},
                                Palette::kPanelLight, "\u2715", 48.0F);
  // The handler keeps a Ref and tests it at the click, instead of holding on to a bare pointer to
  // the screen.
  close.m_OnClick.Connect(&screen, [ref = Engine::Ref<ShopScreen>(&screen)] {
    if (ShopScreen* s = ref.Get()) s->Hide();
  });

  const Data::ShopData* shop = Data::ShopData::Instance();
  // Without a catalogue the list is empty and the loop below does not run, which is also what
  // makes the unchecked use of shop inside it valid. The screen and its HUD button are still
  // built.
  const std::vector<std::string> categories = shop != nullptr ? shop->m_Categories : std::vector<std::string>{};
  const float groupWidth = 280.0F;
  for (std::size_t g = 0; g < categories.size(); ++g) {
    const std::string& category = categories[g];
    // Centres the row of buttons: three categories give -300, 0 and 300, two give -150 and 150.
    // The step is the button's width plus a gap of 20.
    const float x = (static_cast<float>(g) - 0.5F * static_cast<float>(categories.size() - 1)) * (groupWidth + 20.0F);
    // Group buttons hang on the panel and stay visible whichever group is on show, while tab
    // buttons hang on a group's content and disappear with it.
    CoreButton& groupButton = L::Button(panel, "ShopGroupBtn_" + category, Anchor::kTop, {x, -190.0F},
                                        {groupWidth, 90.0F}, Palette::kPanelLight, category, 40.0F);
    auto& group = AddTab<ShopGroup>(panel, "Group_" + category, groupButton, category, 40.0F);
    SceneObject& groupContent = *group.m_Container.Get();
    groupButton.m_OnClick.Connect(&screen, [s = Engine::Ref<ShopScreen>(&screen), gr = Engine::Ref<ShopGroup>(&group)] {
      if (s && gr) s->ShowGroup(*gr.Get());
    });
    // The order counts: until a choice is made, ShopScreen::Show opens the first entry, so the
    // first category is the default.
    screen.m_Groups.emplace_back(&group);

    // This order is that of the tab buttons, and its first tab with items is the group's default.
    // An item whose payout method is not listed here gets no page.
    std::vector<TabContent> tabs = {{"Coins", Data::ShopItem::PayoutMethod::Coin, {}},
                                    {"Videos", Data::ShopItem::PayoutMethod::Ads, {}},
                                    {"Keys", Data::ShopItem::PayoutMethod::Key, {}}};
    for (const Item& item : shop->GetCategoryItems(category))
      for (TabContent& tab : tabs)
        if (item->m_StaticData.m_PayoutMethod == tab.m_Method) tab.m_Items.push_back(item);
    // Done before the buttons are placed, so the remaining ones are centred without holes. A
    // category left with no tabs still keeps its group and button.
    std::erase_if(tabs, [](const TabContent& _s) { return _s.m_Items.empty(); });
    for (std::size_t t = 0; t < tabs.size(); ++t) {
      // The step is the button's width of 220 plus a gap of 20: two tabs stand at -120 and 120, a
      // single one at 0.
      const float tx = (static_cast<float>(t) - 0.5F * static_cast<float>(tabs.size() - 1)) * 240.0F;
      // The name holds the title but not the category, so two groups with coin items both have a
      // "ShopTabBtn_Coins". A search by name has to start from the group.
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

  CoreButton& open = L::Button(_hud, "ShopBtn", Anchor::kTopRight, {-110.0F, -250.0F}, {110.0F, 110.0F},
                               Palette::kPanelLight, "\u2302", 56.0F);
  auto& button = open.GetObject().AddComponent<ShopButton>();
  L::OnClick(open, button, &ShopButton::OnClick);
}

}  // namespace Zarvo::UI
