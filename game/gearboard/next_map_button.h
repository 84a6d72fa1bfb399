#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"

namespace Zarvo::Game {

// A label with the remote text about the next map; it has no action of its own.
class NextMapButton : public Engine::Component {
 public:
  Engine::Ref<Engine::WorldText> m_Text;

 protected:
  void OnStart() override;
};

}  // namespace Zarvo::Game
