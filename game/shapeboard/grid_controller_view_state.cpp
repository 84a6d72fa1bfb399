/*
 * Fills a second set of slots with shapes worth a given income and pays from them while the view
 * is enabled. Enabling it unlocks the slots and, after a short delay, ties the main slots to the
 * crossings; Setup then switches the camera and replaces the main shapes. Main shapes can only
 * land on unlocked slots, so UnlockSlots has to come before Setup fills the board. The templates
 * are borrowed from the level's board through Templates, and without that board no shape is
 * created. Main shapes are renewed by each Setup, while inner shapes are made once and kept.
 */
#include "game/shapeboard/grid_controller_view_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "game/core/utilities.h"
#include "game/data/remote_parameters.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_context.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/shape_board_context.h"
#include "game/shapeboard/shape_inner.h"
#include "game/shapeboard/shape_main.h"
#include "game/shapeboard/shape_template.h"
#include "game/shapeboard/slot_inner.h"
#include "game/shapeboard/slot_main.h"
#include "game/ui/income_per_second.h"

namespace Zarvo::Game {

namespace {

constexpr float kFindRelatedDelay = 0.1F;

// Returns the first free slot in list order, by the same test that GetEmptySlotCount uses.
Slot_Main* FirstFree(const std::vector<Engine::Ref<Slot_Main>>& _slots) {
  for (const auto& ref : _slots)
    if (Slot_Main* slot = ref.Get(); slot != nullptr && slot->IsUnlockedAndEmpty()) return slot;
  return nullptr;
}

// A copy of _template placed on _slot, or null (and no copy left behind) when the slot refuses it.
template <class Shape>
Shape* PlaceCopy(const Engine::Template& _template, BaseSlot& _slot) {
  Engine::SceneObject& copy = _template.Instantiate(_slot.GetWorld(), &_slot.GetObject());
  Shape* shape = copy.GetComponent<Shape>();
  if (shape != nullptr) _slot.Place(*shape);
  // Whether the slot took the shape is read back from the slot itself: if it still holds another
  // shape, or none, the copy was refused and is destroyed below.
  if (shape != nullptr && _slot.m_PlacedShape.Get() == shape) return shape;
  copy.Destroy();
  return nullptr;
}

}  // namespace

// Null without a level or when the level has no board; the creating methods then do nothing.
GridController* GridController_ViewState::Templates() {
  const auto* level = Managers::LevelManager::Instance();
  return level != nullptr ? level->m_GridController.Get() : nullptr;
}

// The first payment is due a whole period after the view opens: opening and closing a rich
// rival's view again and again must not pay at every opening.
void GridController_ViewState::OnEnable() {
  m_LastEarnCurrencyTime = GetWorld().GetTime().GameTime();
  UnlockSlots();
  // The view may be gone when the delayed call runs, so it keeps a reference and looks the view up
  // again instead of holding a bare pointer.
  Core::Utilities::Utilities::DelayedCall(kFindRelatedDelay, [self = Engine::Ref<GridController_ViewState>(this)] {
    if (GridController_ViewState* view = self.Get()) view->FindReleateds();
  });
  const Engine::Ref<GridController_ViewState> self(this);
  // The income source is static and can outlive this view, so it too goes through a reference and
  // reports 0 once the view is gone.
  UI::IncomePerSecond::s_ViewIncome = [self] {
    const GridController_ViewState* view = self.Get();
    return view != nullptr ? view->GetTotalIncome() : 0.0F;
  };
}

// Back to the player's board: its camera again.
void GridController_ViewState::OnDisable() {
  UI::IncomePerSecond::s_ViewIncome = nullptr;
  // Picks the camera by the same flag as the player's board does when it is enabled, so closing
  // the view restores the same picture.
  if (const GridController* board = Templates())
    Managers::LevelManager::SelectCamera(
        BoardContext::Parameters().m_isCameraZoomOut ? board->m_VCamZoomOut.Get() : board->m_VCamStatic.Get(), 0.0F);
}

void GridController_ViewState::UnlockSlots() {
  // A filled m_InnerShapes marks the work as done, so opening the view again does not put second
  // shapes on the crossings. Outside the view state nothing is made, and a later opening can still
  // do it.
  if (!ShapeBoardContext::InView() || !m_InnerShapes.empty()) return;
  for (const auto& ref : m_InnerSlots) CreateInnerShape(ref.Get());
  for (const auto* list : {&m_MainHorizontalSlots, &m_MainVerticalSlots})
    for (const auto& ref : *list)
      if (Slot_Main* slot = ref.Get()) slot->SetState(BaseSlot::kUnlockedIndex, false);
  for (const auto& ref : m_InnerSlots)
    if (Slot_Inner* slot = ref.Get()) slot->SetState(BaseSlot::kUnlockedIndex, false);
}

void GridController_ViewState::FindReleateds() {
  for (const auto* list : {&m_MainHorizontalSlots, &m_MainVerticalSlots})
    for (const auto& ref : *list)
      if (Slot_Main* slot = ref.Get()) slot->FindRelatedSlots(m_InnerSlots);
}

void GridController_ViewState::Setup(int _value) {
  Managers::LevelManager::SelectCamera(m_VCam.Get(), 0.0F);
  CreateShapes(_value);
}

void GridController_ViewState::CreateShapes(int _value) {
  // Old shapes go first, even when no board is found below, so a new rival never shows the shapes
  // of the last one and the slots are free for the new picks.
  ClearShapes();
  const GridController* board = Templates();
  if (board == nullptr) return;
  const std::vector<ShapeTemplate*> picked = board->GetShapesForRevenue(static_cast<float>(_value));
  // Picks beyond the number of main slots are dropped: with 5 horizontal and 5 vertical slots, 14
  // picks give at most 10 shapes, and the board then earns less than was asked for.
  const std::size_t room = m_MainHorizontalSlots.size() + m_MainVerticalSlots.size();
  for (std::size_t i = 0; i < std::min(picked.size(), room); ++i)
    if (picked[i] != nullptr) CreateMainShape(picked[i]->GetId(), nullptr);
}

void GridController_ViewState::ClearShapes() {
  m_MainShapes.clear();
  for (const auto* list : {&m_MainHorizontalSlots, &m_MainVerticalSlots})
    for (const auto& ref : *list) {
      Slot_Main* slot = ref.Get();
      if (slot == nullptr) continue;
      // The shape is taken from its slot before the slot is emptied. Going by the slots instead of
      // m_MainShapes also covers a placed shape that the list does not hold.
      if (BaseShape* shape = slot->m_PlacedShape.Get()) shape->GetObject().Destroy();
      slot->EmptyIt();
    }
}

Shape_Main* GridController_ViewState::CreateMainShape(const std::string& _shapeId, BaseSlot* _slot) {
  // A null slot means any free main slot; on a full board it stays null and no copy is made.
  if (_slot == nullptr) _slot = GetRandomSlot();
  const GridController* board = Templates();
  const ShapeTemplate* shapeTemplate = board != nullptr ? board->GetMainShape(_shapeId) : nullptr;
  if (_slot == nullptr || shapeTemplate == nullptr) return nullptr;
  Shape_Main* shape = PlaceCopy<Shape_Main>(*shapeTemplate, *_slot);
  // Only a shape its slot accepted is listed, so GetTotalLevel does not count refused copies.
  if (shape != nullptr) m_MainShapes.emplace_back(shape);
  return shape;
}

void GridController_ViewState::CreateInnerShape(BaseSlot* _slot) {
  const GridController* board = Templates();
  if (_slot == nullptr || board == nullptr || !board->m_RefInnerShape) return;
  // The list entry does two jobs: it feeds GetTotalIncome and tells UnlockSlots that the crossings
  // are already filled.
  if (Shape_Inner* shape = PlaceCopy<Shape_Inner>(*board->m_RefInnerShape, *_slot)) m_InnerShapes.emplace_back(shape);
}

void GridController_ViewState::RemoveShape(Shape_Main* _shape) {
  if (_shape == nullptr) return;
  // Matched by pointer while the shape still exists, and only then destroyed.
  std::erase_if(m_MainShapes, [&](const auto& _ref) { return _ref.Get() == _shape; });
  _shape->GetObject().Destroy();
}

int GridController_ViewState::GetEmptySlotCount() const {
  int count = 0;
  for (const auto* list : {&m_MainHorizontalSlots, &m_MainVerticalSlots})
    count += static_cast<int>(std::count_if(list->begin(), list->end(), [](const auto& _ref) {
      return _ref.Get() != nullptr && _ref.Get()->IsUnlockedAndEmpty();
    }));
  return count;
}

BaseSlot* GridController_ViewState::GetRandomSlot() const {
  // Needed for the loop to end, as it has no other way out than finding a free slot.
  if (GetEmptySlotCount() <= 0) return nullptr;
  // The count guarantees a family with a free slot; chance only picks the family.
  for (;;) {
    const bool vertical = Engine::Random::Range(0, 2) == 1;
    Engine::Log::Info(vertical ? "Rnd Vertical Slot" : "Rnd Horizontal Slot");
    if (Slot_Main* slot = FirstFree(vertical ? m_MainVerticalSlots : m_MainHorizontalSlots)) return slot;
  }
}

// The sum of one payment over all crossings, which is also what the static view income source
// reports.
float GridController_ViewState::GetTotalIncome() const {
  float total = 0.0F;
  for (const auto& ref : m_InnerShapes)
    if (const Shape_Inner* shape = ref.Get()) total += shape->m_CurrentIncome;
  return total;
}

int GridController_ViewState::GetTotalLevel() const {
  int total = 0;
  for (const auto& ref : m_MainShapes)
    if (const Shape_Main* shape = ref.Get()) total += shape->m_Level;
  return total;
}

void GridController_ViewState::CheckCurrency() {
  const double now = GetWorld().GetTime().GameTime();
  // Pays only after more than a whole period. With a period of 10 and the clock at 12, nothing
  // happens at 22.0; an update at 22.3 pays once and sets the clock to 22.3, so time beyond the
  // period is not carried over.
  if (!(now - m_LastEarnCurrencyTime > static_cast<double>(m_CurrencyTimePeriod))) return;
  m_LastEarnCurrencyTime = now;
  for (const auto& ref : m_InnerSlots)
    if (Slot_Inner* slot = ref.Get()) slot->EarnCurrency();
  BoardContext::Play(m_IncomeFeedbacks);
}

}  // namespace Zarvo::Game
