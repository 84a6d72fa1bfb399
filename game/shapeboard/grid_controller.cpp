/*
 * Builds the shape board from the save and changes it afterwards as shapes are bought, merged and
 * swapped. At start, missing slot records are written first, then slots and shapes are restored
 * from those records, and then a player who could not go on gets a free shape. Purchases arrive
 * through the upgrade subscription taken in OnEnable, and their shapes are offered a merge slot
 * first. While enabled, the board also supplies its income through a shared hook and asks on every
 * update whether a payment is due.
 */
#include "game/shapeboard/grid_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/greedy_pick.h"
#include "game/core/logger.h"
#include "game/core/scene_refs.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/data/remote_parameters.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_context.h"
#include "game/shapeboard/shape_board_context.h"
#include "game/shapeboard/shape_inner.h"
#include "game/shapeboard/shape_main.h"
#include "game/shapeboard/shape_template.h"
#include "game/shapeboard/slot_inner.h"
#include "game/shapeboard/slot_main.h"
#include "game/shapeboard/slot_merge.h"

namespace Zarvo::Game {

namespace {

constexpr const char* kTag = "GridController";
constexpr int kUnlocked = BaseSlot::kUnlockedIndex;

// The remote start state of a slot; a slot the remote list lacks starts locked, with a warning.
int StartState(const BaseSlot& _slot) {
  if (const BaseSlot::RemoteRecord* remote = _slot.GetSlotPropertyRemoteData()) return remote->m_StartState;
  Core::Logger::LogWarning(kTag, "No remote \"Slot\" entry for " + _slot.m_Id + "; it starts locked");
  return static_cast<int>(BaseSlot::State::Locked);
}

}  // namespace

// A board found among the piece's own ancestors wins over the level's, so a piece resolves to the
// board it hangs under even when the level refers to another. The result is null when there is
// neither such an ancestor nor a loaded level with a board, so callers must check it.
GridController* GridController::Of(const Engine::Component& _piece) {
  if (GridController* own = _piece.GetObject().GetComponentInParent<GridController>()) return own;
  const auto* level = Managers::LevelManager::Instance();
  return level != nullptr ? level->m_GridController.Get() : nullptr;
}

float GridController::GetIncomePerSecond() const {
  const float scale = GetWorld().GetTime().TimeScale();
  // An income of 50 with a period of 10 and a time scale of 2 reads as 10 per second; at time
  // scale 0 the rate is 0.
  return GetTotalIncome() / m_CurrencyTimePeriod * scale;
}

void GridController::OnEnable() {
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
    m_UpgradeSubscription = upgrades->onPropertyUpgraded.Add(
        [this](const std::string& _id, IncrementalIdle::IncrementalValue _value) { OnPropertyUpgraded(_id, _value); },
        this);
  // Looked up at each read: a level scene loaded again brings a new board while the old one goes.
  Managers::BoardIncome::s_SelfIncome = [] {
    // Level and board are both checked on each call, and a missing one reads as an income of 0.
    const auto* level = Managers::LevelManager::Instance();
    const GridController* controller = level != nullptr ? level->m_GridController.Get() : nullptr;
    return controller != nullptr ? controller->GetTotalIncome() : 0.0F;
  };
  // One remote flag decides both the camera and the panel, so the panel shows only together with
  // the zoomed-out camera.
  const bool zoomOut = BoardContext::Parameters().m_isCameraZoomOut;
  Managers::LevelManager::SelectCamera(zoomOut ? m_VCamZoomOut.Get() : m_VCamStatic.Get(), 0.0F);
  if (Engine::SceneObject* panel = m_FakePanel.Get()) panel->SetActive(zoomOut);
}

void GridController::OnDisable() {
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
    upgrades->onPropertyUpgraded.Remove(m_UpgradeSubscription);
  // Zeroed so that a later disable cannot hand an old subscription number to Remove.
  m_UpgradeSubscription = 0;
  const auto* level = Managers::LevelManager::Instance();
  const GridController* current = level != nullptr ? level->m_GridController.Get() : nullptr;
  // The hook is cleared only when no board is current or this one is. If a new board has already
  // taken over as the level's, its hook has to survive the old board's going.
  if (current == nullptr || current == this) Managers::BoardIncome::s_SelfIncome = nullptr;
}

void GridController::OnStart() {
  Setup();
  // The first payment is due a whole period after the board appears, not at once.
  RestartEarningClock();
}

void GridController::OnUpdate() { CheckCurrency(); }

// The order matters. SetDatas skips a slot without a record, so the records must exist first, and
// CheckOneShape counts the main shapes, so they must be restored before it; run earlier, it would
// see an empty board and could hand out a free shape at every load.
void GridController::Setup() {
  CheckNullDatas();
  SetDatas();
  // A new board holds one shape, and one shape pays nothing: without coins for the next one the
  // player would be stuck from the start.
  CheckOneShape();
}

// Lists the slots in the order inner, horizontal, vertical, merge, which is also the order in
// which new records are appended to the save.
std::vector<BaseSlot*> GridController::AllSlots() const {
  std::vector<BaseSlot*> slots;
  for (const auto& ref : m_InnerSlots) slots.push_back(ref.Get());
  for (const auto& ref : m_MainHorizontalSlots) slots.push_back(ref.Get());
  for (const auto& ref : m_MainVerticalSlots) slots.push_back(ref.Get());
  for (const auto& ref : m_MergeSlots) slots.push_back(ref.Get());
  // Unset references are dropped here, so callers may dereference every pointer they get.
  std::erase(slots, nullptr);
  return slots;
}

void GridController::CheckNullDatas() {
  Data::Local::SlotData* data = ShapeBoardContext::SlotData();
  if (data == nullptr) return;
  // Read once before the loop, because the first record added makes the list non-empty and the
  // remaining slots would no longer count as part of a new save.
  const bool newSave = data->m_Data.empty();
  // Stays null when there is no vertical slot. AllSlots returns no nulls, so the comparison below
  // then never matches and no first shape is recorded.
  const BaseSlot* firstVertical = m_MainVerticalSlots.empty() ? nullptr : m_MainVerticalSlots.front().Get();
  const std::string firstShape = m_RefMainShapes.empty() ? std::string() : m_RefMainShapes.front()->GetId();
  // A save that lacks some slot's record (a board that grew since) gets one for that slot alone.
  for (BaseSlot* slot : AllSlots()) {
    if (!newSave && slot->GetSlotPropertyLocalData() != nullptr) continue;
    Data::Local::SlotData::SlotProperty record;
    record.m_Id = slot->m_Id;
    // Merge slots start unlocked without asking the remote list, so they cause no warning about a
    // missing entry.
    record.m_State = slot->m_Type == BaseSlot::Type::Merge ? kUnlocked : StartState(*slot);
    // The opening shape goes only into a new save. A record added to an existing save starts
    // without a shape, even for the first vertical slot, so an old player gets no extra one.
    if (newSave && slot == firstVertical) record.m_PlacementItemId = firstShape;
    data->m_Data.push_back(std::move(record));
  }
}

// Brings each slot to its recorded state and then puts its shape on it. A slot without a record is
// left as it is.
void GridController::SetDatas() {
  const auto restore = [this](BaseSlot& _slot, bool _inner) {
    const BaseSlot::SlotRecord* record = _slot.GetSlotPropertyLocalData();
    if (record == nullptr) return;
    // A copy: placing writes the record's shape id.
    const std::string shapeId = record->m_PlacementItemId;
    _slot.SetState(record->m_State, true);
    // An inner slot gets its shape whatever the record's shape id says; other slots get one only
    // when the record names it.
    if (_inner)
      CreateInnerShape(&_slot);
    else if (!shapeId.empty())
      CreateMainShape(shapeId, &_slot);
  };
  for (const auto& ref : m_InnerSlots)
    if (Slot_Inner* slot = ref.Get()) restore(*slot, true);
  for (const auto& ref : m_MainHorizontalSlots)
    if (Slot_Main* slot = ref.Get()) restore(*slot, false);
  for (std::size_t i = 0; i < m_MainVerticalSlots.size(); ++i) {
    Slot_Main* slot = m_MainVerticalSlots[i].Get();
    if (slot == nullptr) continue;
    restore(*slot, false);
    // Read after the restore, since it is the placement that fills the slot. An empty first slot
    // leaves m_FirstShape untouched.
    if (i == 0 && slot->m_SubState == BaseSlot::SubState::Full)
      m_FirstShape = dynamic_cast<Shape_Main*>(slot->m_PlacedShape.Get());
  }
  for (const auto& ref : m_MergeSlots)
    if (Slot_Merge* slot = ref.Get()) restore(*slot, false);
}

// Uses the number of unlocked inner slots as the index of the next one, which holds as long as
// they unlock in list order: with slots 0 to 2 unlocked the count is 3, and slot 3 gets state 1.
// Once all are unlocked there is no next slot and nothing happens.
void GridController::CheckNextForSaleSlot() {
  const auto unlocked = static_cast<std::size_t>(std::count_if(m_InnerSlots.begin(), m_InnerSlots.end(), [](const auto& _ref) {
    return _ref && _ref->m_State == BaseSlot::State::Unlocked;
  }));
  if (unlocked >= m_InnerSlots.size()) return;
  if (Slot_Inner* next = m_InnerSlots[unlocked].Get()) next->SetState(1, false);
}

// The first empty slot in list order, or null when all are taken. CheckOneShape and
// OnPropertyUpgraded pass that null straight on to CreateMainShape.
Slot_Merge* GridController::GetEmptyMergeSlot() const {
  for (const auto& ref : m_MergeSlots)
    if (Slot_Merge* slot = ref.Get(); slot != nullptr && slot->m_SubState == BaseSlot::SubState::Empty) return slot;
  return nullptr;
}

ShapeTemplate* GridController::GetMainShape(const std::string& _id) const {
  for (const auto& shape : m_RefMainShapes)
    if (shape && shape->GetId() == _id) return shape.get();
  return nullptr;
}

ShapeTemplate* GridController::GetMainShape(int _index) const {
  if (m_RefMainShapes.empty()) return nullptr;
  const int last = static_cast<int>(m_RefMainShapes.size()) - 1;
  return m_RefMainShapes[static_cast<std::size_t>(std::clamp(_index, 0, last))].get();
}

// Returns -1 for an unknown id, which must not be used as an index; GetMainShape(int) would clamp
// it to the first template.
int GridController::GetMainShapeIndex(const std::string& _id) const {
  for (std::size_t i = 0; i < m_RefMainShapes.size(); ++i)
    if (m_RefMainShapes[i] && m_RefMainShapes[i]->GetId() == _id) return static_cast<int>(i);
  return -1;
}

// The incomes are collected in template order with none left out, because GreedyPick answers with
// positions in that list, and these are used directly as positions in m_RefMainShapes.
std::vector<ShapeTemplate*> GridController::GetShapesForRevenue(float _revenue) const {
  std::vector<float> incomes;
  for (const auto& shape : m_RefMainShapes) incomes.push_back(shape->GetBaseIncome());
  std::vector<ShapeTemplate*> result;
  for (const int index : Core::Utilities::GreedyPick(incomes, _revenue))
    result.push_back(m_RefMainShapes[static_cast<std::size_t>(index)].get());
  return result;
}

// Works as GetShapesForRevenue does, with levels in place of incomes.
std::vector<ShapeTemplate*> GridController::GetShapesForTotalLevel(int _level) const {
  std::vector<int> levels;
  for (const auto& shape : m_RefMainShapes) levels.push_back(shape->GetLevel());
  std::vector<ShapeTemplate*> result;
  for (const int index : Core::Utilities::GreedyPick(levels, _level))
    result.push_back(m_RefMainShapes[static_cast<std::size_t>(index)].get());
  return result;
}

bool GridController::CanDeliverShape(float _value) const {
  // Value 1 means template 0. With 8 templates, value 8 gives index 7 and passes, while 0 gives -1
  // and 9 gives 8, and both are refused.
  const int index = static_cast<int>(_value) - 1;
  return index >= 0 && index < static_cast<int>(m_RefMainShapes.size()) && GetEmptySlotCount() > 0;
}

// The two shapes are not compared here. The result comes from _shapeFrom's next shape alone, so
// the caller has to pass a matching pair. A shape with no next one is at the end of its chain, and
// the call then leaves the board unchanged.
void GridController::MergeShapes(Shape_Main* _shapeFrom, Shape_Main* _shapeTo, BaseSlot* _slot) {
  if (_shapeFrom == nullptr || _shapeTo == nullptr || _slot == nullptr) return;
  const ShapeTemplate* next = _shapeFrom->m_RefNextShape.Get();
  if (next == nullptr) return;
  const std::string nextId = next->GetId();
  // The slot still holds one of the merging shapes, so it is emptied before the new shape is put
  // there.
  _slot->EmptyIt();
  CreateMainShape(nextId, _slot);
  RemoveShape(_shapeFrom);
  RemoveShape(_shapeTo);
  // Merging the last two shapes leaves a single one, which could strand a player without coins, so
  // the check is repeated after each merge.
  CheckOneShape();
  Core::Play(_slot->m_MergedFeedbacks);
  // Sent last, so that listeners find the merged shape in place and the old pair already removed.
  Managers::EventManager::TriggerEvent(
      Events::MergeShapes, Managers::MakePayload({{std::string(Events::Keys::MergedShapeId), nextId}}));
}

void GridController::ChangeSlots(Shape_Main* _shapeFrom, Shape_Main* _shapeTo) {
  if (_shapeFrom == nullptr || _shapeTo == nullptr) return;
  BaseSlot* slotFrom = _shapeFrom->m_PlacedSlot.Get();
  BaseSlot* slotTo = _shapeTo->m_PlacedSlot.Get();
  if (slotFrom == nullptr || slotTo == nullptr) return;
  // Both slots are looked up and marked empty before either placement. Otherwise the first Place
  // would meet a slot still marked full, and the shapes' own slot references could have changed by
  // the time the second one is needed.
  slotFrom->m_SubState = BaseSlot::SubState::Empty;
  slotTo->m_SubState = BaseSlot::SubState::Empty;
  slotFrom->Place(*_shapeTo);
  slotTo->Place(*_shapeFrom);
}

// Gives a free shape when at most one is on the board and the next "Add" step is out of reach.
// With a next cost of 100, 99 coins bring a shape and 100 coins bring none. When no step is left
// to buy, the coins don't matter and the shape is given.
void GridController::CheckOneShape() {
  if (m_MainShapes.size() > 1) return;
  auto* upgrades = IncrementalIdle::IncrementalManager::Instance();
  const IncrementalIdle::IncrementalProperty* add = upgrades != nullptr ? upgrades->GetProperty("Add") : nullptr;
  if (add == nullptr) return;
  const IncrementalIdle::IncrementalValue* next = add->GetNextValue();
  const Data::PlayerData* save = BoardContext::Save();
  if (next != nullptr && save != nullptr && save->m_Data.m_Currencies.m_Coin.m_Value >= next->m_Cost) return;
  const IncrementalIdle::IncrementalValue* current = add->GetCurrentValue();
  // The free shape is the one the current "Add" step sells, or the first template when there is no
  // current step.
  const int index = current != nullptr ? current->PackIndex() : 0;
  if (index < 0 || index >= static_cast<int>(m_RefMainShapes.size())) return;
  CreateMainShape(m_RefMainShapes[static_cast<std::size_t>(index)]->GetId(), GetEmptyMergeSlot());
}

// Turns a bought "Add" step into a shape; other upgrades are ignored. The index is checked because
// the ladder's values come from outside the template list and may reach past its end.
void GridController::OnPropertyUpgraded(const std::string& _id, IncrementalIdle::IncrementalValue _value) {
  if (_id != "Add") return;
  const int index = _value.PackIndex();
  if (index < 0 || index >= static_cast<int>(m_RefMainShapes.size())) {
    Core::Logger::LogError(kTag, "Add value " + std::to_string(_value.m_Value) + " has no shape template; skipped");
    return;
  }
  Shape_Main* shape = CreateMainShape(m_RefMainShapes[static_cast<std::size_t>(index)]->GetId(), GetEmptyMergeSlot());
  // No shape was made, so no event is sent: listeners to AddShape can count on a shape in the
  // payload.
  if (shape == nullptr) return;
  Managers::EventManager::TriggerEvent(
      Events::AddShape, Managers::MakePayload({{std::string(Events::Keys::Shape), Managers::BoxObject(shape)}}));
}

}  // namespace Zarvo::Game
