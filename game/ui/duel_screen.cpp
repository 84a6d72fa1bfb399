/*
 * The duel events reach the payload overloads, which drop the payload and call the plain Show and
 * Hide; they are heard only between OnEnable and OnDisable.
 */
#include "game/ui/duel_screen.h"

#include "game/core/game_events.h"

namespace Zarvo::UI {

DuelScreen::DuelScreen() {
  m_Events.Add(Events::DuelStart, this, &DuelScreen::Show);
  m_Events.Add(Events::DuelReturn, this, &DuelScreen::Show);
  m_Events.Add(Events::DuelEnd, this, &DuelScreen::Hide);
}

void DuelScreen::OnEnable() {
  Screen::OnEnable();
  m_Events.StartListening();
}

void DuelScreen::OnDisable() { m_Events.StopListening(); }

void DuelScreen::Show(const Managers::EventPayload& /*_payload*/) { Show(); }

void DuelScreen::Hide(const Managers::EventPayload& /*_payload*/) { Hide(); }

}  // namespace Zarvo::UI
