/*
 * Offers a gift gear after a merge, starting the offer once per gear. OnMergeGears picks the gear
 * before the merged one, marks it shown in the save and asks the queue for the popup. Accepting
 * leads through OnClickAction to BoostActive, which places the gift; declining, or finding no free
 * slot, writes its id to the save, and Setup brings it back later through RestoreDeclinedGift.
 * m_CurrentGiftGear ties the steps together: while it is empty the button is hidden and clicks do
 * nothing.
 */
#include "game/economy/boost_merge.h"

#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "game/core/next_index.h"
#include "game/data/player_data.h"
#include "game/data/publisher_service.h"
#include "game/data/remote_variables.h"
#include "game/economy/board_access.h"
#include "game/economy/boost_pop_up.h"
#include "game/economy/pop_up_queue.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/kit/gear_badge.h"

namespace Zarvo::UI {

namespace {

constexpr const char* kTag = "Boost";

Data::Local::BoostMergeData* MergeData() {
  Data::PlayerData* save = Data::PlayerData::Instance();
  return save != nullptr ? &save->m_Data.m_BoostMergeData : nullptr;
}

bool IsOwnPopUpOpen(const Engine::Ref<BoostPopUp>& _popup) {
  const BoostPopUp* popup = _popup.Get();
  return popup != nullptr && popup->m_isActive;
}

}  // namespace

// The pointer leads into the saved list. EnsureMergeRecords appends to that list and can move its
// records, so look the record up again after calling it.
Boost_Merge::MergeRecord* Boost_Merge::GetBoostMergeData(const std::string& _gearId) {
  Data::Local::BoostMergeData* data = MergeData();
  if (data == nullptr) return nullptr;
  for (auto& record : data->m_Data)
    if (record.m_GearId == _gearId) return &record;
  return nullptr;
}

void Boost_Merge::EnsureMergeRecords() {
  Data::Local::BoostMergeData* data = MergeData();
  const Game::Map* map = Game::MapController::FindActiveMap();
  const Data::GearPackList* pack = map != nullptr ? map->m_GearPackList.get() : nullptr;
  if (data == nullptr || pack == nullptr) return;
  const int count = Game::GearPacks::Count(pack);
  for (int i = 0; i < count; ++i) {
    const Game::GearTemplate* gear = Game::GearPacks::TemplateAt(pack, i);
    if (gear == nullptr || GetBoostMergeData(gear->GetId()) != nullptr) continue;
    MergeRecord record;
    record.m_GearId = gear->GetId();
    // The first gear counts as shown from the start. For a new pack A, B, C, where each gear
    // follows the one before, the flags are true, false, false: a merge into B finds A shown and
    // offers nothing, while a merge into C can offer B.
    record.m_isShowed = i == 0;
    data->m_Data.push_back(record);
  }
}

void Boost_Merge::Setup() {
  BaseBoost::Setup();
  EnsureMergeRecords();
  // The button may be gone when the delay ends, so the call holds a Ref and checks it.
  Engine::Ref<Boost_Merge> self(this);
  Engine::TweenService::Of(GetWorld())
      .DelayedCall(kRestoreDelay,
                   [self] {
                     if (Boost_Merge* boost = self.Get()) boost->RestoreDeclinedGift();
                   })
      .SetLink(*this);
}

void Boost_Merge::RestoreDeclinedGift() {
  const Data::Local::BoostMergeData* data = MergeData();
  const Game::Map* map = Game::MapController::FindActiveMap();
  if (data == nullptr || map == nullptr || data->m_LastGearId.empty()) return;
  // An id the active map does not know stays in the save, and no gift is set.
  if (Game::GearTemplate* gift = map->GetGear(data->m_LastGearId)) {
    m_CurrentGiftGear = gift;
    Show();
  }
}

void Boost_Merge::OnEnable() {
  Managers::EventManager::StartListening(Events::MergeGears,
                                         Managers::EventListener::Of(this, &Boost_Merge::OnMergeGears));
}

void Boost_Merge::OnDisable() {
  Managers::EventManager::StopListening(Events::MergeGears,
                                        Managers::EventListener::Of(this, &Boost_Merge::OnMergeGears));
}

void Boost_Merge::OnMergeGears(const Managers::EventPayload& _payload) {
  if (!Game::BoardContext::IsTutorialCompleted()) return;
  Game::GearTemplate* merged = Managers::GetObject<Game::GearTemplate>(_payload, std::string(Events::Keys::MergedGear));
  // The minimum level is tested on the merged gear, not on the gift: with a minimum of 5, a merge
  // into level 5 passes and can offer the gear before it.
  if (merged == nullptr || merged->GetLevel() < Data::RemoteVariables::ParametersOrDefaults().m_BoostMinUnlockGearLevel)
    return;
  Game::GearTemplate* candidate = merged->GetPreviousGear();
  if (candidate == nullptr) return;
  EnsureMergeRecords();
  MergeRecord* record = GetBoostMergeData(candidate->GetId());
  if (record == nullptr || record->m_isShowed) return;
  // Marked before the popup is asked for, so the gear's one offer is spent even if the popup does
  // not open.
  record->m_isShowed = true;
  m_CurrentMergedGear = merged;
  m_CurrentGiftGear = candidate;
  if (Data::Local::BoostData::Data* boost = GetPlayerData()) boost->m_ShownCounter = 5;
  if (BoostPopUp* popup = m_BoostPopUp.Get()) popup->Customize(candidate);
  Hide();
  // The merge is the player's moment: the gift comes once its pop has played.
  AskForPopUp(GetWorld().GetTime().RealTime() + kAfterMergeSeconds);
}

// Redraws the badge and leaves m_State alone, so the check for Hide in ReloadOffer still holds
// afterwards.
void Boost_Merge::Show() { Customize(m_CurrentGiftGear.Get()); }

void Boost_Merge::Customize(const Game::GearTemplate* _gear) {
  Engine::SceneObject* container = m_SkinContainer.Get();
  // Without a gear the last badge stays; ClearCustomize is what removes it.
  if (_gear == nullptr || container == nullptr) return;
  GearBadge::Options options;
  options.m_FirstOnly = true;
  options.m_LevelText = false;
  GearBadge::Make(*container, _gear, options);
  if (Engine::UI::Text* caption = m_CaptionText.Get()) caption->SetText("LEVEL " + std::to_string(_gear->GetLevel()));
}

void Boost_Merge::ClearCustomize() {
  if (Engine::SceneObject* container = m_SkinContainer.Get()) GearBadge::Clear(*container, true);
}

void Boost_Merge::OnUpdate() {
  CoolDownCycle();
  ReloadOffer();
  const bool room = BoardAccess::FreeInventorySlots() > 0;
  if (CoreButton* button = m_Button.Get()) {
    // Behind its popup (open or about to open) the button waits.
    button->GetObject().SetActive(m_CurrentGiftGear && !IsOwnPopUpOpen(m_BoostPopUp) &&
                                  !PopUpQueue::Of(GetWorld()).IsWaiting(this) && CanOfferVideo());
    button->SetInteractable(room);
  }
  if (Engine::SceneObject* free = m_States[0].Get()) free->SetActive(room);
  if (Engine::SceneObject* full = m_States[1].Get()) full->SetActive(!room);
}

void Boost_Merge::ReloadOffer() {
  // Stepped before the checks, so that time spent behind the popup or without a gift is dropped
  // instead of being counted all at once later.
  const float elapsed = m_ReloadClock.Step();
  if (m_State != State::Hide || !m_CurrentGiftGear || IsOwnPopUpOpen(m_BoostPopUp)) return;
  m_ReloadTimer += elapsed;
  if (m_ReloadTimer < Data::RemoteVariables::ParametersOrDefaults().m_BoostMergeOfferReloadTimer) return;
  m_ReloadTimer = 0.0F;
  Show();
}

void Boost_Merge::OnClickAction() {
  // The gift needs a free inventory slot: no video is asked for while there is none.
  if (!m_CurrentGiftGear || BoardAccess::FreeInventorySlots() <= 0) return;
  // A click answers the offer, so a popup still waiting in the queue must not open afterwards.
  PopUpQueue::Of(GetWorld()).Withdraw(this);
  BaseBoost::OnClickAction();
  m_ReloadTimer = 0.0F;
}

void Boost_Merge::OnClickActionPopUp_Yes() {
  // OnClickAction would return silently on a full inventory and the gift's id would not be saved,
  // hence the check here as well.
  if (BoardAccess::FreeInventorySlots() > 0) {
    OnClickAction();
    return;
  }
  // Accepted with a full inventory: the gift waits on the button, remembered like a declined one.
  KeepForLater();
}

void Boost_Merge::KeepForLater() {
  RunDecline();
  // One id is kept, so a newer declined gift replaces the older.
  if (Data::Local::BoostMergeData* data = MergeData(); data != nullptr && m_CurrentGiftGear)
    data->m_LastGearId = m_CurrentGiftGear->GetId();
}

void Boost_Merge::OnClickActionPopUp_No() {
  KeepForLater();
  if (const Game::GearTemplate* merged = m_CurrentMergedGear.Get())
    Data::PublisherService::Event(
        "last_gear", Core::NextIndex(Managers::GameManager::SavedLevelIndex()),
        Data::PublisherService::Params::New().Set("id", merged->GetId()).Set("level", merged->GetLevel()));
}

void Boost_Merge::BoostActive() {
  const Game::GearTemplate* gift = m_CurrentGiftGear.Get();
  Game::Grid* grid = Game::MapController::FindActiveGrid();
  Game::BaseGridSlot* slot = grid != nullptr ? grid->GetEmptyMergeSlot() : nullptr;
  if (gift != nullptr && slot == nullptr) {
    // Never make room by destroying a gear: the gift waits for a free slot, and nothing was taken.
    Core::Logger::LogWarning(kTag, "No free inventory slot for the gift " + gift->GetId() + ": it waits");
    if (Data::Local::BoostMergeData* data = MergeData()) data->m_LastGearId = gift->GetId();
    return;
  }
  // From here on a gift implies a slot and so a grid, which is why the placement below checks
  // neither.
  RunActivation();
  // Left in place, the id would bring a gift already given back at the next Setup.
  if (Data::Local::BoostMergeData* data = MergeData()) data->m_LastGearId.clear();
  if (gift == nullptr || GetBoostMergeData(gift->GetId()) == nullptr) return;
  grid->CreateAndPlace(gift->GetId(), slot);
  // Emptying this hides the button at the next update and stops ReloadOffer from redrawing.
  m_CurrentGiftGear = nullptr;
  m_CurrentMergedGear = nullptr;
  ClearCustomize();
}

}  // namespace Zarvo::UI
