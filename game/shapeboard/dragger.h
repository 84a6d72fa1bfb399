#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/finger.h"

namespace Zarvo::Game {

class BaseSlot;
class Shape_Main;

// Drags the one shape it sits on with the pointer that pressed it: the slot under the drag ray
// where the pointer is let go takes it (an unlocked empty slot, or a merge with an equal shape);
// anything else, nothing under it included, puts it back. A board uses either this on each shape or one Dragger2 for all.
class Dragger : public Engine::Component {
 public:
  glm::vec3 m_Offset{0.0F, 0.5F, 0.0F};
  Engine::Ref<Shape_Main> m_ShapeMain;
  // Where the shape was when pressed: the drag keeps its depth.
  glm::vec3 m_ScreenPoint{0.0F};
  Engine::Ref<BaseSlot> m_Slot;

  void OnPointerDown(const Engine::Finger& _finger);
  void OnPointerDrag(const Engine::Finger& _finger);
  void OnPointerUp(const Engine::Finger& _finger);
  void ReverPos();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  // Moves the shape under the finger and takes the slot its ray meets, or none.
  void Follow(const Engine::Finger& _finger);

  int m_Finger = -1;  // the finger that pressed this shape; -1 while none
  std::uint64_t m_DownId = 0;
  std::uint64_t m_DragId = 0;
  std::uint64_t m_UpId = 0;
};

}  // namespace Zarvo::Game
