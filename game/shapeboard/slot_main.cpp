/*
 * Runs a slot at the edge of the board: it finds the crossings of its line at start, then each
 * frame derives its own state from theirs, refreshes its shape's factors and turns its rotor.
 * Placing and emptying notify the listening crossings.
 */
#include "game/shapeboard/slot_main.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/shape_main.h"
#include "game/shapeboard/shape_modifier.h"
#include "game/shapeboard/slot_inner.h"

namespace Zarvo::Game {

void Slot_Main::OnStart() {
  if (const GridController* controller = GridController::Of(*this)) FindRelatedSlots(controller->m_InnerSlots);
}

void Slot_Main::FindRelatedSlots(const std::vector<Engine::Ref<Slot_Inner>>& _slots) {
  const bool bottomRow = m_Coordinate.y == 0.0F;
  const bool leftColumn = m_Coordinate.x == 0.0F;
  // Any other slot leaves before the clear and keeps its list. A corner slot at (0, 0) counts as
  // bottom row.
  if (!bottomRow && !leftColumn) return;
  m_RelatedInnerSlots.clear();
  for (const auto& ref : _slots)
    if (const Slot_Inner* slot = ref.Get();
        slot != nullptr && (bottomRow ? slot->m_Coordinate.x == m_Coordinate.x : slot->m_Coordinate.y == m_Coordinate.y))
      m_RelatedInnerSlots.push_back(ref);
}

void Slot_Main::StateChecker() {
  bool anyUnlocked = false;
  for (const auto& ref : m_RelatedInnerSlots)
    if (const Slot_Inner* slot = ref.Get(); slot != nullptr && slot->m_State == State::Unlocked) anyUnlocked = true;
  // One unlocked crossing is enough; with none, or an empty list, the state is index 0.
  SetState(anyUnlocked ? kUnlockedIndex : 0, false);
}

void Slot_Main::SetModifier() {
  if (m_SubState != SubState::Full) return;
  if (auto* shape = dynamic_cast<Shape_Main*>(m_PlacedShape.Get())) shape->SetModifier(m_Modifier.Get());
}

void Slot_Main::SetState(int _index, bool _isStartCall) { BaseSlot::SetState(_index, _isStartCall); }

void Slot_Main::Place(BaseShape& _shape) {
  // Read before the base call changes it: replacing a shape on a full slot sends no second notice.
  const bool wasFull = m_SubState == SubState::Full;
  BaseSlot::Place(_shape);
  if (!wasFull) m_OnPlaced.Invoke();
}

void Slot_Main::EmptyIt() {
  const bool wasEmpty = m_SubState == SubState::Empty;
  BaseSlot::EmptyIt();
  // Sent after the base call, so listeners find the slot already emptied.
  if (!wasEmpty) m_OnEmpty.Invoke();
}

void Slot_Main::OnUpdate() {
  BaseSlot::OnUpdate();
  if (GetSlotPropertyLocalData() != nullptr) StateChecker();
  // Repeated each frame so that a changed factor reaches a shape already in place.
  SetModifier();
  if (Engine::SceneObject* rotor = m_RotateObjects.Get()) {
    const float speed = m_Modifier ? m_Modifier->m_Speed : 1.0F;
    // Scaled by frame time: 0.02 s at speed 2 turns 0.02 x 2 x 50 = 2 degrees.
    rotor->GetTransform().RotateLocal({0.0F, 0.0F, GetWorld().GetTime().DeltaTime() * speed * kDegreesPerSecond});
  }
}

}  // namespace Zarvo::Game
