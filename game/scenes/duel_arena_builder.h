#pragma once

#include "game/scenes/duel_arena_layout.h"

namespace Engine {
class SceneObject;
}

namespace Zarvo::Game {

class DuelController;

// Turns the arena layout into the duel of a level scene: the controller on the level manager's
// duel object, its camera, walls, countdown, and both sides with their tracks, shape and bullet
// templates, name plates and the layer table.
class DuelArenaBuilder {
 public:
  static constexpr const char* kFolder = "Levels/Duel";

  // The content's arena on _duelObject; without one (an error line) the level has no duel.
  static DuelController* BuildLevelDuel(Engine::SceneObject& _duelObject);
  static DuelController& Build(Engine::SceneObject& _duelObject, const DuelArenaLayout::Data& _layout);
};

}  // namespace Zarvo::Game
