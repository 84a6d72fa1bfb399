#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// The components that take one per-frame hook, in the order they joined. Removal leaves a hole that
// is closed after the walk, so a hook may disable any component, itself included.
class FrameList {
 public:
  explicit FrameList(int _slot) : m_Slot(_slot) {}

  void Add(Component& _component);
  void Remove(Component& _component);
  bool Contains(const Component& _component) const;

  template <class Fn>
  void ForEach(Fn&& _fn) {
    ++m_Walking;
    const std::size_t count = m_Items.size();  // joined during the walk: next frame
    for (std::size_t i = 0; i < count; ++i)
      if (Component* c = m_Items[i]) _fn(*c);
    --m_Walking;
    if (m_Walking == 0 && m_Holes > 0) Compact();
  }
  std::size_t Size() const { return m_Items.size() - m_Holes; }

 private:
  void Compact();

  int m_Slot;
  std::vector<Component*> m_Items;  // non-owning: a component leaves before it is freed
  std::size_t m_Holes = 0;
  int m_Walking = 0;
};

}  // namespace Engine
