#include "game/gearboard/next_map_button.h"

#include "game/data/remote_parameters.h"
#include "game/gearboard/board_context.h"

namespace Zarvo::Game {

void NextMapButton::OnStart() {
  if (Engine::WorldText* text = m_Text.Get()) text->SetText(BoardContext::Parameters().m_NextMapButtonText);
}

}  // namespace Zarvo::Game
