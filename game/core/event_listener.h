#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

#include "engine/core/object.h"
#include "game/core/event_payload.h"

namespace Zarvo::Managers {

// A listener of the event bus: a target object and its handler. Two listeners are the same when
// both the target and the handler are, so one handler registered twice is called twice. A listener
// whose target has been destroyed is never called.
class EventListener {
 public:
  using Callback = std::function<void(const EventPayload&)>;

  template <class C>
  static EventListener Of(C* _target, void (C::*_method)(const EventPayload&)) {
    static_assert(std::is_base_of_v<Engine::Object, C>);
    static_assert(sizeof(_method) <= sizeof(Key::m_Bytes));
    EventListener l;
    l.m_Target = _target;
    l.m_HasTarget = _target != nullptr;
    l.m_Key.m_Type = typeid(C);
    std::memcpy(l.m_Key.m_Bytes.data(), &_method, sizeof(_method));
    l.m_Callback = [_target, _method](const EventPayload& _payload) { (_target->*_method)(_payload); };
    return l;
  }
  // A handler that is not a method (tests, code without an object): identified by the target (may
  // be null) and an id chosen by the caller.
  static EventListener Of(Engine::Object* _target, std::uintptr_t _id, Callback _callback) {
    EventListener l;
    l.m_Target = _target;
    l.m_HasTarget = _target != nullptr;
    l.m_Key.m_Type = typeid(Callback);
    std::memcpy(l.m_Key.m_Bytes.data(), &_id, sizeof(_id));
    l.m_Callback = std::move(_callback);
    return l;
  }

  bool operator==(const EventListener& _other) const {
    return m_Target == _other.m_Target && m_Key.m_Type == _other.m_Key.m_Type && m_Key.m_Bytes == _other.m_Key.m_Bytes;
  }
  bool IsTargetGone() const { return m_HasTarget && !m_Target; }
  void Invoke(const EventPayload& _payload) const {
    if (!IsTargetGone() && m_Callback) m_Callback(_payload);
  }

 private:
  struct Key {
    std::type_index m_Type = typeid(void);
    std::array<unsigned char, 16> m_Bytes{};
  };
  Engine::Ref<Engine::Object> m_Target;
  bool m_HasTarget = false;
  Key m_Key;
  Callback m_Callback;
};

}  // namespace Zarvo::Managers
