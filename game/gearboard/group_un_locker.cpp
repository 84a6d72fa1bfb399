/*
 * Keeps a group's slots hidden while its offer stands and opens them once it is taken. Both the
 * coin and the video path end in SetState(Hide) followed by UnlockAll. SetState records the state
 * and refreshes the displays, while OnUpdate keeps the price button and the video offer in step
 * with the player's coins and the availability of a video.
 */
#include "game/gearboard/group_un_locker.h"

#include "engine/core/scene_object.h"
#include "game/core/scene_refs.h"
#include "game/core/utilities.h"
#include "game/data/player_data.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/services/rewarded_ads.h"

namespace Zarvo::Game {

// Null when the map, its record or the group's id is not found; the pointer is good only until the
// record's vector is rebuilt.
GroupUnLocker::Record* GroupUnLocker::GetLocalData() const {
  const Map* map = GetObject().GetComponentInParent<Map>();
  Map::MapRecord* record = map != nullptr ? map->GetLocalData() : nullptr;
  if (record == nullptr) return nullptr;
  for (Record& group : record->m_GroupUnlockerData)
    if (group.m_Id == m_Id) return &group;
  return nullptr;
}

void GroupUnLocker::SetDatas() {
  // Map::SetDatas restores the slots before the groups, so a group still on offer hides its slots
  // last.
  if (const Record* record = GetLocalData()) SetState(static_cast<State>(record->m_State));
}

void GroupUnLocker::SetInView(bool _inView) {
  if (_inView == m_InView) return;
  m_InView = _inView;
  ShowState();
}

void GroupUnLocker::ShowState() {
  // Out of view every display goes off, but m_State and the saved record stay as they are.
  const bool shown = m_InView;
  for (std::size_t i = 0; i < m_States.size(); ++i)
    if (Engine::SceneObject* display = m_States[i].Get())
      display->SetActive(shown && static_cast<std::int64_t>(i) == static_cast<std::int64_t>(m_State));
}

void GroupUnLocker::SetState(State _state) {
  m_State = _state;
  ShowState();
  if (Record* record = GetLocalData()) record->m_State = static_cast<int>(_state);
  // Hide does not open the slots by itself: on a restore they keep what their own records gave
  // them, and a fresh unlock has to call UnlockAll as well.
  if (_state != State::Hide) LockAll();
  Core::Play(m_ChangeStateFeedbacks);
}

void GroupUnLocker::LockAll() {
  for (const auto& ref : m_GridSlots)
    if (GridSlot* slot = ref.Get()) slot->SetState(BaseGridSlot::State::Hide);
}

void GroupUnLocker::UnlockAll() {
  for (const auto& ref : m_GridSlots)
    if (GridSlot* slot = ref.Get()) slot->SetState(BaseGridSlot::State::Unlocked);
}

void GroupUnLocker::OnClickActionBtn_CoinMethod() {
  if (Data::PlayerData* save = BoardContext::Save()) save->DecreaseCoin(m_Cost, kCoinSource);
  SetState(State::Hide);
  UnlockAll();
}

void GroupUnLocker::OnClickActionFreeBtn_FreeMethod() {
  Engine::Ref<GroupUnLocker> self(this);
  Managers::RewardedAds::Show(m_Id, std::nullopt,
                              [self] {
                                if (GroupUnLocker* group = self.Get()) {
                                  group->SetState(State::Hide);
                                  group->UnlockAll();
                                }
                              },
                              {}, {});
}

void GroupUnLocker::OnStart() {
  // Written once at start, whereas OnUpdate compares against the current m_Cost; a later change of
  // the cost would leave the old text.
  const std::string price = Core::Utilities::Utilities::GetPrettyValue(m_Cost);
  for (const auto& ref : m_CostTexts)
    if (Engine::WorldText* text = ref.Get()) text->SetText(price);
}

void GroupUnLocker::OnUpdate() {
  const Data::PlayerData* save = BoardContext::Save();
  // Without a save nothing is affordable. With a cost of 500, 500 coins are enough and 499 are
  // not.
  const bool affordable = save != nullptr && save->m_Data.m_Currencies.m_Coin.m_Value >= m_Cost;
  // The comparison picks one of the two: when affordable is false, entry 0 gives false and entry 1
  // gives true.
  for (std::size_t i = 0; i < m_ActiveStates.size() && i < 2; ++i)
    if (Engine::SceneObject* display = m_ActiveStates[i].Get()) display->SetActive((i == 0) == affordable);
  if (BoardButton* button = m_CoinMethodBtn.Get()) button->SetInteractable(affordable);
  // A group that only a video opens makes no offer while no video can be had, nor out of view.
  const auto free = static_cast<std::size_t>(State::UnlockMethodFree);
  // Repeated each frame because a video can become available or run out without any state change,
  // which ShowState would not notice.
  if (m_State == State::UnlockMethodFree && free < m_States.size())
    if (Engine::SceneObject* display = m_States[free].Get())
      display->SetActive(m_InView && Managers::RewardedAds::CanShow(GetWorld()));
}

}  // namespace Zarvo::Game
