/*
 * Adds a ring to its own object at start, then widens and fades it by its age in unscaled time,
 * and destroys the object when the duration is over.
 */
#include "game/effects/tap_ripple.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/ring.h"

namespace Zarvo::Game {

float TapRipple::GetRadius() const {
  const Engine::Ring* ring = m_Ring.Get();
  return ring != nullptr ? ring->m_Radius : 0.0F;
}

void TapRipple::OnStart() {
  auto& ring = GetObject().AddComponent<Engine::Ring>();
  ring.m_Radius = m_StartRadius;
  ring.m_Thickness = 0.06F;
  ring.m_Color = m_Color;
  ring.m_SortingOrder = m_SortingOrder;
  m_Ring = &ring;
}

void TapRipple::OnUpdate() {
  m_Age += GetWorld().GetTime().UnscaledDeltaTime();
  const float t = std::clamp(m_Age / std::max(0.01F, m_Duration), 0.0F, 1.0F);
  if (Engine::Ring* ring = m_Ring.Get()) {
    // Growth slows towards the end: at half time the default radius is already 0.2 + 0.7 * 0.75 =
    // 0.725.
    ring->m_Radius = m_StartRadius + (m_EndRadius - m_StartRadius) * (1.0F - (1.0F - t) * (1.0F - t));
    ring->m_Color.a = m_Color.a * (1.0F - t);
  }
  if (t >= 1.0F) GetObject().Destroy();
}

}  // namespace Zarvo::Game
