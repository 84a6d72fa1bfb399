#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/shapeboard/shape_grid.h"

namespace Engine {
class VirtualCamera;
}

namespace Zarvo::Game {

class GridController;

// A rival's shape board, built on a second board of the level while the rival is viewed: every
// slot unlocked, no merge slots, and main shapes picked from the player's templates so that their
// base incomes add up to a number made from the player's progress and the rival's offset. Its
// slots have ids no save record carries, so the player's save is never touched. While it is shown
// its crossings animate and pay as the player's do.
class GridController_ViewState : public ShapeGrid {
 public:
  // The view board's slots are "View" + the player's slot ids.
  static constexpr const char* kIdPrefix = "View";

  Engine::Ref<Engine::VirtualCamera> m_VCam;

  // Shows the view's camera and fills the board for _value.
  void Setup(int _value);
  void ShowRival(int _level) override { Setup(_level); }
  void CreateShapes(int _value);
  void ClearShapes();
  // In the view state, once: an inner shape on every crossing, then every slot unlocked.
  void UnlockSlots();
  // Every main slot follows the view's own crossings.
  void FindReleateds();

  // The player's board, whose templates the view uses.
  static GridController* Templates();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { CheckCurrency(); }
  const ShapeTemplate* MainShapeTemplate(const std::string& _id) const override;
  const Engine::Template* InnerShapeTemplate() const override;
};

}  // namespace Zarvo::Game
