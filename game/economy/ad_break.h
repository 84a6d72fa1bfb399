#pragma once

#include "engine/ads/notification.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/text.h"

namespace Zarvo::UI {

// The ad-break popup: it opens a little before an interstitial is due, promising some seconds of
// the board's income, and pays that bonus a little after the interstitial has closed.
class AdBreak : public Engine::Component {
 public:
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<Engine::UI::Text> m_IncomeText;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedbacks;
  bool m_isShowing = false;
  // The bonus promised by the popup now or last shown.
  float m_LastIncome = 0.0F;

  // Remote parameters, read and written in the remote configuration.
  float AdBreakOpenDelay() const;
  void SetAdBreakOpenDelay(float _seconds);
  float AdBreakCloseDelay() const;
  void SetAdBreakCloseDelay(float _seconds);
  float AdBreakIncomeMultiplier() const;
  void SetAdBreakIncomeMultiplier(float _multiplier);

  void Open();
  // Pays the promised bonus, then closes.
  void Close();
  // Asks the popup queue to open the card once the board is the player's.
  void OnAdBreakOpened();
  void OnInterstitialClosed();
  // The card has been on screen for the open delay: the interstitial it announces may come.
  bool HasAnnounced(double _realTime) const;

  // "+" and the bonus with exactly one decimal.
  static std::string IncomeText(float _income);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetClosed();

  double m_AskedAt = 0.0;   // real time the card fell due
  double m_OpenedAt = 0.0;  // real time it opened
  Engine::Notification<>::Id m_AdBreakOpenedId = 0;
  Engine::Notification<>::Id m_InterstitialClosedId = 0;
};

}  // namespace Zarvo::UI
