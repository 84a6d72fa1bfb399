#pragma once

#include <string_view>

#include "game/core/event_payload.h"
#include "game/kit/screen.h"
#include "game/ui/screen_events.h"

namespace Zarvo::UI {

// A screen that events of the bus show and hide. It listens while it is enabled; a screen that
// shows or hides only on a condition overrides the handler.
template <class T>
class EventScreen : public Screen<T> {
 public:
  using Screen<T>::Hide;
  using Screen<T>::Show;

  virtual void Show(const Managers::EventPayload& /*_payload*/) { this->Show(); }
  virtual void Hide(const Managers::EventPayload& /*_payload*/) { this->Hide(); }

 protected:
  using Handler = void (EventScreen::*)(const Managers::EventPayload&);

  void ShowOn(std::string_view _eventName) { m_Events.Add(_eventName, this, static_cast<Handler>(&EventScreen::Show)); }
  void HideOn(std::string_view _eventName) { m_Events.Add(_eventName, this, static_cast<Handler>(&EventScreen::Hide)); }
  // Another handler of the concrete screen.
  void On(std::string_view _eventName, void (T::*_handler)(const Managers::EventPayload&)) {
    m_Events.Add(_eventName, static_cast<T*>(this), _handler);
  }

  void OnEnable() override {
    Screen<T>::OnEnable();
    m_Events.StartListening();
  }
  void OnDisable() override { m_Events.StopListening(); }

 private:
  ScreenEvents m_Events;
};

}  // namespace Zarvo::UI
