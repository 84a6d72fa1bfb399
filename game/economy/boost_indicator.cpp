/*
 * Counts one boost down from the duration given at Setup, rewrites the label on each update, and
 * destroys its own object at zero.
 */
#include "game/economy/boost_indicator.h"

#include <cstdio>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Zarvo::UI {

std::string BoostIndicator::TimerText(float _seconds) {
  char buffer[32];
  // Rounds, so 0.04 reads "0.0" while the boost still has time left.
  std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(_seconds));
  return buffer;
}

void BoostIndicator::Setup(const BaseBoost::IndicatorProperty& _property) {
  m_Timer = _property.GetActiveTimer();
  // Time that passed before Setup must not be taken off by the first step.
  m_Clock.Restart();
  if (Engine::UI::Image* background = m_BGImage.Get()) background->SetColor(_property.m_BGColor);
  if (Engine::UI::Text* title = m_TitleText.Get()) title->SetText(_property.m_Title);
  if (Engine::UI::Text* timer = m_TimerText.Get()) timer->SetText(TimerText(m_Timer));
  m_isActive = true;
}

void BoostIndicator::OnUpdate() {
  if (!m_isActive) return;
  m_Timer -= m_Clock.Step();
  // Held at 0, as -0.02 would read "-0.0".
  if (Engine::UI::Text* timer = m_TimerText.Get()) timer->SetText(TimerText(m_Timer > 0.0F ? m_Timer : 0.0F));
  if (m_Timer <= 0.0F) Finish();
}

void BoostIndicator::Hide() { Finish(); }

void BoostIndicator::Finish() {
  // Stops OnUpdate from finishing twice before the object is gone.
  m_isActive = false;
  if (Engine::FeedbackSequence* feedback = m_HideFeedbacks.Get()) feedback->Play();
  // The indicator is the placeholder's child only while it counts: it goes with its countdown.
  GetObject().Destroy();
}

}  // namespace Zarvo::UI
