#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"

namespace Zarvo::Game {

class Gear;

// The level number written on a gear.
class LevelIndicator : public Engine::Component {
 public:
  Engine::Ref<Engine::WorldText> m_LevelText;
  Engine::Ref<Gear> m_Gear;

  void UpdateElements();

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  int m_WrittenLevel = 0;
  Engine::Ref<Engine::WorldText> m_WrittenTo;  // the text m_WrittenLevel was last written to
};

}  // namespace Zarvo::Game
