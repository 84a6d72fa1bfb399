#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/flow/rival_board.h"

namespace Engine {
class SceneObject;
class VirtualCamera;
}  // namespace Engine

namespace Zarvo::Game {

class GearTemplate;
class Map;

// A rival's gear board, shown beside the player's map while the rival is viewed: the map's slots
// all open, the pack's gears for the rival's total level placed in slot order and turning, and what
// they would bring in. It holds only pictures of gears: nothing on it is part of the grid, pays or
// has a save record, so viewing a rival never changes the player's board or save. Its map makes it
// the level manager's rival board while the map is active.
class Map_ViewState : public Managers::RivalBoard {
 public:
  // One tile per slot of the map, in the layout's order, with its column and row (1, 1 at the
  // bottom left).
  struct Tile {
    Engine::Ref<Engine::SceneObject> m_Object;
    int m_Column = 1;
    int m_Row = 1;
  };
  // Shares of the screen the view's title (top) and its rate and close button (bottom) cover.
  static constexpr float kTopShare = 0.22F;
  static constexpr float kBottomShare = 0.3F;
  // Rows shown even for a rival of few gears.
  static constexpr int kMinRows = 2;

  Engine::Ref<Map> m_Map;  // whose pack and starter the rival's board uses
  std::vector<Tile> m_Tiles;
  Engine::Ref<Engine::SceneObject> m_StarterWheel;
  Engine::Ref<Engine::VirtualCamera> m_VCam;
  float m_SlotSpace = 1.25F;
  float m_Padding = 0.3F;

  int GetPlayerTotalLevel() const override;
  // Shows the view's camera and fills the board with gears whose levels add up to _level.
  void Setup(int _level) override;
  void CreateGears(int _level);
  void ClearGears();
  int GetTotalLevel() const;
  // The gears' base incomes, one revolution of each.
  float GetTotalIncome() const;
  // Per second of real time: a revolution of every gear per revolution of the player's starter.
  float GetTotalIncomePerSecond() const override;
  // The gears shown, in slot order.
  const std::vector<Engine::Ref<GearTemplate>>& GetGears() const { return m_Shown; }

 protected:
  void OnDisable() override;
  void OnUpdate() override;

 private:
  struct Placed {
    Engine::Ref<Engine::SceneObject> m_Object;
    Engine::Ref<Engine::SceneObject> m_Rotor;
    float m_Turn = 1.0F;  // neighbours turn opposite ways
  };
  // The tiles of the rows in use, and a camera that frames them with the starter.
  void Frame(int _rows);
  std::vector<Engine::Ref<GearTemplate>> m_Shown;
  std::vector<Placed> m_Placed;
};

}  // namespace Zarvo::Game
