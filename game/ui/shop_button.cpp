/*
 * Switches its own object off at start unless the remote variables exist and enable the shop; a
 * click shows the ShopScreen instance, if any.
 */
#include "game/ui/shop_button.h"

#include "engine/core/scene_object.h"
#include "game/data/remote_variables.h"
#include "game/ui/shop_screen.h"

namespace Zarvo::UI {

void ShopButton::OnStart() {
  const auto* remote = Data::RemoteVariables::Instance();
  GetObject().SetActive(remote != nullptr && remote->m_Parameters.m_ShopActive);
}

void ShopButton::OnClick() {
  if (ShopScreen* shop = ShopScreen::Instance()) shop->Show();
}

}  // namespace Zarvo::UI
