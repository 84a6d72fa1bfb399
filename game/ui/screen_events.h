#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/event_listener.h"
#include "game/core/event_manager.h"

namespace Zarvo::UI {

// The event-bus handlers of one screen, registered together when it is enabled and removed
// together (the same handlers) when it is disabled.
class ScreenEvents {
 public:
  template <class C>
  void Add(std::string_view _eventName, C* _target, void (C::*_handler)(const Managers::EventPayload&)) {
    m_Bindings.emplace_back(std::string(_eventName), Managers::EventListener::Of(_target, _handler));
  }
  void StartListening() const {
    for (const auto& [name, listener] : m_Bindings) Managers::EventManager::StartListening(name, listener);
  }
  void StopListening() const {
    for (const auto& [name, listener] : m_Bindings) Managers::EventManager::StopListening(name, listener);
  }

 private:
  std::vector<std::pair<std::string, Managers::EventListener>> m_Bindings;
};

}  // namespace Zarvo::UI
