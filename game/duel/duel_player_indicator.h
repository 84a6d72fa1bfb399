#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"

namespace Zarvo::Game {

class BaseDuelPlayer;

// Writes the total level of the side it sits in (the nearest side among its parents).
class DuelPlayerIndicator : public Engine::Component {
 public:
  Engine::Ref<Engine::WorldText> m_TotalLevelText;
  Engine::Ref<BaseDuelPlayer> m_BaseDuelPlayer;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Zarvo::Game
