/*
 * Keeps components in joining order, each storing its own index for this slot, so that testing
 * membership needs no search.
 */
#include "engine/core/frame_list.h"

#include "engine/core/component.h"

namespace Engine {

void FrameList::Add(Component& _component) {
  std::int32_t& index = _component.m_ListIndex[m_Slot];
  if (index >= 0) return;
  index = static_cast<std::int32_t>(m_Items.size());
  m_Items.push_back(&_component);
}

void FrameList::Remove(Component& _component) {
  std::int32_t& index = _component.m_ListIndex[m_Slot];
  if (index < 0) return;
  // Blanked, not erased, so that the indices of a running walk keep their meaning.
  m_Items[static_cast<std::size_t>(index)] = nullptr;
  index = -1;
  ++m_Holes;
  if (m_Walking == 0) Compact();
}

bool FrameList::Contains(const Component& _component) const { return _component.m_ListIndex[m_Slot] >= 0; }

void FrameList::Compact() {
  std::size_t out = 0;
  for (Component* c : m_Items) {
    if (c == nullptr) continue;
    // For a, null, b the entry b moves from 2 to 1, so its stored index must follow.
    c->m_ListIndex[m_Slot] = static_cast<std::int32_t>(out);
    m_Items[out++] = c;
  }
  m_Items.resize(out);
  m_Holes = 0;
}

}  // namespace Engine
