/*
 * Checks which group and tab a shop shows, how a carousel of pages slides, and where a grid layout
 * puts its cells. The shop tests share a fixture that links a ShopScreen to its groups and each
 * group to its tabs, then read the result back as a pair of indices. The carousel tests build
 * their own pages over a GridLayoutGroup, whose cell size, spacing and padding feed the scroll
 * width. Sliding takes time, so those tests step the world between a page change and the position
 * check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/shop_carousel.h"
#include "game/ui/shop_screen.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::TestWorld;
using Zarvo::UI::ShopCarousel;
using Zarvo::UI::ShopCarouselPage;
using Zarvo::UI::ShopGroup;
using Zarvo::UI::ShopScreen;
using Zarvo::UI::ShopTab;

// A shop of three groups with two tabs each, every tab with its own content object.
struct ShopFixture : ::testing::Test {
  TestWorld tw;
  ShopScreen* screen = nullptr;
  // Both lists follow creation order, so tabs[g][t] belongs to groups[g]; Showing relies on this
  // to turn objects into indices.
  std::vector<ShopGroup*> groups;
  std::vector<std::vector<ShopTab*>> tabs;

  void SetUp() override {
    Engine::SceneObject& root = tw.Create("ShopScreen");
    screen = &root.AddComponent<ShopScreen>();
    for (int g = 0; g < 3; ++g) {
      Engine::SceneObject& groupObject = root.CreateChild("Group" + std::to_string(g));
      auto& group = groupObject.AddComponent<ShopGroup>();
      group.m_Container = &groupObject.CreateChild("Content");
      tabs.emplace_back();
      for (int t = 0; t < 2; ++t) {
        Engine::SceneObject& tabObject = groupObject.CreateChild("Tab" + std::to_string(t));
        auto& tab = tabObject.AddComponent<ShopTab>();
        tab.m_Container = &tabObject.CreateChild("Content");
        group.m_Tabs.emplace_back(&tab);
        tabs.back().push_back(&tab);
      }
      screen->m_Groups.emplace_back(&group);
      groups.push_back(&group);
    }
    // One frame runs before any test body, so the components are past their first frame when the
    // first Show is called.
    tw.StepFrame();
  }
  // Which group and tab show, as indices (-1: none); exactly one of each must be active.
  std::pair<int, int> Showing() const {
    int group = -1;
    int tab = -1;
    int activeGroups = 0;
    for (int g = 0; g < 3; ++g) {
      if (!groups[static_cast<std::size_t>(g)]->IsActive()) continue;
      ++activeGroups;
      group = g;
      for (int t = 0; t < 2; ++t)
        if (tabs[static_cast<std::size_t>(g)][static_cast<std::size_t>(t)]->IsActive()) tab = t;
    }
    // No active group, or more than one, gives {-2, -2}, which equals no pair that a test expects
    // and so fails the comparison.
    return activeGroups == 1 ? std::pair{group, tab} : std::pair{-2, -2};
  }
};

TEST_F(ShopFixture, FirstOpeningShowsTheFirstGroupAndTabAndReopeningTheLastChosen) {
  screen->Show();
  EXPECT_EQ(Showing(), (std::pair{0, 0}));
  screen->ShowGroup(*groups[2]);
  groups[2]->ShowTab(*tabs[2][1]);
  EXPECT_EQ(Showing(), (std::pair{2, 1}));
  EXPECT_EQ(screen->GetActiveGroup(), groups[2]);
  EXPECT_EQ(groups[2]->GetActiveTab(), tabs[2][1]);
  screen->Hide();
  // Group 2 must come back with its second tab although another group was shown in between, so
  // each group has to remember its own tab.
  screen->ShowGroup(*groups[0]);  // a look elsewhere without choosing a tab there
  screen->ShowGroup(*groups[2]);
  screen->Show();
  EXPECT_EQ(Showing(), (std::pair{2, 1}));
  // Showing keeps the last active tab it meets, so it would report {2, 1} even with the first tab
  // still on. This line rules that out.
  EXPECT_FALSE(tabs[2][0]->IsActive());
}

TEST_F(ShopFixture, HidingATabKeepsTheRememberedOneAndEmptyListsDoNothing) {
  screen->Show();
  groups[1]->ShowTab(*tabs[1][1]);
  groups[1]->HideTab(*tabs[1][1]);
  // Hiding clears the active tab but not the memory of it, which is why the Show below can bring
  // it back.
  EXPECT_EQ(groups[1]->GetActiveTab(), nullptr);
  groups[1]->Show();
  EXPECT_EQ(groups[1]->GetActiveTab(), tabs[1][1]) << "the remembered tab comes back";

  Engine::SceneObject& empty = tw.Create("EmptyShop");
  auto& bare = empty.AddComponent<ShopScreen>();
  // The group is a child of the empty shop but is not entered in m_Groups, so the shop has nothing
  // to show and the group is tried by itself.
  auto& lone = empty.CreateChild("LoneGroup").AddComponent<ShopGroup>();
  bare.Show();
  EXPECT_EQ(bare.GetActiveGroup(), nullptr);
  lone.Show();  // no container and no tabs
  EXPECT_EQ(lone.GetActiveTab(), nullptr);
  EXPECT_FALSE(lone.IsActive());
}

// A carousel of _pages pages in a grid of cell _cell, spacing _spacing, padding _pad on both sides.
struct Carousel {
  ShopCarousel* m_Carousel = nullptr;
  Engine::UI::RectTransform* m_Container = nullptr;

  // The page objects are children of the grid's container and are also listed in m_Pages; the
  // container is what moves when the carousel slides.
  Carousel(TestWorld& _tw, float _cell, float _spacing, int _pages, float _pad) {
    Engine::SceneObject& root = _tw.Create("Carousel");
    m_Carousel = &root.AddComponent<ShopCarousel>();
    Engine::SceneObject& container = root.CreateChild("Pages");
    m_Container = &container.AddComponent<Engine::UI::RectTransform>();
    auto& grid = container.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.m_CellSize = {_cell, 1200.0F};
    grid.m_CellSpacing = {_spacing, 0.0F};
    grid.m_Padding = {_pad, _pad, 0.0F, 0.0F};
    m_Carousel->m_PageContainer = m_Container;
    m_Carousel->m_PageGrid = &grid;
    for (int i = 0; i < _pages; ++i) {
      Engine::SceneObject& page = container.CreateChild("Page" + std::to_string(i));
      page.AddComponent<Engine::UI::RectTransform>();
      m_Carousel->m_Pages.emplace_back(&page.AddComponent<ShopCarouselPage>());
    }
  }
  float X() const { return m_Container->GetTransform().GetLocalPosition().x; }
};

TEST(ShopCarousel, TheScrollWidthCountsSpacingAndPaddingPerPage) {
  struct Case {
    float m_Cell;
    float m_Spacing;
    int m_Pages;
    float m_Pad;
    float m_Width;
  };
  // Spacing is counted once per page, the last one included: 3 * (800 + 20) + 2 * 40 = 2540. With
  // no pages only the padding remains, 2 * 25 = 50.
  const Case cases[] = {
      {800.0F, 20.0F, 3, 40.0F, 2540.0F},
      {800.0F, 0.0F, 1, 0.0F, 800.0F},
      {500.0F, 10.0F, 0, 25.0F, 50.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Width);
    TestWorld tw;
    Carousel carousel(tw, c.m_Cell, c.m_Spacing, c.m_Pages, c.m_Pad);
    // The height is set to a value that the grid does not contain, so a width update that also
    // touched the height would be noticed.
    carousel.m_Container->m_SizeDelta.y = 1300.0F;
    carousel.m_Carousel->SetScrollRectWidth();
    EXPECT_FLOAT_EQ(carousel.m_Container->m_SizeDelta.x, c.m_Width);
    EXPECT_FLOAT_EQ(carousel.m_Container->m_SizeDelta.y, 1300.0F) << "the height stays";
  }
}

TEST(ShopCarousel, PagesSlideOneCellApartAndPagingStopsAtTheEnds) {
  TestWorld tw;
  Carousel carousel(tw, 800.0F, 20.0F, 3, 40.0F);
  ShopCarousel& c = *carousel.m_Carousel;
  tw.StepFrame();
  c.PrevPage();
  EXPECT_EQ(c.m_ActivePageIndex, 0) << "nothing before the first page";
  c.NextPage();
  EXPECT_EQ(c.m_ActivePageIndex, 1) << "the index changes at once";
  EXPECT_EQ(c.ActivePage(), c.m_Pages[1].Get());
  tw.StepSeconds(0.1);
  // The index has already changed, but the container is still on its way; code that reads the
  // position must not take the index as proof of arrival.
  EXPECT_LT(carousel.X(), 0.0F);
  EXPECT_GT(carousel.X(), -800.0F) << "still sliding";
  tw.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(carousel.X(), -800.0F) << "one cell width, without the spacing";
  c.NextPage();
  // The second call arrives while the first slide is running and the last page is already active,
  // so the index stays at 2 and the slide still ends at 2 * -800.
  c.NextPage();
  EXPECT_EQ(c.m_ActivePageIndex, 2) << "nothing after the last page";
  tw.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(carousel.X(), -1600.0F);
  // An index just below, just above and far beyond the three pages is ignored, neither clamped nor
  // wrapped.
  for (int bad : {-1, 3, 99}) {
    c.ShowPage(bad);
    EXPECT_EQ(c.m_ActivePageIndex, 2) << bad;
  }
  tw.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(carousel.X(), -1600.0F);
}

TEST(GridLayoutGroup, PlacesCellsRowByRowFromThePaddedCorner) {
  TestWorld tw;
  Engine::SceneObject& parent = tw.Create("Grid");
  auto& grid = parent.AddComponent<Engine::UI::GridLayoutGroup>();
  grid.m_CellSize = {100.0F, 50.0F};
  grid.m_CellSpacing = {10.0F, 5.0F};
  grid.m_Padding = {20.0F, 20.0F, 8.0F, 0.0F};
  std::vector<Engine::UI::RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&parent.CreateChild("Cell").AddComponent<Engine::UI::RectTransform>());
  // The padding leaves 370 - 40 = 330. Three cells with two gaps need 320 and fit, while a fourth
  // would need 430.
  grid.Arrange({370.0F, 400.0F});  // room for three cells a row
  EXPECT_EQ(grid.ColumnsFor(370.0F, 5), 3);
  // Positions are cell centres with y pointing down as negative: x = 20 + 50 = 70 and y = -(8 +
  // 25) = -33. The next column is 100 + 10 further on, the next row 50 + 5 lower.
  const glm::vec2 expected[] = {{70, -33}, {180, -33}, {290, -33}, {70, -88}, {180, -88}};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cells[i]->GetAnchoredPosition(), expected[i]);
    EXPECT_EQ(cells[i]->m_SizeDelta, glm::vec2(100.0F, 50.0F));
  }
}

}  // namespace
