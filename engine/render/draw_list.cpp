/*
 * Keeps a flat, unordered array of drawables in which each item stores its own index. That index
 * makes both joining and leaving constant-time, and -1 marks a drawable that is in no list.
 */
#include "engine/render/draw_list.h"

#include "engine/core/world.h"
#include "engine/render/drawable.h"

namespace Engine {

DrawList& DrawList::Of(World& _world) {
  if (auto* list = _world.GetService<DrawList>()) return *list;
  return _world.AddService<DrawList>();
}

void DrawList::Add(Drawable& _drawable) {
  // A drawable already listed is left alone, so adding twice does not duplicate it.
  if (_drawable.m_ListIndex >= 0) return;
  _drawable.m_ListIndex = static_cast<std::int32_t>(m_Items.size());
  m_Items.push_back(&_drawable);
}

void DrawList::Remove(Drawable& _drawable) {
  const std::int32_t index = _drawable.m_ListIndex;
  // The pointer comparison also rejects a drawable whose index belongs to another world's list.
  if (index < 0 || static_cast<std::size_t>(index) >= m_Items.size() || m_Items[static_cast<std::size_t>(index)] != &_drawable)
    return;
  // Order does not matter here: the renderer sorts every frame.
  Drawable* last = m_Items.back();
  m_Items[static_cast<std::size_t>(index)] = last;
  last->m_ListIndex = index;
  m_Items.pop_back();
  // Must come after the last item's index is set: when the removed drawable is itself the last,
  // both writes hit the same field.
  _drawable.m_ListIndex = -1;
}

}  // namespace Engine
