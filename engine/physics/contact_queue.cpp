/*
 * Queues a contact only when at least one side is a sensor.
 */
#include "engine/physics/contact_queue.h"

#include <box2d/box2d.h>

namespace Engine {

void ContactQueue::Record(b2Contact* _contact, bool _enter) {
  b2Fixture* a = _contact->GetFixtureA();
  b2Fixture* b = _contact->GetFixtureB();
  if (!a->IsSensor() && !b->IsSensor()) return;
  m_Events.push_back({Ref<Collider>(Collider::Of(*a)), Ref<Collider>(Collider::Of(*b)), _enter});
}

std::vector<ContactQueue::Event> ContactQueue::Take() {
  std::vector<Event> out;
  // The swap leaves the queue empty, so events recorded during delivery form a new batch.
  out.swap(m_Events);
  return out;
}

}  // namespace Engine
