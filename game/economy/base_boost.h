#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/data/game_data_boost.h"
#include "game/data/remote_sections.h"
#include "game/economy/counted_clock.h"

namespace Zarvo::UI {

class BoostController;
class BoostPopUp;

// A boost button of the game screen: it appears after a cooldown, is taken for a rewarded video
// (placement = its id), lasts a number of real seconds shown by a countdown indicator, and hides
// for the next cooldown. The first time it is due, its offer popup opens instead.
class BaseBoost : public Engine::Component {
 public:
  enum class State : std::int32_t { Show = 0, Hide = 1 };

  // How an active boost is timed and shown.
  struct IndicatorProperty {
    bool m_UseIndicator = true;
    bool m_UseIncrement = false;
    std::vector<float> m_ActiveTimers;
    std::string m_Title;
    glm::vec4 m_BGColor{0.0F, 1.0F, 1.0F, 1.0F};
    Engine::Ref<BaseBoost> m_BaseBoost;

    // The duration of the next activation: with increment, the entry at the boost's activation
    // count (the last one repeating), else the first. An empty list gives 0 with one error line.
    float GetActiveTimer() const;

   private:
    mutable bool m_ReportedEmpty = false;
  };

  std::string m_Id = "Boost_";
  bool m_UseCoolDown = true;
  float m_Cooldown = 30.0F;
  IndicatorProperty m_IndicatorProperty;
  Engine::Ref<BoostPopUp> m_BoostPopUp;
  // The controller of the column this button sits in (its popups pause every cool-down).
  Engine::Ref<BoostController> m_Controller;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_ClickFeedbacks;
  State m_State = State::Show;
  bool m_isCoolDownActive = true;
  float m_Timer = 0.0F;

  // The save and remote records of this id (first match, exact comparison), looked up afresh.
  Data::Local::BoostData::Data* GetPlayerData() const;
  const Data::Remote::BoostRemoteData::Data* GetRemoteData() const;

  virtual void Setup();
  virtual void Show();
  virtual void Hide();
  virtual void OnClickAction();
  virtual void BoostActive();
  virtual void BoostDeActive();
  virtual void OnClickActionPopUp_Yes();
  virtual void OnClickActionPopUp_No();
  // What the offer popup says of this kind of boost; empty: the content's own text stays.
  virtual std::string PopUpText() const { return {}; }

  // A number in its shortest general form ("30", "1.5").
  static std::string GeneralNumber(float _value);
  // True while a rewarded video or an interstitial is on screen.
  static bool IsAdShowing();
  // Whether a video could be had now: an offer only a video answers is not made without one.
  bool CanOfferVideo() const;


 protected:
  void OnStart() override;
  void OnUpdate() override;

  // Hidden after the cooldown, shown when it is over. The cooldown counts real time (also behind
  // the duel and the end screens), standing still during ads and popups, and does nothing before
  // the tutorial is completed.
  void CoolDownCycle();
  // The rewarded video of this boost; on success _granted runs, then the click feedback.
  void RequestRewarded(void (BaseBoost::*_granted)());
  // The framework's activation: schedule the end, raise "BoostActive", analytics, counters.
  void RunActivation();
  void RunDecline();
  // Asks the popup queue to open the offer popup when the board is free (and a video can be had).
  void AskForPopUp(double _notBefore = 0.0);

 private:
  CountedClock m_CoolDownClock;
};

}  // namespace Zarvo::UI
