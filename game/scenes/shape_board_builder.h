#pragma once

#include <memory>
#include <string>

#include "game/scenes/shape_board_layout.h"

namespace Engine {
class Scene;
class SceneObject;
class World;
}  // namespace Engine

namespace Zarvo::Game {

class GridController;
class GridController_ViewState;

// The shape board as a level kind of its own: the level manager, the board of
// content/levels/shapeboard, its cameras and its controls (one dragger for all shapes, tap
// speed-up).
class ShapeBoardBuilder {
 public:
  static constexpr const char* kSceneName = "ShapeBoard_1";
  static constexpr const char* kFolder = "Levels/ShapeBoards";

  // A layout that cannot be found gives one error line and a level without a board.
  static void Build(Engine::Scene& _scene);
  // The layout of that name in content/levels/shapeboard; null, with an error line, when there is none.
  static std::shared_ptr<ShapeBoardLayout> FindLayout(Engine::World& _world, const std::string& _name);
  // The board of a layout below _parent: slots, cascade, templates and cameras; the board's object
  // holds the controller. A side outside 1 to 9 crossings is brought into that range, with a warning.
  static GridController& BuildBoard(Engine::SceneObject& _parent, const ShapeBoardLayout::Data& _authored);
  // The board a viewed rival's shapes are shown on: the layout's main and inner slots (no merge
  // slots, no price tags) with "View"-prefixed ids, beside the player's board and with its own
  // camera; inactive until a rival is viewed.
  static GridController_ViewState& BuildViewBoard(Engine::SceneObject& _parent, const ShapeBoardLayout::Data& _layout);
  // One dragger for the whole board and the tap speed-up, below _parent.
  static void BuildControls(Engine::SceneObject& _parent);
};

}  // namespace Zarvo::Game
