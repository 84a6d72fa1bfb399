/*
 * Rewrites only the dot's alpha on each update; at the default speed of 4 one blink lasts about
 * 1.57 s, and the dot is invisible for half of it.
 */
#include "game/shapeboard/rec_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace Zarvo::Game {

float RecPanel::Alpha(float _animSpeed, double _realTime) {
  return std::clamp(static_cast<float>(std::sin(static_cast<double>(_animSpeed) * _realTime)), 0.0F, 1.0F);
}

void RecPanel::OnUpdate() {
  Engine::UI::Graphic* dot = m_Dot.Get();
  if (dot == nullptr) return;
  glm::vec4 color = dot->GetColor();
  color.a = Alpha(m_AnimSpeed, GetWorld().GetTime().RealTime());
  dot->SetColor(color);
}

}  // namespace Zarvo::Game
