#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/feedback/feedback_sequence.h"
#include "engine/tween/keyed_curve.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/kit/core_button.h"
#include "game/ui/base_chance_meter.h"

namespace Zarvo::UI {

// The end-of-level reward multiplier: a needle swings along a bar of multiplier zones; the zone it
// last entered sets the multiplier. Claiming pays the multiplied reward after a rewarded video,
// collecting (offered after a delay) pays the plain reward.
//
// Zones are tested in the interface, where they are drawn: the needle, the two ends of its path
// and the zones are children of one bar, placed at its centre, so their anchored positions share
// one space. A zone spans its anchored x plus or minus half its width.
class ChanceMeter : public BaseChanceMeter {
 public:
  struct Multiplier {
    Engine::Ref<Engine::UI::RectTransform> m_Zone;
    int m_Value = 2;
  };

  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<Engine::UI::RectTransform> m_Indicator;
  Engine::Ref<Engine::UI::RectTransform> m_StartPos;
  Engine::Ref<Engine::UI::RectTransform> m_EndPos;
  Engine::Ref<Engine::FeedbackSequence> m_OnChangeValueFeedback;
  Engine::Ref<CoreButton> m_BtnClaim;
  // Says that the claim needs a video, or that none can be had.
  Engine::Ref<Engine::UI::Text> m_ClaimCaption;
  static constexpr std::string_view kClaimCaption = "\u25B6 CLAIM";
  Engine::Ref<CoreButton> m_BtnCollect;
  Engine::Ref<Engine::UI::Text> m_RewardMultiplierText;
  Engine::Ref<Engine::UI::Text> m_BonusRewardText;
  Engine::Ref<Engine::UI::Text> m_RewardText;
  int m_SelectedMultiplyValue = 2;
  std::vector<Multiplier> m_Multipliers;
  bool m_IsWorking = false;
  // The needle's rise over its path, by the path fraction.
  Engine::KeyedCurve m_IndicatorCurve;
  std::int64_t m_BaseReward = 0;
  bool m_PrettyValue = true;

  // The remote parameters of the same names.
  float IndicatorSpeed() const;
  void SetIndicatorSpeed(float _value);
  float BtnCollectShowDelay() const;
  void SetBtnCollectShowDelay(float _value);

  void Setup(std::int64_t _reward) override;
  void Fill(std::int64_t _reward) override;
  void StartMeter(std::int64_t _reward);
  void StopMeter() { m_IsWorking = false; }
  void OnBtnClickRewardClaim();
  void OnBtnClickRewardCollect();
  // The needle entered a zone; a zone that is not one of the multipliers is ignored.
  void OnMultiplierChanged(const Engine::UI::RectTransform* _zone);

  // Where the needle is on its path, 0 to 1 (beyond while turning at an end).
  float GetPathTime() const { return m_Time; }

 protected:
  // One step of the swing, once per frame while the meter works.
  void OnUpdate() override;

 private:
  void SetButtonsInteractable(bool _interactable);
  // While the player may choose: the claim only while a video can be had; without one the plain
  // reward is the only way on and needs no waiting.
  void OfferClaim();
  void ShowCollect();
  void OnClaimVideoMissed();
  // Moves the needle to the path fraction _t and reports the zones it entered on the way, in order.
  void MoveIndicator(float _t);
  std::string Amount(std::int64_t _amount) const;

  float m_Time = 0.0F;
  bool m_Forward = true;
  bool m_HasPosition = false;  // the needle has been placed since the meter started
  float m_LastX = 0.0F;
  bool m_CollectDelayPassed = false;
  bool m_IsChoosing = false;  // the buttons are offered: set up, and neither pressed (or a claim missed)
  std::uint32_t m_SetupCount = 0;  // so that a late delayed call of an earlier set-up does nothing
};

}  // namespace Zarvo::UI
