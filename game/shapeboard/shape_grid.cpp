/*
 * Puts copies of shape templates on slots, lists the main and inner shapes, and pays the crossings
 * by a clock on game time. The derived board supplies the template, PlaceCopy offers the copy to
 * the slot, and the shape enters a list only if the slot took it. RestartEarningClock has to run
 * before the first CheckCurrency, or the first period counts from game time 0.
 */
#include "game/shapeboard/shape_grid.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "game/core/scene_refs.h"
#include "game/gearboard/board_context.h"
#include "game/shapeboard/earning_clock.h"
#include "game/shapeboard/shape_inner.h"
#include "game/shapeboard/shape_main.h"
#include "game/shapeboard/shape_template.h"
#include "game/shapeboard/slot_inner.h"
#include "game/shapeboard/slot_main.h"
#include "game/shapeboard/slot_merge.h"

namespace Zarvo::Game {

namespace {

// Slots are tried in list order, so each family fills from the front of its list.
template <class SlotType>
SlotType* FirstUnlockedAndEmpty(const std::vector<Engine::Ref<SlotType>>& _slots) {
  for (const auto& ref : _slots)
    if (SlotType* slot = ref.Get(); slot != nullptr && slot->IsUnlockedAndEmpty()) return slot;
  return nullptr;
}

template <class SlotType>
int CountUnlockedAndEmpty(const std::vector<Engine::Ref<SlotType>>& _slots) {
  return static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](const auto& _ref) {
    const SlotType* slot = _ref.Get();
    return slot != nullptr && slot->IsUnlockedAndEmpty();
  }));
}

// A copy of _template placed on _slot, or null. A full slot refuses the copy: it must not linger
// as a shape nobody holds.
template <class Shape>
Shape* PlaceCopy(const Engine::Template& _template, BaseSlot& _slot) {
  // Whether the slot took the shape is read back from m_PlacedShape. A copy that lacks the Shape
  // component ends like a refused one and is destroyed.
  Engine::SceneObject& copy = _template.Instantiate(_slot.GetWorld(), &_slot.GetObject());
  Shape* shape = copy.GetComponent<Shape>();
  if (shape != nullptr) _slot.Place(*shape);
  if (shape != nullptr && _slot.m_PlacedShape.Get() == shape) return shape;
  copy.Destroy();
  return nullptr;
}

}  // namespace

int ShapeGrid::GetEmptySlotCount() const {
  return CountUnlockedAndEmpty(m_MergeSlots) + CountUnlockedAndEmpty(m_MainHorizontalSlots) +
         CountUnlockedAndEmpty(m_MainVerticalSlots);
}

BaseSlot* ShapeGrid::GetRandomSlot() const {
  if (GetEmptySlotCount() <= 0) return nullptr;
  // Merge slots must be tried before the loop: if the only free slot were a merge slot, the loop
  // would draw between two full families for ever. Past this line the count can only come from the
  // main families.
  if (Slot_Merge* merge = FirstUnlockedAndEmpty(m_MergeSlots)) return merge;
  // The count above guarantees a family with a free slot; chance only picks the family.
  for (;;) {
    const bool vertical = Engine::Random::Range(0, 2) == 1;
    Engine::Log::Info(vertical ? "Rnd Vertical Slot" : "Rnd Horizontal Slot");
    if (Slot_Main* slot = FirstUnlockedAndEmpty(vertical ? m_MainVerticalSlots : m_MainHorizontalSlots)) return slot;
  }
}

// Adds up what the inner shapes worked out in their last fixed step; an unavailable crossing adds
// 0.
float ShapeGrid::GetTotalIncome() const {
  float total = 0.0F;
  for (const auto& ref : m_InnerShapes)
    if (const Shape_Inner* shape = ref.Get()) total += shape->m_CurrentIncome;
  return total;
}

int ShapeGrid::GetTotalLevel() const {
  int total = 0;
  for (const auto& ref : m_MainShapes)
    if (const Shape_Main* shape = ref.Get()) total += shape->m_Level;
  return total;
}

void ShapeGrid::RestartEarningClock() { m_LastEarnCurrencyTime = GetWorld().GetTime().GameTime(); }

void ShapeGrid::CheckCurrency() {
  if (!TakeDuePayment(m_LastEarnCurrencyTime, GetWorld().GetTime().GameTime(), m_CurrencyTimePeriod)) return;
  // Payment goes through the slots, while GetTotalIncome sums the shapes. The board's feedback
  // then plays once per payment, not once per crossing.
  for (const auto& ref : m_InnerSlots)
    if (Slot_Inner* slot = ref.Get()) slot->EarnCurrency();
  Core::Play(m_IncomeFeedbacks);
}

// A null slot means any free one. A slot named by the caller is used as it is, with no other tried
// if it refuses the copy.
Shape_Main* ShapeGrid::CreateMainShape(const std::string& _shapeId, BaseSlot* _slot) {
  if (_slot == nullptr) _slot = GetRandomSlot();
  const ShapeTemplate* shapeTemplate = MainShapeTemplate(_shapeId);
  if (_slot == nullptr || shapeTemplate == nullptr) return nullptr;
  Shape_Main* shape = PlaceCopy<Shape_Main>(*shapeTemplate, *_slot);
  if (shape != nullptr) m_MainShapes.emplace_back(shape);
  return shape;
}

// A null slot creates nothing here, since a crossing's shape has no free slot to fall back on.
void ShapeGrid::CreateInnerShape(BaseSlot* _slot) {
  const Engine::Template* innerTemplate = InnerShapeTemplate();
  if (_slot == nullptr || innerTemplate == nullptr) return;
  if (Shape_Inner* shape = PlaceCopy<Shape_Inner>(*innerTemplate, *_slot)) m_InnerShapes.emplace_back(shape);
}

// The placement record is cleared only while the slot still holds this very shape; if another
// shape has taken the slot, that one's record must stay.
void ShapeGrid::RemoveShape(Shape_Main* _shape) {
  if (_shape == nullptr) return;
  // Leaving the list at once keeps the shape out of GetTotalLevel even while its object still
  // exists.
  std::erase_if(m_MainShapes, [&](const auto& _ref) { return _ref.Get() == _shape; });
  // The object goes at the end of the frame and its slot notices in the next one; a save written
  // in between must not bring the shape back.
  if (BaseSlot* slot = _shape->m_PlacedSlot.Get(); slot != nullptr && slot->m_PlacedShape.Get() == _shape)
    slot->ClearPlacementRecord();
  _shape->GetObject().Destroy();
}

}  // namespace Zarvo::Game
