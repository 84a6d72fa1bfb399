/*
 * Asks for the hint on each enable, with m_BoardHint as the fallback.
 */
#include "game/ui/level_hint.h"

#include "game/core/level_kind.h"

namespace Zarvo::UI {

void LevelHint::OnEnable() {
  if (Engine::UI::Text* text = m_Text.Get()) text->SetText(Core::LevelKind::HintOr(m_BoardHint));
}

}  // namespace Zarvo::UI
