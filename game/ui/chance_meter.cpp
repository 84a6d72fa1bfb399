/*
 * Swings the needle, turns the zones it enters into a multiplier and pays out through two
 * callbacks. Fill draws a reward with the needle at rest and the buttons off; Setup repeats that,
 * opens the choice and starts the swing. OnUpdate then drives MoveIndicator, which reports entered
 * zones to OnMultiplierChanged. Two flags run separately: m_IsWorking lets the needle move and
 * m_IsChoosing keeps the offers current, and after a missed video the second is on without the
 * first.
 */
#include "game/ui/chance_meter.h"

#include <algorithm>
#include <limits>

#include "engine/core/world.h"
#include "game/core/next_index.h"
#include "game/core/pretty_value.h"
#include "game/core/saturating.h"
#include "game/core/scene_refs.h"
#include "game/core/utilities.h"
#include "game/data/publisher_service.h"
#include "game/data/remote_parameters.h"
#include "game/data/remote_variables.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/board_context.h"
#include "game/services/rewarded_ads.h"
#include "game/ui/end_screen_reward.h"
#include "game/ui/video_offer.h"

namespace Zarvo::UI {

namespace {

constexpr const char* kClaimPlacement = "chancemeter_claim";

void ReportTap(const std::string& _eventName) {
  Data::PublisherService::Event(_eventName, Core::NextIndex(Managers::GameManager::SavedLevelIndex()));
}

}  // namespace

float ChanceMeter::IndicatorSpeed() const { return Game::BoardContext::Parameters().m_ChanceMeterIndicatorSpeed; }

void ChanceMeter::SetIndicatorSpeed(float _value) {
  if (auto* remote = Data::RemoteVariables::Instance()) remote->m_Parameters.m_ChanceMeterIndicatorSpeed = _value;
}

float ChanceMeter::BtnCollectShowDelay() const { return Game::BoardContext::Parameters().m_BtnCollectShowDelay; }

void ChanceMeter::SetBtnCollectShowDelay(float _value) {
  if (auto* remote = Data::RemoteVariables::Instance()) remote->m_Parameters.m_BtnCollectShowDelay = _value;
}

std::string ChanceMeter::Amount(std::int64_t _amount) const {
  return "+" + (m_PrettyValue ? Core::Data::PrettyValue::GetPrettyValue(_amount) : std::to_string(_amount));
}

// OfferClaim runs last so that the check for a video has the final word on the claim button.
// Clearing m_IsChoosing also keeps OnUpdate and the delayed call from offering anything once a
// button is pressed.
void ChanceMeter::SetButtonsInteractable(bool _interactable) {
  m_IsChoosing = _interactable;
  if (CoreButton* claim = m_BtnClaim.Get()) claim->SetInteractable(_interactable);
  if (CoreButton* collect = m_BtnCollect.Get()) collect->SetInteractable(_interactable);
  if (_interactable) OfferClaim();
}

void ChanceMeter::OfferClaim() {
  if (!VideoOffer::Refresh(GetWorld(), m_BtnClaim.Get(), m_ClaimCaption.Get(), kClaimCaption)) ShowCollect();
}

void ChanceMeter::Fill(std::int64_t _reward) {
  m_IsWorking = false;
  SetButtonsInteractable(false);
  if (Engine::SceneObject* container = m_Container.Get())
    container->SetActive(EndScreenReward::Production() != EndScreenReward::ProductionType::Prototype);
  Core::SetShown(m_BtnCollect, false);
  Core::SetText(m_RewardText, Amount(_reward));
  // A new reward starts from the multiplier of no zone, not from the last level's.
  m_SelectedMultiplyValue = 2;
  Core::SetText(m_RewardMultiplierText, std::to_string(m_SelectedMultiplyValue));
  Core::SetText(m_BonusRewardText, Amount(Core::SaturatingMul(_reward, m_SelectedMultiplyValue)));
  // The needle waits at the start, where the swing will begin, not where the last level's stopped.
  Engine::UI::RectTransform* indicator = m_Indicator.Get();
  const Engine::UI::RectTransform* start = m_StartPos.Get();
  if (indicator != nullptr && start != nullptr)
    indicator->SetAnchoredPosition(start->GetAnchoredPosition() + glm::vec2(0.0F, m_IndicatorCurve.Evaluate(0.0F)));
}

// The order matters: Fill hides collect and stops the needle, so both the offer, which may show
// collect at once, and StartMeter have to come after it.
void ChanceMeter::Setup(std::int64_t _reward) {
  Fill(_reward);
  SetButtonsInteractable(true);
  StartMeter(_reward);

  const std::uint32_t setup = ++m_SetupCount;
  m_CollectDelayPassed = false;
  // The meter may be gone or set up again before the delay ends, hence both checks. The flag is
  // set even while a video is on, so that OnClaimVideoMissed can show collect afterwards.
  Core::Utilities::Utilities::DelayedCall(BtnCollectShowDelay(), [self = Engine::Ref<ChanceMeter>(this), setup] {
    ChanceMeter* meter = self.Get();
    if (meter == nullptr || meter->m_SetupCount != setup) return;
    meter->m_CollectDelayPassed = true;
    if (meter->m_IsChoosing) meter->ShowCollect();
  });
}

void ChanceMeter::ShowCollect() { Core::SetShown(m_BtnCollect, true); }

void ChanceMeter::StartMeter(std::int64_t _reward) {
  m_BaseReward = _reward;
  m_IsWorking = true;
  m_Time = 0.0F;
  m_Forward = true;
  // Forgetting the last position makes the first move report the zone under the needle, although
  // nothing was crossed.
  m_HasPosition = false;
}

void ChanceMeter::OnUpdate() {
  // Comes before the m_IsWorking test because after a missed claim the needle stands still while
  // the player still chooses.
  if (m_IsChoosing) OfferClaim();
  if (!m_IsWorking) return;
  // m_Time may overshoot an end by one step, and the next frame turns it. With a step of 0.1, 0.95
  // becomes 1.05, is drawn at 1.0 and goes back to 0.95.
  if (m_Time >= 1.0F)
    m_Forward = false;
  else if (m_Time <= 0.0F)
    m_Forward = true;
  MoveIndicator(std::clamp(m_Time, 0.0F, 1.0F));
  const float step = GetWorld().GetTime().DeltaTime() * IndicatorSpeed();
  m_Time += m_Forward ? step : -step;
}

void ChanceMeter::MoveIndicator(float _t) {
  Engine::UI::RectTransform* indicator = m_Indicator.Get();
  const Engine::UI::RectTransform* start = m_StartPos.Get();
  const Engine::UI::RectTransform* end = m_EndPos.Get();
  if (indicator == nullptr || start == nullptr || end == nullptr) return;
  glm::vec2 position = glm::mix(start->GetAnchoredPosition(), end->GetAnchoredPosition(), _t);
  position.y += m_IndicatorCurve.Evaluate(_t);
  indicator->SetAnchoredPosition(position);

  // A zone is entered when the needle is in it now and was not before the move, also when a fast
  // needle passed through it within one frame; entries are reported in the order of travel.
  const float from = m_LastX;
  const float to = position.x;
  const bool placed = m_HasPosition;
  m_HasPosition = true;
  m_LastX = to;
  struct Entry {
    float m_Distance;
    const Engine::UI::RectTransform* m_Zone;
  };
  std::vector<Entry> entered;
  for (const Multiplier& multiplier : m_Multipliers) {
    const Engine::UI::RectTransform* zone = multiplier.m_Zone.Get();
    if (zone == nullptr) continue;
    const float centre = zone->GetAnchoredPosition().x;
    const float half = 0.5F * std::abs(zone->m_SizeDelta.x);
    const float low = centre - half;
    const float high = centre + half;
    const bool inNow = to >= low && to <= high;
    if (!placed) {
      if (inNow) entered.push_back({0.0F, zone});
      continue;
    }
    const bool inBefore = from >= low && from <= high;
    // The overlap test catches a zone jumped over in one frame. The distance runs from the old
    // position to the edge met first: moving from 0 to 300, zones 50..150 and 200..400 get 50 and
    // 200; moving from 300 to 0, the first gets 300 - 150 = 150.
    const bool crossed = std::min(from, to) <= high && std::max(from, to) >= low;
    if (crossed && !inBefore) entered.push_back({to >= from ? low - from : from - high, zone});
  }
  // The last entry reported sets the multiplier, so this order decides the reward. Zones at equal
  // distance keep their order in m_Multipliers.
  std::stable_sort(entered.begin(), entered.end(),
                   [](const Entry& _a, const Entry& _b) { return _a.m_Distance < _b.m_Distance; });
  for (const Entry& entry : entered) OnMultiplierChanged(entry.m_Zone);
}

void ChanceMeter::OnMultiplierChanged(const Engine::UI::RectTransform* _zone) {
  // An entry whose zone is gone also yields null, so a null argument would otherwise match it
  // below.
  if (_zone == nullptr) return;
  const auto found = std::find_if(m_Multipliers.begin(), m_Multipliers.end(),
                                  [_zone](const Multiplier& _entry) { return _entry.m_Zone.Get() == _zone; });
  if (found == m_Multipliers.end()) return;
  m_SelectedMultiplyValue = found->m_Value;
  Core::SetText(m_RewardMultiplierText, std::to_string(m_SelectedMultiplyValue));
  Core::SetText(m_BonusRewardText, Amount(Core::SaturatingMul(m_BaseReward, m_SelectedMultiplyValue)));
  if (Engine::FeedbackSequence* feedback = m_OnChangeValueFeedback.Get()) feedback->Play();
}

void ChanceMeter::OnBtnClickRewardClaim() {
  SetButtonsInteractable(false);
  ReportTap("btn_rewardclaim_tapped");
  StopMeter();
  // Fixed before the video starts and captured by value, so the payout is the multiplier shown
  // when the button was pressed.
  const std::int64_t reward = Core::SaturatingMul(m_BaseReward, m_SelectedMultiplyValue);
  const Engine::Ref<ChanceMeter> self(this);
  const auto missed = [self] {
    if (ChanceMeter* meter = self.Get()) meter->OnClaimVideoMissed();
  };
  // Success pays through onRewardClaimed; the other two callbacks are the same one and reopen the
  // choice.
  Managers::RewardedAds::Show(
      kClaimPlacement, std::nullopt,
      [self, reward] {
        if (ChanceMeter* meter = self.Get()) meter->onRewardClaimed.Invoke(reward);
      },
      missed, missed);
}

void ChanceMeter::OnClaimVideoMissed() {
  // The needle stays where it stopped, so a second claim pays the same multiplier. A video that
  // went missing greys the claim: the collect button is then the way on.
  SetButtonsInteractable(true);
  // The delay may have run out during the video, when the delayed call set the flag but showed
  // nothing. If it is still running, that call shows collect later.
  if (m_CollectDelayPassed) ShowCollect();
}

void ChanceMeter::OnBtnClickRewardCollect() {
  SetButtonsInteractable(false);
  ReportTap("btn_rewardcollect_tapped");
  StopMeter();
  onRewardCollected.Invoke(m_BaseReward);
}

}  // namespace Zarvo::UI
