#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace Engine {

// Records the sensor contacts Box2D reports during a step (or when a fixture is destroyed), so
// that they are delivered after the step, when the world may be changed again. Of the two
// colliders of a contact, m_A is the one created first.
class ContactQueue final : public b2ContactListener {
 public:
  struct Event {
    Ref<Collider> m_A;
    Ref<Collider> m_B;
    bool m_Enter = false;
    std::uint64_t m_SerialA = 0;  // the colliders' creation order, kept for the sort after the step
    std::uint64_t m_SerialB = 0;
  };

  void BeginContact(b2Contact* _contact) override { Record(_contact, true); }
  void EndContact(b2Contact* _contact) override { Record(_contact, false); }

  bool IsEmpty() const { return m_Events.empty(); }
  // The step's events, in the order of their colliders' creation (the pair of the oldest first,
  // then by the younger of each pair; one pair's events as they happened): which of two bullets
  // that hit in one step counts first must not depend on Box2D's broad-phase bookkeeping.
  std::vector<Event> Take();

 private:
  void Record(b2Contact* _contact, bool _enter);

  std::vector<Event> m_Events;
};

}  // namespace Engine
