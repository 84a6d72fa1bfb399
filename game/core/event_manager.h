#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/event_listener.h"
#include "game/core/event_payload.h"
#include "game/core/singleton_component.h"

namespace Zarvo::Managers {

// The game's string-keyed event bus. Dispatch walks the listener list as it was when the event was
// raised: listeners added or removed meanwhile take effect from the next raise.
class EventManager : public Core::Utilities::SingletonComponent<EventManager> {
 public:
  using ListenerList = std::vector<EventListener>;

  // Creates the empty map if there is none.
  void Init();
  static void StartListening(std::string_view _eventName, const EventListener& _listener);
  // Removes the last registration of the listener under the name; tolerates a missing bus.
  static void StopListening(std::string_view _eventName, const EventListener& _listener);
  static void TriggerEvent(std::string_view _eventName, const EventPayload& _params);

  // Listeners registered under a name (0 when none or unknown).
  std::size_t ListenerCount(std::string_view _eventName) const;
  bool HasEntry(std::string_view _eventName) const;

 protected:
  void OnCreate() override;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view _name) const { return std::hash<std::string_view>{}(_name); }
  };
  // Names compare exactly (ordinal, case-sensitive).
  using Dictionary = std::unordered_map<std::string, std::shared_ptr<const ListenerList>, NameHash, std::equal_to<>>;
  std::optional<Dictionary> EventDictionary;
};

}  // namespace Zarvo::Managers
