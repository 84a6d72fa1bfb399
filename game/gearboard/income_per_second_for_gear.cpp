/*
 * Writes the current board's earning rate to a text on every update, taking the first board found:
 * the active map, then the shape board, then the curve board. With no board or no text, whatever
 * was last written stays.
 */
#include "game/gearboard/income_per_second_for_gear.h"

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
  const Map* map = MapController::FindActiveMap();
  Engine::UI::Text* text = m_Text.Get();
  const auto* level = Managers::LevelManager::Instance();
  const GridController* shapes = level != nullptr ? level->m_GridController.Get() : nullptr;
  // Searched for only when neither other board exists.
  const LissajousController* curves = map == nullptr && shapes == nullptr ? LissajousController::Find() : nullptr;
  if ((map == nullptr && shapes == nullptr && curves == nullptr) || text == nullptr) return;
  // The shape and curve boards pay once a period of game time, so the rate follows the time scale.
  const float scale = GetWorld().GetTime().TimeScale();
  // An income of 30 over a period of 2 at time scale 1.5 shows 22.5.
  const float perSecond =
      map != nullptr      ? map->GetTotalIncomePerSecond()
      : shapes != nullptr ? shapes->GetTotalIncome() / shapes->m_CurrencyTimePeriod * scale
                          : static_cast<float>(curves->GetTotalEarning()) / curves->m_CurrencyTimePeriod * scale;
  // Room enough for the largest float, which has 39 digits before the point.
  char number[64];
  std::snprintf(number, sizeof(number), "%.1f", static_cast<double>(perSecond));
  text->SetText(number + m_PostFix);
}

}  // namespace Zarvo::Game
