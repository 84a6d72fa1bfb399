#include "game/ui/shop_screen.h"

namespace Zarvo::UI {

void ShopScreen::Show() {
  Screen<ShopScreen>::Show();
  for (const auto& group : m_Groups)
    if (ShopGroup* g = group.Get()) g->ShopTab::Hide();
  if (ShopGroup* last = m_LastActiveGroup.Get()) {
    last->Show();
    return;
  }
  for (const auto& group : m_Groups) {
    if (ShopGroup* first = group.Get()) {
      first->Show();
      return;
    }
  }
}

void ShopScreen::ShowGroup(ShopGroup& _group) {
  // Before any choice the group on show is the first one, shown by default: it goes too.
  ShopGroup* shown = m_LastActiveGroup.Get() != nullptr ? m_LastActiveGroup.Get() : GetActiveGroup();
  if (shown != nullptr && shown != &_group) shown->ShopTab::Hide();
  _group.Show();
  m_LastActiveGroup = &_group;
}

void ShopScreen::HideGroup(ShopGroup& _group) { _group.ShopTab::Hide(); }

ShopGroup* ShopScreen::GetActiveGroup() const {
  for (const auto& group : m_Groups)
    if (ShopGroup* g = group.Get(); g != nullptr && g->IsActive()) return g;
  return nullptr;
}

}  // namespace Zarvo::UI
