/*
 * Feeds the speed card's range every frame from the starter on the board, where the income card
 * reads the property's current value.
 */
#include "game/ui/property_btn_speed.h"

#include "game/data/incremental_property.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/starter.h"

namespace Zarvo::UI {

void PropertyBtn_Speed::OnUpdate() {
  // The income version is replaced, not called, so the automatic refresh has to happen here.
  if (m_AutoUpdate) UpdateState();
  const Game::Map* map = Game::MapController::FindActiveMap();
  const Game::Starter* starter = map != nullptr ? map->m_Starter.Get() : nullptr;
  if (starter == nullptr) return;
  const IncrementalIdle::IncrementalProperty* property = GetProperty();
  const IncrementalIdle::IncrementalValue* next = property != nullptr ? property->GetNextValue() : nullptr;
  // A base speed of 100 and a next value of 35 give 135 on the right.
  ShowRange(starter->m_CurrentSpeed,
            next != nullptr ? std::optional<float>(starter->m_BaseSpeed + next->m_Value) : std::nullopt);
}

}  // namespace Zarvo::UI
