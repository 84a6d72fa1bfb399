/*
 * Runs the cycle of a boost button: wait out the cooldown, offer the boost while a video can be
 * had, grant it for a watched video, time it, then count the cooldown again. OnUpdate drives the
 * waiting through CoolDownCycle; a click goes through RequestRewarded to RunActivation, which
 * schedules BoostDeActive. m_Timer and m_isCoolDownActive carry the cooldown between these steps,
 * and m_State keeps Show and Hide from repeating themselves. The rest of the game learns of the
 * boost's start and end from triggered events.
 */
#include "game/economy/base_boost.h"

#include <algorithm>
#include <charconv>

#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "game/core/next_index.h"
#include "game/core/scene_refs.h"
#include "game/data/player_data.h"
#include "game/data/publisher_service.h"
#include "game/data/remote_variables.h"
#include "game/economy/ads_manager.h"
#include "game/economy/boost_controller.h"
#include "game/economy/boost_pop_up.h"
#include "game/economy/pop_up_queue.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/board_context.h"
#include "game/services/rewarded_ads.h"

namespace Zarvo::UI {

namespace {
constexpr const char* kTag = "Boost";
// The declined button comes back this long after the answer, without its popup.
constexpr float kDeclineDelay = 0.5F;
}  // namespace

float BaseBoost::IndicatorProperty::GetActiveTimer() const {
  if (m_ActiveTimers.empty()) {
    if (!m_ReportedEmpty) {
      const BaseBoost* owner = m_BaseBoost.Get();
      Core::Logger::LogError(kTag, "Boost \"" + (owner != nullptr ? owner->m_Id : std::string("?")) +
                                       "\" has no active times: it lasts 0 s");
      // Remembered so that the error is logged once and not at each call.
      m_ReportedEmpty = true;
    }
    return 0.0F;
  }
  const BaseBoost* owner = m_BaseBoost.Get();
  const Data::Local::BoostData::Data* record = owner != nullptr ? owner->GetPlayerData() : nullptr;
  if (record == nullptr || !m_UseIncrement) return m_ActiveTimers.front();
  const int last = static_cast<int>(m_ActiveTimers.size()) - 1;
  // The counter picks the entry and stays on the last one when it runs past the end. With times
  // 30, 60, 90 a counter of 1 gives 60, and a counter of 5 is clamped to 2 and gives 90.
  return m_ActiveTimers[static_cast<std::size_t>(std::clamp(record->m_ActiveCounter, 0, last))];
}

// Points into the save itself, so a write through it changes the save. Null when there is no save
// or it has no record for this id.
Data::Local::BoostData::Data* BaseBoost::GetPlayerData() const {
  Data::PlayerData* save = Data::PlayerData::Instance();
  if (save == nullptr) return nullptr;
  for (auto& record : save->m_Data.m_BoostData.m_Data)
    if (record.m_BoostId == m_Id) return &record;
  return nullptr;
}

const Data::Remote::BoostRemoteData::Data* BaseBoost::GetRemoteData() const {
  const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
  if (remote == nullptr) return nullptr;
  for (const auto& record : remote->m_BoostRemoteData.m_Data)
    if (record.m_BoostId == m_Id) return &record;
  return nullptr;
}

std::string BaseBoost::GeneralNumber(float _value) {
  char buffer[32];
  // Gives the shortest text that reads back as the same float, whatever the locale: 2.5 becomes
  // "2.5" and 30 becomes "30". The buffer is long enough for any float in this form.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), _value);
  return std::string(buffer, result.ptr);
}

bool BaseBoost::IsAdShowing() {
  const Managers::AdsManager* ads = Managers::AdsManager::Instance();
  return ads != nullptr && ads->m_isAdShowing;
}

bool BaseBoost::CanOfferVideo() const { return Managers::RewardedAds::CanShow(GetWorld()); }

void BaseBoost::AskForPopUp(double _notBefore) {
  BoostPopUp* popup = m_BoostPopUp.Get();
  if (popup == nullptr) return;
  PopUpQueue::Request request = PopUpQueue::For<BoostPopUp>(
      *popup, [](BoostPopUp& _popup) { _popup.Show(); }, [](const BoostPopUp& _popup) { return _popup.m_isActive; });
  // Hide withdraws by this owner, which ties the request to the button's offer.
  request.m_Owner = this;
  request.m_NotBefore = _notBefore;
  request.m_NeedsVideo = true;
  PopUpQueue::Of(GetWorld()).Ask(std::move(request));
}

void BaseBoost::OnStart() { Setup(); }

void BaseBoost::OnUpdate() { CoolDownCycle(); }

void BaseBoost::Setup() {
  Hide();
  m_IndicatorProperty.m_BaseBoost = this;
  // Without a remote record the values already on the component stand.
  if (const auto* remote = GetRemoteData()) {
    m_Cooldown = remote->m_ButtonCoolDown;
    m_IndicatorProperty.m_UseIncrement = remote->m_UseIncrement;
    m_IndicatorProperty.m_ActiveTimers = remote->m_ActiveTimers;
  }
  m_isCoolDownActive = m_UseCoolDown;
}

void BaseBoost::CoolDownCycle() {
  // Stepped even when the time goes unused, so that time spent in the tutorial or under a popup is
  // not added in one lump afterwards.
  const float elapsed = m_CoolDownClock.Step();
  if (!Game::BoardContext::IsTutorialCompleted() || !m_UseCoolDown) return;
  // Any boost's popup on screen pauses the cool-down.
  const BoostController* controller = m_Controller.Get();
  if (m_isCoolDownActive && (controller == nullptr || !controller->IsActivePopUp())) m_Timer += elapsed;
  // Without a video to be had the offer is not made: the button waits, hidden.
  if (m_Timer >= m_Cooldown && CanOfferVideo())
    Show();
  else
    Hide();
}

void BaseBoost::Show() {
  if (m_State == State::Show) return;
  m_State = State::Show;
  // Stops the count but leaves m_Timer at its value. CoolDownCycle therefore keeps the button
  // shown until an activation or a decline lowers the timer or no video can be had, and brings it
  // back as soon as a video returns.
  m_isCoolDownActive = false;
  Data::Local::BoostData::Data* record = GetPlayerData();
  if (record == nullptr) {
    Core::Play(m_ShowFeedbacks);
    return;
  }
  // The button also comes into view behind a first-time popup, so that a video asked for from the
  // popup that fails or is skipped leaves the button there to try again.
  Core::Play(m_ShowFeedbacks);
  // Checked before the counter moves on, so the popup belongs to the first showing; later ones
  // bring the button alone.
  if (record->m_ShownCounter <= 0) AskForPopUp();
  record->m_ShownCounter = Core::NextIndex(record->m_ShownCounter);
}

void BaseBoost::Hide() {
  if (m_State == State::Hide) return;
  // An offer that has gone (taken from the button, or no video any more) opens no popup later.
  PopUpQueue::Of(GetWorld()).Withdraw(this);
  m_State = State::Hide;
  Core::Play(m_HideFeedbacks);
}

void BaseBoost::RequestRewarded(void (BaseBoost::*_granted)()) {
  Engine::Ref<BaseBoost> self(this);
  Managers::RewardedAds::Show(m_Id, std::nullopt,
                              [self, _granted] {
                                // The button may be gone by the time the video ends; then nothing
                                // is granted. A skipped or failed video has no handler here and
                                // leaves the button's state as it was.
                                if (BaseBoost* boost = self.Get()) {
                                  (boost->*_granted)();
                                  Core::Play(boost->m_ClickFeedbacks);
                                }
                              },
                              {}, {});
}

void BaseBoost::OnClickAction() { RequestRewarded(&BaseBoost::BoostActive); }

void BaseBoost::BoostActive() { RunActivation(); }

void BaseBoost::RunActivation() {
  // Read before the counter advances at the end of this method. Without an indicator the duration
  // is 0, and the end still comes through the delayed call.
  const float duration = m_IndicatorProperty.m_UseIndicator ? m_IndicatorProperty.GetActiveTimer() : 0.0F;
  Engine::Ref<BaseBoost> self(this);
  Engine::TweenService::Of(GetWorld())
      .DelayedCall(duration,
                   [self] {
                     if (BaseBoost* boost = self.Get()) boost->BoostDeActive();
                   })
      .SetLink(*this);
  Managers::EventManager::TriggerEvent(Events::BoostActive,
                                       Managers::MakePayload({{std::string(Events::Keys::BoostId), m_Id},
                                                              {std::string(Events::Keys::IndicatorProperty),
                                                               Managers::BoxRecord(m_IndicatorProperty)}}));
  Data::PublisherService::Event(m_Id + "_active", Core::NextIndex(Managers::GameManager::SavedLevelIndex()));
  if (m_UseCoolDown) {
    // The count stands still while the boost is active. With the timer at 0, the next
    // CoolDownCycle hides the button as long as the cooldown is above zero.
    m_isCoolDownActive = false;
    m_Timer = 0.0F;
  } else {
    // CoolDownCycle does not touch a button without a cooldown, so it is hidden here.
    Hide();
  }
  // Advanced last, so that listeners to the event above still read the duration this activation
  // uses; the next activation takes the following entry.
  if (Data::Local::BoostData::Data* record = GetPlayerData())
    record->m_ActiveCounter = Core::NextIndex(record->m_ActiveCounter);
}

void BaseBoost::BoostDeActive() {
  // The cooldown counts from now, also when the end comes while the button's screen is hidden.
  m_isCoolDownActive = true;
  // Drops the time gathered since the last step, which would otherwise count toward the cooldown.
  m_CoolDownClock.Restart();
  Managers::EventManager::TriggerEvent(Events::BoostDeActive,
                                       Managers::MakePayload({{std::string(Events::Keys::BoostId), m_Id}}));
}

void BaseBoost::OnClickActionPopUp_Yes() { OnClickAction(); }

void BaseBoost::OnClickActionPopUp_No() { RunDecline(); }

void BaseBoost::RunDecline() {
  if (m_UseCoolDown) {
    m_isCoolDownActive = true;
    // Leaves just the decline delay to run: a cooldown of 60 resumes at 59.5, so the button hides
    // on the next update and returns half a second later if a video can be had.
    m_Timer = m_Cooldown - kDeclineDelay;
  } else {
    // Set directly, because Show returns at once when the state is already Show. The button's show
    // feedback plays again without the hide feedback before it.
    m_State = State::Hide;
    Show();
  }
}

}  // namespace Zarvo::UI
