/*
 * Opens and closes a boost's offer and passes the player's answer back to the boost. Show raises
 * m_isActive and schedules the no-thanks button; both click handlers check that flag, close the
 * popup through Hide and only then call the boost. OnStart goes through Hide too, so the popup
 * begins closed.
 */
#include "game/economy/boost_pop_up.h"

#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "game/core/scene_refs.h"
#include "game/economy/base_boost.h"
#include "game/gearboard/gear_template.h"
#include "game/kit/gear_badge.h"

namespace Zarvo::UI {

void BoostPopUp::OnStart() { Hide(); }

void BoostPopUp::Hide() {
  m_isActive = false;
  Core::SetShown(m_NoThanksButton, false);
  Core::Play(m_HideFeedbacks);
}

std::string BoostPopUp::ContentText() const {
  const BaseBoost* boost = m_Boost.Get();
  return m_UseBoostText && boost != nullptr ? boost->PopUpText() : std::string();
}

void BoostPopUp::Show() {
  m_isActive = true;
  // Closed at 1 s and reopened at 1.5 s, the first opening's call comes at 2 s with the popup
  // open; it holds 1 while m_Opening is 2, so the button waits for the second call at 3.5 s.
  const int opening = ++m_Opening;
  Engine::Ref<BoostPopUp> self(this);
  Engine::TweenService::Of(GetWorld())
      .DelayedCall(kNoThanksDelay,
                   [self, opening] {
                     // Only for this opening, and only while it is still open.
                     BoostPopUp* popup = self.Get();
                     if (popup != nullptr && popup->m_isActive && popup->m_Opening == opening)
                       Core::SetShown(popup->m_NoThanksButton, true);
                   })
      .SetLink(*this);
  const std::string text = ContentText();
  if (Engine::UI::Text* content = m_ContentText.Get(); content != nullptr && !text.empty()) content->SetText(text);
  Core::Play(m_ShowFeedbacks);
}

void BoostPopUp::Customize(const Game::GearTemplate* _gear) {
  if (_gear == nullptr) return;
  if (Engine::SceneObject* container = m_SkinContainer.Get()) GearBadge::Make(*container, _gear);
}

void BoostPopUp::ClearCustomize() {
  if (Engine::SceneObject* container = m_SkinContainer.Get()) GearBadge::Clear(*container);
}

void BoostPopUp::OnClickButtonYes() {
  if (!m_isActive) return;
  // Closed before the boost is told, so a second click is ignored and a popup the boost reopens in
  // its answer stays open.
  Hide();
  if (BaseBoost* boost = m_Boost.Get()) boost->OnClickActionPopUp_Yes();
}

void BoostPopUp::OnClickButtonNo() {
  if (!m_isActive) return;
  Hide();
  if (BaseBoost* boost = m_Boost.Get()) boost->OnClickActionPopUp_No();
}

}  // namespace Zarvo::UI
