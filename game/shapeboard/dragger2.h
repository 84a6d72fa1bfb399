#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/finger.h"

namespace Zarvo::Game {

class BaseSlot;
class Shape_Main;

// One dragger for every shape of the board, on touch gestures: a shape picked by a touch follows
// that finger; at the release point another shape merges with it (equal ids) or swaps with it, an
// unlocked empty slot takes it, and anything else puts it back. Only on the idle board; an ad
// opening puts a carried shape back.
class Dragger2 : public Engine::Component {
 public:
  static constexpr float kDragDepth = -3.0F;

  glm::vec3 m_Offset{0.0F, 0.5F, 0.0F};
  Engine::Ref<Shape_Main> m_DraggingItem;
  Engine::Ref<BaseSlot> m_LastHighlightSlot;

  void OnTouchStart(const Engine::Finger& _finger);
  void OnDrag(const Engine::Finger& _finger);
  void OnTouchUp(const Engine::Finger& _finger);
  void ReverPos();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  int m_Finger = -1;
  bool m_ByMouse = false;
  std::uint64_t m_DownId = 0;
  std::uint64_t m_DragId = 0;
  std::uint64_t m_UpId = 0;
  std::uint64_t m_InterstitialId = 0;
  std::uint64_t m_RewardedId = 0;
};

}  // namespace Zarvo::Game
