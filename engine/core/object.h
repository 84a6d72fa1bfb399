#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

class Object;

// A weak address of an engine object: a slot index plus the generation the slot had when the
// object was registered. Index 0 is a permanent empty slot so that a default handle is null.
struct Handle {
  std::uint32_t m_Index = 0;
  std::uint32_t m_Generation = 0;

  bool operator==(const Handle&) const = default;
};

// Process-wide table of live objects. Generations come from one counter that never repeats, so a
// handle from an earlier world or an earlier occupant of a slot never resolves to a new object.
class ObjectRegistry {
 public:
  static Handle Register(Object* _object);
  static void Release(Handle _handle);
  static Object* Resolve(Handle _handle) noexcept {
    const auto& slots = Slots();
    if (_handle.m_Index >= slots.size()) return nullptr;
    const Slot& slot = slots[_handle.m_Index];
    return slot.m_Generation == _handle.m_Generation ? slot.m_Object : nullptr;
  }
  static std::size_t LiveCount();

 private:
  struct Slot {
    Object* m_Object = nullptr;
    std::uint32_t m_Generation = 0;
  };
  // Read by every weak reference: defined here so that the read is inlined.
  static std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty: the null handle
    return slots;
  }
  static std::vector<std::uint32_t>& FreeSlots();
};

// Base of everything a weak reference can point at: scene objects, components and scenes.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle GetHandle() const { return m_Handle; }
  // False once the engine has released the object (it may still be in memory while being torn down).
  bool IsAlive() const { return ObjectRegistry::Resolve(m_Handle) == this; }

 protected:
  Object();
  // Called by the engine when destruction takes effect; the handle reads empty from then on.
  void ReleaseHandle();

 private:
  Handle m_Handle;
};

// A weak reference: reads as empty once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* _object) : m_Handle(_object ? _object->GetHandle() : Handle{}) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& _other) : Ref(static_cast<T*>(_other.Get())) {}  // NOLINT

  T* Get() const noexcept { return static_cast<T*>(ObjectRegistry::Resolve(m_Handle)); }
  T* operator->() const noexcept { return Get(); }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  bool IsSet() const { return m_Handle.m_Index != 0; }
  Handle GetHandle() const { return m_Handle; }
  void Reset() { m_Handle = {}; }

  // The same object as a U, or empty. Read through the object itself, so T may be a class only
  // declared where this is called.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(ObjectRegistry::Resolve(m_Handle)));
  }

  friend bool operator==(const Ref& _a, const Ref& _b) { return _a.m_Handle == _b.m_Handle; }
  friend bool operator==(const Ref& _a, const T* _b) { return _a.Get() == _b; }

 private:
  Handle m_Handle;
};

}  // namespace Engine
