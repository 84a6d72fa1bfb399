#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"

namespace Zarvo::Game {

// A main shape's level, written once its shape is known.
class ShapeLevelBar : public Engine::Component {
 public:
  Engine::Ref<Engine::WorldText> m_Text;

 protected:
  void OnStart() override;
};

// An on/off flag of a shape's ball; nothing else reads it.
class ShapeBallMover : public Engine::Component {
 public:
  bool m_isActive = false;

  void Active() { m_isActive = true; }
  void DeActive() { m_isActive = false; }
};

}  // namespace Zarvo::Game
