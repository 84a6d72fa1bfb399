/*
 * Each frame turns a side's speed and remaining speed-up into the label's text, colour and size,
 * without changing the side.
 */
#include "game/duel/duel_pace_label.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/duel/base_duel_player.h"

namespace Zarvo::Game {

std::string DuelPaceLabel::PaceText(float _pace) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "x%.1f PACE", static_cast<double>(std::isfinite(_pace) ? _pace : 1.0F));
  return buffer;
}

void DuelPaceLabel::OnUpdate() {
  const BaseDuelPlayer* player = m_Player.Get();
  Engine::WorldText* text = m_Text.Get();
  if (player == nullptr || text == nullptr) return;
  const float base = player->m_BaseSpeed > 0.0F ? player->m_BaseSpeed : 1.0F;
  // A speed of 2.7 on a base of 1.5 shows x1.8; a side standing still shows x1.0.
  const float pace = player->m_CurrentSpeed > 0.0F ? player->m_CurrentSpeed / base : 1.0F;
  std::string shown = PaceText(pace);
  if (text->GetText() != shown) text->SetText(std::move(shown));
  const bool fast = player->m_CurrentSpeedDuration > 0.0F;
  text->m_Color = fast ? m_FastColor : m_RestColor;
  // A tap refills the speed-up: the label swells, then settles back within a fifth of a second.
  Engine::Transform& transform = text->GetObject().GetTransform();
  float scale = transform.GetLocalScale().x;
  // The time left normally falls, so a rise since the last frame means a tap; the margin ignores
  // rounding noise.
  if (player->m_CurrentSpeedDuration > m_LastDuration + 1e-4F) scale = m_Swell;
  m_LastDuration = player->m_CurrentSpeedDuration;
  // The exponential makes the settling independent of the frame rate: after 0.1 seconds about 30
  // percent of the swell is left.
  const float settle = 1.0F - std::exp(-12.0F * GetWorld().GetTime().UnscaledDeltaTime());
  scale += (1.0F - scale) * settle;
  transform.SetLocalScale({scale, scale, 1.0F});
}

}  // namespace Zarvo::Game
