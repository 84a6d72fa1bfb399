/*
 * Keeps a shared list of listeners under each event name and never edits a list in place:
 * StartListening and StopListening change a copy and swap it into the map. TriggerEvent can
 * therefore walk the list it holds while handlers register, leave or raise further events. The
 * static calls go to the bus that Instance() finds; without one, starting and raising log an
 * error, while stopping quietly does nothing.
 */
#include "game/core/event_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Zarvo::Managers {

void EventManager::OnCreate() {
  SingletonComponent::OnCreate();
  Init();
}

void EventManager::Init() {
  if (!EventDictionary) EventDictionary.emplace();
}

void EventManager::StartListening(std::string_view _eventName, const EventListener& _listener) {
  EventManager* bus = Instance();
  if (bus == nullptr) {
    Engine::Log::Error("[EventManager] No event bus in the scenes; listener for \"" + std::string(_eventName) + "\" dropped");
    return;
  }
  // Init keeps an existing map, so this only matters for a bus whose OnCreate has not run yet.
  bus->Init();
  auto& map = *bus->EventDictionary;
  auto list = std::make_shared<ListenerList>();
  if (auto it = map.find(_eventName); it != map.end() && it->second) *list = *it->second;
  list->push_back(_listener);
  if (auto it = map.find(_eventName); it != map.end())
    it->second = std::move(list);
  else
    map.emplace(std::string(_eventName), std::move(list));
}

void EventManager::StopListening(std::string_view _eventName, const EventListener& _listener) {
  EventManager* bus = Instance();
  if (bus == nullptr || !bus->EventDictionary) return;
  auto& map = *bus->EventDictionary;
  auto it = map.find(_eventName);
  if (it == map.end()) return;
  auto list = std::make_shared<ListenerList>(it->second ? *it->second : ListenerList{});
  auto last = std::find(list->rbegin(), list->rend(), _listener);
  // A reverse iterator's base() is one past its element, hence std::next: in a list A, B, A the
  // match is index 2, base() alone would give 3, and this erases index 2.
  if (last != list->rend()) list->erase(std::next(last).base());
  it->second = std::move(list);  // an emptied name stays in the map
}

void EventManager::TriggerEvent(std::string_view _eventName, const EventPayload& _params) {
  EventManager* bus = Instance();
  if (bus == nullptr || !bus->EventDictionary) {
    Engine::Log::Error("[EventManager] No event bus in the scenes; \"" + std::string(_eventName) + "\" not delivered");
    return;
  }
  auto it = bus->EventDictionary->find(_eventName);
  if (it == bus->EventDictionary->end() || !it->second || it->second->empty()) return;
  const std::shared_ptr<const ListenerList> snapshot = it->second;  // survives changes made by listeners
  for (const EventListener& listener : *snapshot) listener.Invoke(_params);
}

std::size_t EventManager::ListenerCount(std::string_view _eventName) const {
  if (!EventDictionary) return 0;
  auto it = EventDictionary->find(_eventName);
  return it == EventDictionary->end() || !it->second ? 0 : it->second->size();
}

// Also true for a name whose listeners have all left, where ListenerCount gives 0.
bool EventManager::HasEntry(std::string_view _eventName) const {
  return EventDictionary && EventDictionary->contains(_eventName);
}

}  // namespace Zarvo::Managers
