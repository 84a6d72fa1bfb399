#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "engine/core/object.h"

namespace Zarvo::Managers {

// An enumeration value that remembers its type, so a listener reads it back as that type.
struct EnumValue {
  std::type_index m_Type = typeid(void);
  std::int64_t m_Value = 0;
};

// One boxed payload value: int, long, float, bool, string, enumeration, object reference, or any
// other record (read back with GetRecord<T>).
using BoxedValue =
    std::variant<std::int32_t, std::int64_t, float, bool, std::string, EnumValue, Engine::Ref<Engine::Object>, std::any>;

using EventParams = std::map<std::string, BoxedValue>;
// Null means "no payload". Each raised event gets a fresh map, which listeners may keep.
using EventPayload = std::shared_ptr<const EventParams>;

template <class E>
  requires std::is_enum_v<E>
BoxedValue BoxEnum(E _value) {
  return EnumValue{typeid(E), static_cast<std::int64_t>(_value)};
}
inline BoxedValue BoxObject(Engine::Object* _object) { return Engine::Ref<Engine::Object>(_object); }
template <class T>
BoxedValue BoxRecord(T _record) {
  return std::any(std::move(_record));
}

inline EventPayload MakePayload(std::initializer_list<std::pair<const std::string, BoxedValue>> _entries) {
  return std::make_shared<const EventParams>(_entries);
}

// Typed reads; nothing (or the fallback) when the key is absent or holds another type.
template <class T>
const T* GetValue(const EventPayload& _payload, const std::string& _key) {
  if (!_payload) return nullptr;
  auto it = _payload->find(_key);
  return it == _payload->end() ? nullptr : std::get_if<T>(&it->second);
}
inline std::int32_t GetInt(const EventPayload& _payload, const std::string& _key, std::int32_t _fallback = 0) {
  const auto* v = GetValue<std::int32_t>(_payload, _key);
  return v ? *v : _fallback;
}
inline float GetFloat(const EventPayload& _payload, const std::string& _key, float _fallback = 0.0F) {
  const auto* v = GetValue<float>(_payload, _key);
  return v ? *v : _fallback;
}
inline std::string GetString(const EventPayload& _payload, const std::string& _key) {
  const auto* v = GetValue<std::string>(_payload, _key);
  return v ? *v : std::string();
}
template <class E>
  requires std::is_enum_v<E>
bool GetEnum(const EventPayload& _payload, const std::string& _key, E& _out) {
  const auto* v = GetValue<EnumValue>(_payload, _key);
  if (v == nullptr || v->m_Type != typeid(E)) return false;
  _out = static_cast<E>(v->m_Value);
  return true;
}
// The object of the named class, or null when absent, of another class, or destroyed.
template <class T>
T* GetObject(const EventPayload& _payload, const std::string& _key) {
  const auto* v = GetValue<Engine::Ref<Engine::Object>>(_payload, _key);
  return v ? dynamic_cast<T*>(v->Get()) : nullptr;
}
template <class T>
const T* GetRecord(const EventPayload& _payload, const std::string& _key) {
  const auto* v = GetValue<std::any>(_payload, _key);
  return v ? std::any_cast<T>(v) : nullptr;
}

}  // namespace Zarvo::Managers
