#include "game/gearboard/income_per_second_for_gear.h"

#include <cstdio>

#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::Game {

void IncomePerSecondForGear::OnUpdate() { UpdateIncome(); }

void IncomePerSecondForGear::UpdateIncome() {
  const MapController* controller = MapController::Find();
  const Map* map = controller != nullptr ? controller->GetActiveMap() : nullptr;
  Engine::UI::Text* text = m_Text.Get();
  if (map == nullptr || text == nullptr) return;
  char number[64];
  std::snprintf(number, sizeof(number), "%.1f", static_cast<double>(map->GetTotalIncomePerSecond()));
  text->SetText(number + m_PostFix);
}

}  // namespace Zarvo::Game
