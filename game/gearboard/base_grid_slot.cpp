/*
 * Keeps a board slot, the gear in it and the slot's save record in step. SetDatas restores the
 * slot from its record, CreateAndPlace spawns a gear and hands it to Place, and EmptyIt undoes a
 * placement; the last two also write the record and raise an event. OnEnable finds the parent map,
 * without which there is neither a record nor a gear template.
 */
#include "game/gearboard/base_grid_slot.h"

#include "engine/core/scene_object.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/scene_refs.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_builder.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot_modifier.h"
#include "game/gearboard/map.h"

namespace Zarvo::Game {

// The result points into the map's own slot list, so writes through it reach the save record. Use
// it at once, since a change to the list may invalidate it. If two records share an id, the first
// one wins.
BaseGridSlot::SlotRecord* BaseGridSlot::GetLocalData() const {
  const Map* map = m_ParentMap.Get();
  Map::MapRecord* record = map != nullptr ? map->GetLocalData() : nullptr;
  if (record == nullptr) return nullptr;
  for (SlotRecord& slot : record->m_SlotData)
    if (slot.m_Id == m_Id) return &slot;
  return nullptr;
}

void BaseGridSlot::SetDatas() {
  const SlotRecord* record = GetLocalData();
  if (record == nullptr) return;
  const auto state = static_cast<State>(record->m_State);
  // A copy: placing writes the record's gear id.
  const std::string gearId = record->m_PlacementItemId;
  // Restoring uses the normal setter, so it also writes the same state back and plays the change
  // feedbacks.
  SetState(state);
  CreateAndPlace(gearId);
}

void BaseGridSlot::SetState(State _state) {
  m_State = _state;
  // Hides every display except the one at the state's index; a state without an entry hides them
  // all.
  for (std::size_t i = 0; i < m_States.size(); ++i)
    if (Engine::SceneObject* display = m_States[i].Get())
      display->SetActive(static_cast<std::int64_t>(i) == static_cast<std::int64_t>(_state));
  if (SlotRecord* record = GetLocalData()) record->m_State = static_cast<int>(_state);
  Core::Play(m_ChangeStateFeedbacks);
}

void BaseGridSlot::CreateAndPlace(const std::string& _gearId) {
  Map* map = m_ParentMap.Get();
  const GearTemplate* gearTemplate = map != nullptr ? map->GetGear(_gearId) : nullptr;
  if (gearTemplate == nullptr) return;
  Gear* gear = GearBuilder::Spawn(*gearTemplate, *this);
  if (gear == nullptr) return;
  Place(*gear);
  if (Grid* grid = map->m_Grid.Get()) grid->AddGear(*gear);
}

void BaseGridSlot::Place(Gear& _gear) {
  // A full slot refuses without a record write or an event, so it has to be emptied before it can
  // take another gear.
  if (m_SubState == SubState::Full) return;
  _gear.m_PlacedSlot = this;
  _gear.ResetPlacement();
  m_SubState = SubState::Full;
  m_PlacedGear = &_gear;
  if (SlotRecord* record = GetLocalData()) record->m_PlacementItemId = _gear.m_Id;
  // Only the feedback depends on play; the record write and the event happen either way.
  if (BoardContext::IsPlaying()) Core::Play(m_PlaceFeedbacks);
  Managers::EventManager::TriggerEvent(
      Events::PlacedSlot, Managers::MakePayload({{std::string(Events::Keys::Slot), Managers::BoxObject(this)},
                                                 {std::string(Events::Keys::Gear), Managers::BoxObject(&_gear)}}));
}

void BaseGridSlot::EmptyIt() {
  // OnUpdate calls this on every frame in which the container has no child, so this return keeps
  // it to one event and one feedback per removal.
  if (m_SubState == SubState::Empty) return;
  m_SubState = SubState::Empty;
  m_PlacedGear.Reset();
  if (SlotRecord* record = GetLocalData()) record->m_PlacementItemId.clear();
  if (BoardContext::IsPlaying()) Core::Play(m_EmptyItFeedbacks);
  Managers::EventManager::TriggerEvent(
      Events::EmptyItSlot, Managers::MakePayload({{std::string(Events::Keys::Slot), Managers::BoxObject(this)}}));
}

void BaseGridSlot::BoostStart(float _incomeMultiplier) {
  // The factor is set, not multiplied, so boosts do not stack: 2 after 3 gives 2, and BoostEnd
  // goes back to 1 whatever came before.
  if (GridSlotModifier* modifier = m_Modifier.Get()) modifier->m_IncomeMultiplier = _incomeMultiplier;
  Core::Play(m_BoostStartFeedbacks);
}

void BaseGridSlot::BoostEnd() {
  if (GridSlotModifier* modifier = m_Modifier.Get()) modifier->m_IncomeMultiplier = 1.0F;
  Core::Play(m_BoostEndFeedbacks);
}

void BaseGridSlot::ShowHighlight() {
  if (m_State != State::Unlocked) return;
  if (Engine::SceneObject* highlight = m_HighlightObject.Get()) highlight->SetActive(true);
}

// Unlike the two Show methods this does not ask for the state, so a highlight can still be cleared
// once the slot is no longer Unlocked.
void BaseGridSlot::HideHighlight() {
  if (Engine::SceneObject* highlight = m_HighlightObject.Get()) highlight->SetActive(false);
  if (Engine::SceneObject* highlight = m_MergeHighlightObject.Get()) highlight->SetActive(false);
}

void BaseGridSlot::ShowMergeHighlight() {
  if (m_State != State::Unlocked) return;
  if (Engine::SceneObject* highlight = m_MergeHighlightObject.Get()) highlight->SetActive(true);
}

void BaseGridSlot::OnEnable() { m_ParentMap = GetObject().GetComponentInParent<Map>(); }

void BaseGridSlot::OnUpdate() {
  const Engine::SceneObject* container = m_PlacementContainer.Get();
  // A placed gear must hang below the container by the next update, or the slot is emptied again.
  // Without a container the check is skipped.
  if (container != nullptr && container->GetChildCount() == 0) EmptyIt();
}

}  // namespace Zarvo::Game
