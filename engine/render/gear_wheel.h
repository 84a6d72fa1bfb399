#pragma once

#include "engine/render/drawable.h"

namespace Engine {

// A toothed wheel centred on its object: a body disc out to the root radius, m_Teeth teeth out to
// the outer radius, and an optional hole. Turning the object turns the teeth.
class GearWheel final : public Drawable {
 public:
  GearWheel() : Drawable(Kind::GearWheel) {}

  int m_Teeth = 10;
  float m_OuterRadius = 0.5F;       // tooth tips, world units before scale
  float m_RootRadius = 0.4F;        // tooth roots: the body
  float m_HoleRadius = 0.0F;        // 0: no hole
  float m_ToothTipFraction = 0.3F;  // share of one tooth pitch taken by the flat tip (the base takes 0.55)
};

}  // namespace Engine
