#pragma once

#include <glm/glm.hpp>

#include "game/data/game_data_slot.h"
#include "game/data/remote_sections.h"

namespace Engine {
class CameraTargetGroup;
}

namespace Zarvo::Game {

// What the shape board asks of the rest of the game: the board state, its save and remote slot
// lists, the income factor of the "Income" upgrade and the camera group of the level.
class ShapeBoardContext {
 public:
  // The level's board state is the rival view: slots then write nothing and raise nothing.
  static bool InView();
  static bool InClicker();
  // The save's shape-board slot records; null without save data.
  static Data::Local::SlotData* SlotData();
  // The remote slot entries; null without the remote configuration.
  static const Data::Remote::SlotRemoteData* RemoteSlots();
  // The "Income" upgrade is a percentage that starts at 0: 1 + value / 100, as on the gear board.
  static float IncomeFactor();
  // The remote colour intensity mapped to a glow that keeps the colour's hue: the renderer adds
  // emission and clamps, so colour x intensity would turn every shape white.
  static glm::vec4 Glow(const glm::vec4& _color);
  static Engine::CameraTargetGroup* CameraTargetGroup();
};

}  // namespace Zarvo::Game
