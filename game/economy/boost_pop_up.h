#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/text.h"
#include "game/kit/core_button.h"

namespace Zarvo::Game {
class GearTemplate;
}

namespace Zarvo::UI {

class BaseBoost;

// The offer popup of a boost: a description, an optional gear preview, a yes button and a
// no-thanks button that appears 2 s of real time after opening. Answers count only while it is
// open.
class BoostPopUp : public Engine::Component {
 public:
  // The description is the offered boost's own text (BaseBoost::PopUpText) instead of the content's.
  bool m_UseBoostText = false;
  Engine::Ref<BaseBoost> m_Boost;
  Engine::Ref<CoreButton> m_NoThanksButton;
  Engine::Ref<Engine::SceneObject> m_SkinContainer;
  Engine::Ref<Engine::UI::Text> m_ContentText;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedbacks;
  bool m_isActive = false;

  void Show();
  void Hide();
  // A still, turning preview of the gear in the skin container; nothing for a null gear.
  void Customize(const Game::GearTemplate* _gear);
  void ClearCustomize();
  void OnClickButtonYes();
  void OnClickButtonNo();

  // The description written at opening; empty: the content's text stays.
  std::string ContentText() const;

  static constexpr float kNoThanksDelay = 2.0F;

 protected:
  void OnStart() override;

 private:
  // Counts the openings, so that the no-thanks button of an earlier opening never shows.
  int m_Opening = 0;
};

}  // namespace Zarvo::UI
