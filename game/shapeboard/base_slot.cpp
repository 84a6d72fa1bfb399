/*
 * Moves a slot through its states and keeps its look, its shape, its save record and the event
 * listeners in step. SetState picks the look and, on an unlock that is not a restore, opens the
 * slots that follow. Place takes a shape in, and EmptyIt lets it go, called by OnUpdate when the
 * container has no children. Record writes and events are skipped in the rival view, so looking at
 * another board does not alter the player's save.
 */
#include "game/shapeboard/base_slot.h"

#include "engine/core/scene_object.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/scene_refs.h"
#include "game/gearboard/board_context.h"
#include "game/shapeboard/base_shape.h"
#include "game/shapeboard/shape_board_context.h"

namespace Zarvo::Game {

BaseSlot::SlotRecord* BaseSlot::GetSlotPropertyLocalData() const {
  Data::Local::SlotData* data = ShapeBoardContext::SlotData();
  if (data == nullptr) return nullptr;
  for (SlotRecord& record : data->m_Data)
    if (record.m_Id == m_Id) return &record;
  return nullptr;
}

const BaseSlot::RemoteRecord* BaseSlot::GetSlotPropertyRemoteData() const {
  const Data::Remote::SlotRemoteData* remote = ShapeBoardContext::RemoteSlots();
  if (remote == nullptr) return nullptr;
  for (const RemoteRecord& entry : remote->m_List)
    if (entry.m_Id == m_Id) return &entry;
  return nullptr;
}

void BaseSlot::ShowLook(const StateProperty& _property) {
  for (const auto& item : _property.m_ActiveItems)
    if (Engine::SceneObject* object = item.Get()) object->SetActive(true);
  // Hiding comes second, so an object named in both lists ends up hidden.
  for (const auto& item : _property.m_DeactiveItems)
    if (Engine::SceneObject* object = item.Get()) object->SetActive(false);
}

void BaseSlot::SetState(int _index, bool _isStartCall) {
  // With four entries, indices 0 to 3 are accepted; -1 or 4 leaves state, look and record as they
  // were.
  if (_index < 0 || _index >= static_cast<int>(m_StateProperties.size())) return;
  const StateProperty& property = m_StateProperties[static_cast<std::size_t>(_index)];
  if (_index == m_StateIndex) {
    // A restore into the index the slot was built with still shows that index's look.
    if (_isStartCall) ShowLook(property);
    return;
  }
  // Stored before the feedbacks and the event below, so listeners already find the new state.
  m_StateIndex = _index;
  m_State = property.m_State;
  ShowLook(property);
  const bool inView = ShapeBoardContext::InView();
  if (!inView)
    if (SlotRecord* record = GetSlotPropertyLocalData()) record->m_State = _index;
  if (_index == kUnlockedIndex) {
    if (!_isStartCall) {
      // Locked first, then for sale: a slot in both lists ends at index 2. Neither index reveals
      // further slots, so the chain stops after one step.
      SetNextLockSlots();
      SetNextLockAndForSaleSlots();
    }
    // A restore (the level loading) unlocks many slots at once: no fanfare for what was already open.
    if (BoardContext::IsPlaying()) Core::Play(m_UnlockFeedbacks);
    if (!inView)
      Managers::EventManager::TriggerEvent(
          Events::SlotStateUnlock,
          Managers::MakePayload({{std::string(Events::Keys::Slot), Managers::BoxObject(this)}}));
  }
  Core::Play(m_ChangeStateFeedbacks);
}

void BaseSlot::SetNextLockSlots() {
  for (const auto& ref : m_NextLockSlots)
    if (BaseSlot* slot = ref.Get(); slot != nullptr && slot->m_State != State::Unlocked) slot->SetState(1, false);
}

void BaseSlot::SetNextLockAndForSaleSlots() {
  for (const auto& ref : m_NextLockAndForSaleSlots)
    if (BaseSlot* slot = ref.Get(); slot != nullptr && slot->m_State != State::Unlocked) slot->SetState(2, false);
}

void BaseSlot::Place(BaseShape& _shape) {
  // Only fullness is checked here; whether the slot is unlocked is up to the caller, which the
  // draggers settle with IsUnlockedAndEmpty.
  if (m_SubState == SubState::Full) return;
  Engine::SceneObject& object = _shape.GetObject();
  // Reparenting also takes the shape out of its former slot's container; that slot stays full
  // until its own OnUpdate finds no child left and empties it.
  if (Engine::SceneObject* container = m_PlacementContainer.Get()) object.SetParent(container, false);
  object.GetTransform().SetLocalPosition(glm::vec3(0.0F));
  object.GetTransform().SetLocalScale(glm::vec3(1.0F));
  _shape.m_Coordinate = m_Coordinate;
  m_PlacedShape = &_shape;
  m_SubState = SubState::Full;
  HideHighlight();
  _shape.m_PlacedSlot = this;
  const bool inView = ShapeBoardContext::InView();
  if (!inView)
    if (SlotRecord* record = GetSlotPropertyLocalData()) record->m_PlacementItemId = _shape.m_Id;
  if (!BoardContext::IsPlaying()) return;
  Core::Play(m_PlaceFeedbacks);
  if (!inView)
    Managers::EventManager::TriggerEvent(
        Events::PlacedSlot, Managers::MakePayload({{std::string(Events::Keys::Slot), Managers::BoxObject(this)},
                                                   {std::string(Events::Keys::Shape), Managers::BoxObject(&_shape)}}));
}

void BaseSlot::EmptyIt() {
  // OnUpdate calls this every frame while the container has no children; without this return the
  // feedback and the event would repeat each time.
  if (m_SubState == SubState::Empty) return;
  m_PlacedShape.Reset();
  m_SubState = SubState::Empty;
  ClearPlacementRecord();
  if (BoardContext::IsPlaying()) Core::Play(m_EmptyItFeedbacks);
  if (!ShapeBoardContext::InView())
    Managers::EventManager::TriggerEvent(
        Events::EmptyItSlot, Managers::MakePayload({{std::string(Events::Keys::Slot), Managers::BoxObject(this)}}));
}

void BaseSlot::ClearPlacementRecord() {
  if (ShapeBoardContext::InView()) return;
  if (SlotRecord* record = GetSlotPropertyLocalData()) record->m_PlacementItemId.clear();
}

void BaseSlot::ShowHighlight() {
  if (Engine::SceneObject* highlight = m_HighlightObject.Get()) highlight->SetActive(true);
}

void BaseSlot::HideHighlight() {
  if (Engine::SceneObject* highlight = m_HighlightObject.Get()) highlight->SetActive(false);
}

void BaseSlot::OnUpdate() {
  // A slot without a container is never emptied from here.
  const Engine::SceneObject* container = m_PlacementContainer.Get();
  if (container != nullptr && container->GetChildCount() == 0) EmptyIt();
}

}  // namespace Zarvo::Game
