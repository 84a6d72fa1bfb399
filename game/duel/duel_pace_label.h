#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"

namespace Zarvo::Game {

class BaseDuelPlayer;

// What a tap does in the duel, shown: the army's pace against its base ("x1.8 PACE"), lit while a
// tap's speed-up runs, and a swell of the label at every tap.
class DuelPaceLabel : public Engine::Component {
 public:
  Engine::Ref<BaseDuelPlayer> m_Player;
  Engine::Ref<Engine::WorldText> m_Text;
  glm::vec4 m_RestColor{0.66F, 0.69F, 0.74F, 1.0F};
  glm::vec4 m_FastColor{1.0F, 0.79F, 0.24F, 1.0F};
  float m_Swell = 1.35F;  // the label's size just after a tap

  // "x" and the pace to one decimal, then " PACE".
  static std::string PaceText(float _pace);

 protected:
  void OnUpdate() override;

 private:
  float m_LastDuration = 0.0F;
};

}  // namespace Zarvo::Game
