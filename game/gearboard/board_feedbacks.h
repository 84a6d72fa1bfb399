#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/finger.h"
#include "game/core/event_payload.h"

namespace Zarvo::Game {

class BaseGridSlot;

// The board's answers to the player beyond the rules: a ripple where a tap lands on the board, and
// the pop of a merge during play (the merged slot's merge feedbacks, which the grid itself plays
// only outside play).
class BoardFeedbacks : public Engine::Component {
 public:
  glm::vec4 m_RippleColor{1.0F, 1.0F, 1.0F, 0.7F};
  // Towards the camera from the board plane: over slots and gears.
  float m_RippleDepth = -1.0F;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTap(const Engine::Finger& _finger);
  void OnPlacedSlot(const Managers::EventPayload& _payload);
  void OnMergeGears(const Managers::EventPayload& _payload);

  // The grid places the merged gear, then announces the merge: the slot placed last is its slot.
  Engine::Ref<BaseGridSlot> m_LastPlaced;
  std::uint64_t m_TapId = 0;
};

}  // namespace Zarvo::Game
