#pragma once

#include <memory>
#include <vector>

#include "game/data/game_progress.h"
#include "game/scenes/map_layout.h"

namespace Engine {
class SceneObject;
class World;
}  // namespace Engine
namespace Zarvo::Data {
class GearPackList;
}

namespace Zarvo::Game {

class Map;
class Map_ViewState;

// Turns map layouts into gear boards: every map of content/levels/maps under the level's map
// controller, and the board's controls (tap speed-up, drag and drop, the per-second label).
class GearBoardBuilder {
 public:
  static constexpr const char* kMapsFolder = "Levels/Maps";

  // The whole board of a level scene below its root; the map controller goes on _mapController.
  // Missing or broken content leaves fewer maps, with an error line each.
  static void BuildLevelBoard(Engine::SceneObject& _levelRoot, Engine::SceneObject& _mapController);
  // The start gears of every map of the map list, as a new game is given them.
  static std::vector<Data::GivenGear> StartGears(Engine::AssetStore& _store);
  // One map below _parent, hidden until it is activated.
  static Map& BuildMap(Engine::SceneObject& _parent, const MapLayout::Data& _layout,
                       std::shared_ptr<Data::GearPackList> _pack);
  // The board a viewed rival's gears are shown on, beside the map's own, hidden until a rival is
  // viewed.
  static Map_ViewState& BuildViewBoard(Engine::SceneObject& _container, const MapLayout::Data& _layout, Map& _map);
  // Tap speed-up and drag and drop below _parent.
  static void BuildControls(Engine::SceneObject& _parent);
};

}  // namespace Zarvo::Game
