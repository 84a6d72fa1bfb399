/*
 * Writes the rate of the board in play into a label on each update. ActiveBoard looks the board up
 * afresh each time, so the label follows a change of map or board by itself. The rate is shown as
 * the board reports it, with no scaling here.
 */
#include "game/ui/income_per_second_for_gear.h"

#include <cstdio>

#include "engine/core/world.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/lissajous_controller.h"

namespace Zarvo::Game {

void IncomePerSecondForGear::OnUpdate() { UpdateIncome(); }

void IncomePerSecondForGear::UpdateIncome() {
  Engine::UI::Text* text = m_Text.Get();
  const Managers::BoardIncome* board = ActiveBoard();
  if (board == nullptr || text == nullptr) return;
  char number[64];
  std::snprintf(number, sizeof(number), "%.1f", static_cast<double>(board->GetIncomePerSecond()));
  text->SetText(number + m_PostFix);
}

const Managers::BoardIncome* IncomePerSecondForGear::ActiveBoard() {
  // The first board found wins: a shape board is looked at only when no gear map is active.
  if (const Map* map = MapController::FindActiveMap()) return map;
  const auto* level = Managers::LevelManager::Instance();
  if (const GridController* shapes = level != nullptr ? level->m_GridController.Get() : nullptr) return shapes;
  return LissajousController::Find();
}

}  // namespace Zarvo::Game
