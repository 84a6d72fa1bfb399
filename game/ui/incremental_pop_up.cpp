/*
 * Sets the open flag at once, then plays the matching feedback if there is one, without waiting
 * for it.
 */
#include "game/ui/incremental_pop_up.h"

namespace Zarvo::UI {

void IncrementalPopUp::Show() {
  m_isShowed = true;
  if (Engine::FeedbackSequence* feedback = m_ShowFeedbacks.Get()) feedback->Play();
}

void IncrementalPopUp::Hide() {
  m_isShowed = false;
  if (Engine::FeedbackSequence* feedback = m_HideFeedbacks.Get()) feedback->Play();
}

}  // namespace Zarvo::UI
