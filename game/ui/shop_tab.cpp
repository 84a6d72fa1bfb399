/*
 * Switches the content of tabs on and off and plays the feedback that matches on the tab's button.
 * A ShopGroup is a tab itself: showing it turns on its own content first, then picks one of its
 * tabs. ShowTab swaps tabs and records the choice that the next Show returns to.
 */
#include "game/ui/shop_tab.h"

namespace Zarvo::UI {

bool ShopTab::IsActive() const {
  const Engine::SceneObject* container = m_Container.Get();
  return container != nullptr && container->IsActiveSelf();
}

void ShopTab::Show() {
  if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(true);
  if (Engine::FeedbackSequence* feedback = m_BtnShowFeedback.Get()) feedback->Play();
}

void ShopTab::Hide() {
  if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(false);
  if (Engine::FeedbackSequence* feedback = m_BtnHideFeedback.Get()) feedback->Play();
}

void ShopGroup::Show() {
  ShopTab::Show();
  // Hiding them all first leaves a single tab's content active, whatever was on before.
  for (const auto& tab : m_Tabs)
    if (ShopTab* t = tab.Get()) t->Hide();
  if (ShopTab* last = m_LastActiveTab.Get()) {
    last->Show();
    return;
  }
  for (const auto& tab : m_Tabs) {
    if (ShopTab* first = tab.Get()) {
      first->Show();
      return;
    }
  }
}

void ShopGroup::ShowTab(ShopTab& _tab) {
  // Before any choice the tab on show is the first one, shown by default: it goes too.
  ShopTab* shown = m_LastActiveTab.Get() != nullptr ? m_LastActiveTab.Get() : GetActiveTab();
  if (shown != nullptr && shown != &_tab) shown->Hide();
  _tab.Show();
  // Written only here, so the first tab shown by default is not remembered as a choice.
  m_LastActiveTab = &_tab;
}

void ShopGroup::HideTab(ShopTab& _tab) { _tab.Hide(); }

ShopTab* ShopGroup::GetActiveTab() const {
  for (const auto& tab : m_Tabs)
    if (ShopTab* t = tab.Get(); t != nullptr && t->IsActive()) return t;
  return nullptr;
}

}  // namespace Zarvo::UI
