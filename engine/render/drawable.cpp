/*
 * Ties a drawable's membership in its world's draw list to its enabled state.
 */
#include "engine/render/drawable.h"

#include "engine/render/draw_list.h"

namespace Engine {

void Drawable::OnEnable() { DrawList::Of(GetWorld()).Add(*this); }

void Drawable::OnDisable() { DrawList::Of(GetWorld()).Remove(*this); }

}  // namespace Engine
