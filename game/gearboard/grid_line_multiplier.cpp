/*
 * Moves a row through its states and switches its slots' boost on and off. Each update recounts
 * the full slots, puts a locked row on sale once it is full, and, for an unlocked row, starts or
 * ends the boost as the row fills or empties. State changes go through SetState, which also writes
 * the save record, so SetDatas can later restore the row from it.
 */
#include "game/gearboard/grid_line_multiplier.h"

#include <charconv>

#include "engine/core/scene_object.h"
#include "game/core/scene_refs.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/services/rewarded_ads.h"

namespace Zarvo::Game {

namespace {
// The shortest text that reads back as the same float: 1.1 is "1.1", 2 is "2".
std::string ShortestNumber(float _value) {
  // to_chars writes no terminating zero, so the string is built from the range up to result.ptr.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), _value);
  return std::string(buffer, result.ptr);
}
}  // namespace

// Null without a parent Map, a map record or a matching id. The pointer leads into a vector that
// Map::CheckNullDatas replaces, so look it up again instead of keeping it.
GridLineMultiplier::Record* GridLineMultiplier::GetLocalData() const {
  const Map* map = GetObject().GetComponentInParent<Map>();
  Map::MapRecord* record = map != nullptr ? map->GetLocalData() : nullptr;
  if (record == nullptr) return nullptr;
  for (Record& line : record->m_LineMultiplierData)
    if (line.m_Id == m_Id) return &line;
  return nullptr;
}

// An empty reference still counts towards the size but never as full, so one missing slot keeps
// the row from filling. A row with no slots at all counts as full.
bool GridLineMultiplier::IsFull() const {
  std::size_t full = 0;
  for (const auto& ref : m_ReleatedSlots)
    if (const GridSlot* slot = ref.Get(); slot && slot->m_SubState == BaseGridSlot::SubState::Full) ++full;
  return full == m_ReleatedSlots.size();
}

void GridLineMultiplier::SetDatas() {
  // Going through SetState writes the same value back and plays the feedbacks on a restore too.
  // Without a record the row keeps its current state.
  if (const Record* record = GetLocalData()) SetState(static_cast<State>(record->m_State));
}

void GridLineMultiplier::Setup() {
  const std::string label = m_Prefix + ShortestNumber(m_Multiplier);
  for (const auto& ref : m_MultiplyTexts)
    if (Engine::WorldText* text = ref.Get()) text->SetText(label);
}

void GridLineMultiplier::CheckForSale() {
  if (m_State == State::Lock && IsFull()) SetState(State::LockedAndForSale);
}

void GridLineMultiplier::CheckBooster() {
  if (m_State != State::Unlocked) return;
  // The displays are set on every call, outside the guards of the boost methods, because
  // m_SubState starts as Dective and the first BoostDeActive returns early.
  if (m_isFull) {
    BoostActive();
    ShowSubState(0);
  } else {
    BoostDeActive();
    ShowSubState(1);
  }
}

void GridLineMultiplier::ShowSubState(int _index) {
  for (std::size_t i = 0; i < m_SubStates.size() && i < 2; ++i)
    if (Engine::SceneObject* display = m_SubStates[i].Get()) display->SetActive(static_cast<int>(i) == _index);
}

void GridLineMultiplier::BoostActive() {
  // Slots are told only on a change of sub-state, so BoostStart is not repeated every frame. A new
  // m_Multiplier therefore reaches them at the next start.
  if (m_SubState == SubState::Active) return;
  m_SubState = SubState::Active;
  for (const auto& ref : m_ReleatedSlots)
    if (GridSlot* slot = ref.Get()) slot->BoostStart(m_Multiplier);
}

void GridLineMultiplier::BoostDeActive() {
  if (m_SubState == SubState::Dective) return;
  m_SubState = SubState::Dective;
  for (const auto& ref : m_ReleatedSlots)
    if (GridSlot* slot = ref.Get()) slot->BoostEnd();
}

void GridLineMultiplier::SetState(State _state) {
  m_State = _state;
  // The state's number is the index of its display: Lock (1) turns entry 1 on and the others off.
  for (std::size_t i = 0; i < m_States.size(); ++i)
    if (Engine::SceneObject* display = m_States[i].Get())
      display->SetActive(static_cast<std::int64_t>(i) == static_cast<std::int64_t>(_state));
  if (Record* record = GetLocalData()) record->m_State = static_cast<int>(_state);
  Core::Play(m_ChangeStateFeedbacks);
}

void GridLineMultiplier::OnClickUnlockBtn() {
  // The callback resolves the reference when it runs, and a row that is gone by then is left
  // alone.
  Engine::Ref<GridLineMultiplier> self(this);
  Managers::RewardedAds::Show(kPlacement, Managers::RewardedAds::Params::New().Set(kParameterId, m_Id),
                              [self] {
                                if (GridLineMultiplier* line = self.Get()) line->SetState(State::Unlocked);
                              },
                              {}, {});
}

void GridLineMultiplier::OnStart() { Setup(); }

void GridLineMultiplier::OnUpdate() {
  // Counted first, since both the sale check and CheckBooster use this frame's value.
  m_isFull = IsFull();
  if (m_State == State::Lock && m_isFull) SetState(State::LockedAndForSale);
  CheckBooster();
}

}  // namespace Zarvo::Game
