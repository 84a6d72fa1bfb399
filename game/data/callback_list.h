#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Zarvo::Data {

// A multicast callback. A subscriber given with its owner object is skipped once that object is
// destroyed, so a listener that forgot to unsubscribe is never called on a dead object. A call works
// on the list as it was when it began: subscribers added during it wait for the next call, and
// one removed during it is not called if not yet reached.
template <class... Args>
class CallbackList {
 public:
  using Id = std::uint64_t;
  using Callback = std::function<void(Args...)>;

  Id Add(Callback _callback, Engine::Object* _owner = nullptr) {
    const Id id = ++m_NextId;
    m_Entries.push_back({id, std::move(_callback), _owner, _owner != nullptr});
    return id;
  }
  void Remove(Id _id) {
    std::erase_if(m_Entries, [&](const Entry& _e) { return _e.m_Id == _id; });
  }
  // True when no live subscriber is left.
  bool Empty() const {
    return std::none_of(m_Entries.begin(), m_Entries.end(), [](const Entry& _e) { return _e.IsLive(); });
  }
  void Invoke(Args... _args) {
    const std::vector<Entry> snapshot = m_Entries;
    for (const Entry& entry : snapshot) {
      if (!entry.IsLive() || !Contains(entry.m_Id)) continue;
      entry.m_Callback(_args...);
    }
  }

 private:
  struct Entry {
    Id m_Id;
    Callback m_Callback;
    Engine::Ref<Engine::Object> m_Owner;
    bool m_HasOwner;
    bool IsLive() const { return m_Callback && (!m_HasOwner || m_Owner); }
  };
  bool Contains(Id _id) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& _e) { return _e.m_Id == _id; });
  }

  std::vector<Entry> m_Entries;
  Id m_NextId = 0;
};

}  // namespace Zarvo::Data
