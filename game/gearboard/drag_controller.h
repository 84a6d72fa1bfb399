#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/finger.h"
#include "engine/physics/layer_mask.h"

namespace Zarvo::Game {

class BaseGridSlot;
class Gear;

// Pick a gear up, carry it over the board, drop it: onto an empty unlocked slot to move it, onto an
// equal gear to merge, onto another gear to swap. The carried gear then glides back into whichever
// slot holds it. Acts on the grid of the active map.
class DragController : public Engine::Component {
 public:
  // A carried gear is held at this depth, towards the camera, off the board plane.
  static constexpr float kCarryDepth = -2.0F;
  // The grid's copy of the level-one template made at counter 1: the tutorial keeps it in its slot.
  static constexpr const char* kTutorialGearName = "Circle_1(Clone)_1";
  // A carried gear is drawn over every other board piece: panels, gears, numbers, popups.
  static constexpr int kCarriedOrderLift = 1000;
  // A press lifts the gear at once: its wheel grows a little until the finger lets go.
  static constexpr float kPressScale = 1.15F;

  glm::vec3 m_Offset{0.0F, 0.5F, 0.0F};
  Engine::LayerMask m_InteractionLayers = Engine::LayerMask::None();
  Engine::Ref<Gear> m_DraggingGear;
  Engine::Ref<Engine::SceneObject> m_DestinationObject;
  Engine::Ref<BaseGridSlot> m_LastHittedSlot;

  // The touch-gesture handlers, connected while the controller is enabled.
  void OnFingerDown(const Engine::Finger& _finger);
  void OnFingerUp(const Engine::Finger& _finger);
  void OnDragStart(const Engine::Finger& _finger);
  void OnDrag(const Engine::Finger& _finger);
  void OnTouchUp(const Engine::Finger& _finger);
  void ResetDragging();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  // The gear under a finger that may pick it up, or none.
  Gear* Pickable(const Engine::Finger& _finger) const;
  void Press(Gear* _gear);
  void RaiseDrawOrder(Gear& _gear, int _lift);

  Engine::Ref<Gear> m_PressedGear;
  Engine::Ref<Gear> m_RaisedGear;  // carried, drawn over the board until the drop
  bool m_CarriedByMouse = false;
  std::uint64_t m_FingerDownId = 0;
  std::uint64_t m_FingerUpId = 0;
  std::uint64_t m_DragStartId = 0;
  std::uint64_t m_DragId = 0;
  std::uint64_t m_TouchUpId = 0;
};

}  // namespace Zarvo::Game
