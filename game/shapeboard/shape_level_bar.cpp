/*
 * Writes the level of the nearest Shape_Main at or above it once, at start; a later change of
 * m_Level isn't followed here.
 */
#include "game/shapeboard/shape_level_bar.h"

#include <string>

#include "engine/core/scene_object.h"
#include "game/shapeboard/shape_main.h"

namespace Zarvo::Game {

void ShapeLevelBar::OnStart() {
  const Shape_Main* shape = GetObject().GetComponentInParent<Shape_Main>();
  Engine::WorldText* text = m_Text.Get();
  if (shape != nullptr && text != nullptr) text->SetText(std::to_string(shape->m_Level));
}

}  // namespace Zarvo::Game
