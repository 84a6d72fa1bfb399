#pragma once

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
  };

  void BeginContact(b2Contact* _contact) override { Record(_contact, true); }
  void EndContact(b2Contact* _contact) override { Record(_contact, false); }

  bool IsEmpty() const { return m_Events.empty(); }
  std::vector<Event> Take();

 private:
  void Record(b2Contact* _contact, bool _enter);

  std::vector<Event> m_Events;
};

}  // namespace Engine
