/*
 * Hands the merge slot's factors to an arriving main shape, provided the base placing really put
 * it there.
 */
#include "game/shapeboard/slot_merge.h"

#include "game/shapeboard/shape_main.h"
#include "game/shapeboard/shape_modifier.h"

namespace Zarvo::Game {

void Slot_Merge::Place(BaseShape& _shape) {
  BaseSlot::Place(_shape);
  if (auto* shape = dynamic_cast<Shape_Main*>(&_shape); shape != nullptr && m_PlacedShape.Get() == shape)
    shape->SetModifier(m_Modifier.Get());
}

}  // namespace Zarvo::Game
