#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class VirtualCamera;
class World;
}

namespace Zarvo::Game {

class Grid;

// Frames what the player can use now: the open slots, the next group on offer above them, the
// inventory below and the starter and row badges beside them, inside the screen's board area
// (between the top bar and the upgrade cards). A new board's two rows get large tiles; the view
// widens as groups open. Works on the map-local position of its virtual camera.
class BoardFraming : public Engine::Component {
 public:
  struct View {
    glm::vec2 m_Center{0.0F};
    float m_Size = 1.0F;  // orthographic: half the height shown
  };

  Engine::Ref<Grid> m_Grid;
  Engine::Ref<Engine::VirtualCamera> m_VCam;
  // Map-local x of the starter's left edge and of the row badges' right edge.
  float m_LeftEdge = -3.0F;
  float m_RightEdge = 3.75F;
  // Shares of the screen height the top bar and the upgrade cards cover.
  float m_TopShare = 0.15F;
  float m_BottomShare = 0.23F;
  // Share of the screen width kept free on the left, for the boost buttons.
  float m_LeftShare = 0.0F;
  float m_Padding = 0.3F;  // world units kept around the framed pieces
  // How fast the view follows a change (per second of real time).
  float m_Sharpness = 5.0F;

  // The parts of the screen that bars and columns cover, as shares of its height and width.
  struct Area {
    float m_TopShare = 0.0F;
    float m_BottomShare = 0.0F;
    float m_LeftShare = 0.0F;
  };

  // The view that frames the board as it is now, for a screen of that aspect (width over height).
  View Target(float _aspect) const;
  // The smallest view that shows the box _min.._max whole in the screen's free area.
  static View Fit(const glm::vec2& _min, const glm::vec2& _max, float _aspect, const Area& _area);
  // Width over height of the world's screen (a phone's 9:16 without one).
  static float ScreenAspect(const Engine::World& _world);
  // Jumps to the target at once (the map was just shown).
  void Snap();
  // Whether the view now shown holds the map-local heights _bottom to _top inside the board area.
  bool Shows(float _bottom, float _top) const;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  float Aspect() const;
  void Apply(const View& _view);
  // Shows the offers the view holds whole, hides the others.
  void ShowOffersInView();
  View m_Shown;
};

}  // namespace Zarvo::Game
