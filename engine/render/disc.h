#pragma once

#include "engine/render/drawable.h"

namespace Engine {

// A filled circle centred on its object.
class Disc final : public Drawable {
 public:
  Disc() : Drawable(Kind::Disc) {}

  float m_Radius = 0.5F;
};

}  // namespace Engine
