/*
 * Polls the side's total level each frame and shows it as text.
 */
#include "game/duel/duel_player_indicator.h"

#include <string>

#include "engine/core/scene_object.h"
#include "game/duel/base_duel_player.h"

namespace Zarvo::Game {

void DuelPlayerIndicator::OnStart() { m_BaseDuelPlayer = GetObject().GetComponentInParent<BaseDuelPlayer>(); }

void DuelPlayerIndicator::OnUpdate() {
  const BaseDuelPlayer* side = m_BaseDuelPlayer.Get();
  Engine::WorldText* text = m_TotalLevelText.Get();
  if (side == nullptr || text == nullptr) return;
  std::string total = std::to_string(side->GetTotalLevel());
  // The text is set only when the number has changed, which spares needless updates of the world
  // text.
  if (text->GetText() != total) text->SetText(std::move(total));
}

}  // namespace Zarvo::Game
