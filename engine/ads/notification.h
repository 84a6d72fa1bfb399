#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

// A multicast notification of an outside service. A handler added with its owner object is skipped
// once that owner is destroyed. Raising works on the handlers as they were when it began: one added
// meanwhile waits for the next raise, one removed meanwhile is not called if not yet reached.
template <class... Args>
class Notification {
 public:
  using Id = std::uint64_t;
  using Handler = std::function<void(Args...)>;

  Id Add(Handler _handler, Object* _owner = nullptr) {
    const Id id = ++m_NextId;
    m_Entries.push_back({id, std::move(_handler), Ref<Object>(_owner), _owner != nullptr});
    return id;
  }
  void Remove(Id _id) {
    std::erase_if(m_Entries, [&](const Entry& _e) { return _e.m_Id == _id; });
  }
  void Clear() { m_Entries.clear(); }
  // Handlers whose owner (if any) is alive.
  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& _e) { return _e.IsLive(); }));
  }
  void Raise(Args... _args) {
    const std::vector<Entry> snapshot = m_Entries;
    for (const Entry& entry : snapshot)
      if (entry.IsLive() && Contains(entry.m_Id)) entry.m_Handler(_args...);
  }

 private:
  struct Entry {
    Id m_Id;
    Handler m_Handler;
    Ref<Object> m_Owner;
    bool m_HasOwner;
    bool IsLive() const { return m_Handler && (!m_HasOwner || m_Owner); }
  };
  bool Contains(Id _id) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& _e) { return _e.m_Id == _id; });
  }

  std::vector<Entry> m_Entries;
  Id m_NextId = 0;
};

}  // namespace Engine
