#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/kit/core_button.h"

namespace Zarvo::UI {

// One page of a shop carousel.
class ShopCarouselPage : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::RectTransform> m_Rect;

 protected:
  void OnCreate() override;
};

// Pages side by side in a container that slides sideways one cell width per page.
class ShopCarousel : public Engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.2F;

  Engine::Ref<Engine::UI::RectTransform> m_PageContainer;
  Engine::Ref<Engine::UI::GridLayoutGroup> m_PageGrid;
  std::vector<Engine::Ref<ShopCarouselPage>> m_Pages;
  int m_ActivePageIndex = 0;
  // Optional controls kept in step with the page on show: "2 / 3", and arrows greyed at the ends.
  Engine::Ref<Engine::UI::Text> m_PageText;
  Engine::Ref<CoreButton> m_PrevButton;
  Engine::Ref<CoreButton> m_NextButton;

  ShopCarouselPage* ActivePage() const;

  void NextPage();
  void PrevPage();
  // Slides the container to x = -(cell width x index) over 0.2 s; the index changes at once. An
  // index outside the pages is ignored.
  void ShowPage(int _pageIndex);
  // Container width: (cell width + spacing) x pages + the grid's left and right padding.
  void SetScrollRectWidth();
  void RefreshControls();
};

}  // namespace Zarvo::UI
