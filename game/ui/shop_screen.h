#pragma once

#include <vector>

#include "game/kit/screen.h"
#include "game/ui/shop_tab.h"

namespace Zarvo::UI {

// The shop: groups of tabs, reopened on the group and tab last chosen (until the app ends).
class ShopScreen : public Screen<ShopScreen> {
 public:
  std::vector<Engine::Ref<ShopGroup>> m_Groups;

  // Shows the screen, hides every group (as a tab), then shows the remembered group, or else the
  // first one, with its tabs.
  void Show() override;
  void ShowGroup(ShopGroup& _group);
  void HideGroup(ShopGroup& _group);
  ShopGroup* GetActiveGroup() const;

 private:
  Engine::Ref<ShopGroup> m_LastActiveGroup;
};

}  // namespace Zarvo::UI
