#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/text.h"
#include "game/kit/core_button.h"

namespace Zarvo::Controllers {

// Coins for the time the app was closed. Once the board is live the amount of the absence is
// known; the popup then offers it, multiplied for a rewarded video or plain (with no video to be
// had, plain only: the multiply button is greyed). The time of the last
// run is stored in the save file (ISO 8601 with its UTC offset) and moved on every 10 s and at
// quit, but only once this run's absence is settled: paid, or too small to offer. So an absence
// is never lost while the popup waits for a video or stays open when the app closes.
class OfflineEarningController : public Engine::Component {
 public:
  static constexpr const char* kPlacement = "offline_earning";
  static constexpr const char* kSourceYes = "offline_earning_yes";
  static constexpr const char* kSourceNo = "offline_earning_no";
  static constexpr float kNoThanksDelay = 2.0F;  // game seconds after the popup opens
  static constexpr double kSavePeriod = 10.0;    // game seconds between updates of the stored time
  // Real seconds the popup waits for a video (the network may be loading one) before it opens with
  // the plain amount only.
  static constexpr double kVideoWaitSeconds = 8.0;

  // Put before the amounts; empty, for the texts carry the HUD's coin mark.
  std::string m_TextPrefix;
  // The plain amount, large, over the message.
  Engine::Ref<Engine::UI::Text> m_EarnedText;
  Engine::Ref<Engine::UI::Text> m_ContentText;
  Engine::Ref<Engine::UI::Text> m_RwIncomeText;
  Engine::Ref<Engine::UI::Text> m_IncomeText;
  Engine::Ref<Engine::UI::Text> m_MultiplierText;
  Engine::Ref<UI::CoreButton> m_RewardedButton;
  Engine::Ref<UI::CoreButton> m_NoThanksButton;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedbacks;

  bool m_isActive = false;
  // The absence of this run has been dealt with: offered, or too small to offer.
  bool m_isShowed = false;
  // ... and settled: paid (by one button or the other, never both), or too small to offer.
  bool m_isClaimed = false;
  // The multiply button asked for a video whose result has not come yet.
  bool m_isWaitingVideo = false;
  float m_Income = 0.0F;
  float m_Multiplier = 1.0F;
  double m_LastSaveTime = 0.0;

  void Setup();
  void Show();
  void Hide();
  // Coins of the time since the stored last run for _income a revolution of the board: whole
  // minutes away, from 0 (a clock set back) up to the remote limit, times _income over the divisor.
  float CompareWithLastLogin(float _income) const;
  // The amount an absence of _minutes pays for _income a revolution of the board and the OFFLINE
  // upgrade at _upgradeValue: the time part (minutes held within 0 and the remote limit) plus the
  // upgrade's share of _income.
  static float AwayEarnings(double _minutes, float _income, float _upgradeValue);
  // Stores the time of day as the last run and saves, once the absence is settled. A stored time
  // never moves back: a clock set back leaves it as it is.
  void SaveData();
  void OnClickButtonYes();
  void OnClickButtonNo();

  // The message under the amount: what it is, and the multiplier a video offers.
  static std::string ContentText(float _multiplier);
  // A coin amount as the popup shows it: whole coins, abbreviated.
  static std::string AmountText(const std::string& _prefix, double _coins);
  // The multiplier rounded to a whole number, then "X".
  static std::string MultiplierText(float _multiplier);

 protected:
  void OnStart() override { Setup(); }
  void OnUpdate() override;
  void OnQuit() override { SaveData(); }

 private:
  Engine::Routine ComputeWhenBoardIsLive();
  Engine::Routine ShowNoThanksLater();
  void Claim(double _amount, const char* _source);
  static bool IsBoardLive();
  // Asks the popup queue to open the popup once the board is the player's.
  void AskForPopUp();
  bool IsVideoOffered() const;
};

}  // namespace Zarvo::Controllers
