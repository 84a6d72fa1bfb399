/*
 * Moves a shop between its pages by sliding their shared container. NextPage and PrevPage check
 * the ends and hand over to ShowPage, which stores the new index, refreshes the controls and then
 * starts the slide. The index is therefore ahead of the picture while the container is still
 * moving.
 */
#include "game/ui/shop_carousel.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/tween/tween_service.h"

namespace Zarvo::UI {

void ShopCarouselPage::OnCreate() { m_Rect = GetObject().GetComponent<Engine::UI::RectTransform>(); }

// Null for an index outside the list, which covers a carousel without pages.
ShopCarouselPage* ShopCarousel::ActivePage() const {
  if (m_ActivePageIndex < 0 || m_ActivePageIndex >= static_cast<int>(m_Pages.size())) return nullptr;
  return m_Pages[static_cast<std::size_t>(m_ActivePageIndex)].Get();
}

void ShopCarousel::NextPage() {
  if (m_ActivePageIndex + 1 < static_cast<int>(m_Pages.size())) ShowPage(m_ActivePageIndex + 1);
}

void ShopCarousel::PrevPage() {
  if (m_ActivePageIndex > 0) ShowPage(m_ActivePageIndex - 1);
}

void ShopCarousel::ShowPage(int _pageIndex) {
  if (_pageIndex < 0 || _pageIndex >= static_cast<int>(m_Pages.size())) return;
  m_ActivePageIndex = _pageIndex;
  // Done before the container check, so the page text and arrows follow the index even where there
  // is nothing to slide.
  RefreshControls();
  Engine::UI::RectTransform* container = m_PageContainer.Get();
  const Engine::UI::GridLayoutGroup* grid = m_PageGrid.Get();
  if (container == nullptr || grid == nullptr) return;
  Engine::SceneObject& target = container->GetObject();
  const glm::vec3 from = target.GetTransform().GetLocalPosition();
  auto& tweens = Engine::TweenService::Of(GetWorld());
  tweens.Kill(target);  // a quick second press slides on from where the first one got to
  // Page 2 with cells 300 wide slides to x = -600; y and z keep their present values.
  tweens.LocalMove(target, {-grid->m_CellSize.x * static_cast<float>(_pageIndex), from.y, from.z}, kSlideSeconds);
}

void ShopCarousel::SetScrollRectWidth() {
  Engine::UI::RectTransform* container = m_PageContainer.Get();
  const Engine::UI::GridLayoutGroup* grid = m_PageGrid.Get();
  if (container == nullptr || grid == nullptr) return;
  // Three pages of 300 with a spacing of 20 and paddings of 10 and 10 give 320 x 3 + 20 = 980.
  container->m_SizeDelta.x = (grid->m_CellSize.x + grid->m_CellSpacing.x) * static_cast<float>(m_Pages.size()) +
                             grid->m_Padding.x + grid->m_Padding.y;
}

void ShopCarousel::RefreshControls() {
  const int pages = static_cast<int>(m_Pages.size());
  // The index counts from 0 and the text from 1; without pages the text is blank.
  if (Engine::UI::Text* text = m_PageText.Get())
    text->SetText(pages > 0 ? std::to_string(m_ActivePageIndex + 1) + " / " + std::to_string(pages) : std::string());
  if (CoreButton* prev = m_PrevButton.Get()) prev->SetInteractable(m_ActivePageIndex > 0);
  if (CoreButton* next = m_NextButton.Get()) next->SetInteractable(m_ActivePageIndex + 1 < pages);
}

}  // namespace Zarvo::UI
