/*
 * Tells whether a panel or the tutorial occupies the player, asking about the tutorial only when
 * no panel is open. Nothing is cached, so each call reflects the panels as they are at that
 * moment.
 */
#include "game/ui/interface_busy.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/ui/edit_name_panel.h"
#include "game/ui/rank_panel.h"
#include "game/ui/settings_bar.h"
#include "game/ui/shop_screen.h"
#include "game/ui/tutorial_controller.h"

namespace Zarvo::UI {

namespace {
bool IsPanelOpen(Engine::World& _world) {
  if (const RankPanel* rank = RankPanel::Instance(); rank != nullptr && rank->IsShown()) return true;
  if (const ShopScreen* shop = ShopScreen::Instance(); shop != nullptr && shop->m_State == ShopScreen::State::Shown)
    return true;
  for (const SettingsBar* settings : _world.FindAllOfType<SettingsBar>())
    if (settings->IsShown()) return true;
  // The editor counts as open by its container's own active flag; one without a container counts
  // as closed.
  for (const EditNamePanel* name : _world.FindAllOfType<EditNamePanel>())
    if (const Engine::SceneObject* container = name->m_Container.Get(); container != nullptr && container->IsActiveSelf())
      return true;
  return false;
}
}  // namespace

bool IsInterfaceBusy(Engine::World& _world) { return IsPanelOpen(_world) || TutorialController::IsUnderWay(_world); }

}  // namespace Zarvo::UI
