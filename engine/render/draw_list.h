#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/service.h"

namespace Engine {

class Drawable;
class World;

// The enabled drawables of a world, so the renderer does not walk the scene tree each frame.
// Drawables join when enabled and leave when disabled, which happens before they are freed.
class DrawList final : public Service {
 public:
  static DrawList& Of(World& _world);

  void Add(Drawable& _drawable);
  void Remove(Drawable& _drawable);
  const std::vector<Drawable*>& Items() const { return m_Items; }
  std::size_t Size() const { return m_Items.size(); }

 private:
  std::vector<Drawable*> m_Items;  // non-owning, see above
};

}  // namespace Engine
