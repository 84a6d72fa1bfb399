#pragma once

#include "engine/render/drawable.h"

namespace Engine {

// A circle outline centred on its object: the band from m_Radius - m_Thickness to m_Radius.
// m_FillAmount below 1 draws only that share of the band, clockwise from the top (a progress ring).
class Ring final : public Drawable {
 public:
  Ring() : Drawable(Kind::Ring) {}

  float m_Radius = 0.5F;
  float m_Thickness = 0.05F;
  float m_FillAmount = 1.0F;
};

}  // namespace Engine
