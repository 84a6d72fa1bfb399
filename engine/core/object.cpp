/*
 * Gives each live object a slot and a fresh generation: construction registers it, and whichever
 * comes first of ReleaseHandle and the destructor empties the slot and queues its index for reuse,
 * last freed first.
 */
#include "engine/core/object.h"

namespace Engine {

namespace {
std::uint32_t g_NextGeneration = 1;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

Handle ObjectRegistry::Register(Object* _object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  std::uint32_t index = 0;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  const std::uint32_t generation = g_NextGeneration++;
  slots[index] = Slot{_object, generation};
  return Handle{index, generation};
}

void ObjectRegistry::Release(Handle _handle) {
  auto& slots = Slots();
  if (_handle.m_Index == 0 || _handle.m_Index >= slots.size()) return;
  Slot& slot = slots[_handle.m_Index];
  // A second release of the same handle stops here, as the slot's generation has changed;
  // otherwise its index would enter the free list twice.
  if (slot.m_Generation != _handle.m_Generation) return;
  slot = Slot{};
  FreeSlots().push_back(_handle.m_Index);
}

std::size_t ObjectRegistry::LiveCount() { return Slots().size() - 1 - FreeSlots().size(); }

Object::Object() : m_Handle(ObjectRegistry::Register(this)) {}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle() {
  ObjectRegistry::Release(m_Handle);
}

}  // namespace Engine
