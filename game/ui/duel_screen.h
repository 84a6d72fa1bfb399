#pragma once

#include "game/ui/event_screen.h"

namespace Zarvo::UI {

// Shown while a duel runs (from its start or a revive's return to its end).
class DuelScreen : public EventScreen<DuelScreen> {
 public:
  DuelScreen();
};

}  // namespace Zarvo::UI
