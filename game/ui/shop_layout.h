#pragma once

#include "engine/core/scene_object.h"

namespace Zarvo::UI {

// The shop screen built from the shop catalogue: a group per category (buttons along the top),
// in each group a tab per way of paying, in each tab a carousel with one item to a page; and the
// HUD button that opens it (shown when the remote m_ShopActive is on).
struct ShopLayout {
  static void Build(Engine::SceneObject& _root, Engine::SceneObject& _hud);
};

}  // namespace Zarvo::UI
