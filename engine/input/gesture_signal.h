#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

// A list of handlers for one kind of gesture. A handler connected with an owner is dropped, never
// called, once that owner is destroyed. An emission calls the handlers connected when it began,
// skipping any disconnected meanwhile (a handler may disconnect itself or others, and connect new
// ones, which hear from the next emission on).
template <class... Args>
class GestureSignal {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  // Ids start at 1 so that 0 means "not connected".
  Id Connect(Object* _owner, Handler _handler) {
    auto entry = std::make_shared<Entry>();
    entry->m_Id = ++m_LastId;
    entry->m_Owner = Ref<Object>(_owner);
    entry->m_HasOwner = _owner != nullptr;
    entry->m_Handler = std::move(_handler);
    m_Entries.push_back(entry);
    return entry->m_Id;
  }
  void Disconnect(Id _id) {
    std::erase_if(m_Entries, [&](const auto& _e) {
      if (_e->m_Id != _id) return false;
      _e->m_Connected = false;
      return true;
    });
  }
  // The handlers whose owner is alive (or that have none).
  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [](const auto& _e) {
      return !_e->m_HasOwner || _e->m_Owner;
    }));
  }
  void Emit(Args... _args) {
    std::erase_if(m_Entries, [](const auto& _e) { return _e->m_HasOwner && !_e->m_Owner; });
    const std::vector<std::shared_ptr<Entry>> snapshot = m_Entries;
    for (const auto& e : snapshot) {
      if (!e->m_Connected || (e->m_HasOwner && !e->m_Owner)) continue;
      e->m_Handler(_args...);
    }
  }

 private:
  struct Entry {
    Id m_Id = 0;
    Ref<Object> m_Owner;
    bool m_HasOwner = false;
    bool m_Connected = true;
    Handler m_Handler;
  };
  std::vector<std::shared_ptr<Entry>> m_Entries;
  Id m_LastId = 0;
};

}  // namespace Engine
