/*
 * Turns Box2D's contact callbacks into events, dropping pairs without a sensor, and hands them out
 * as a sorted batch.
 */
#include "engine/physics/contact_queue.h"

#include <algorithm>
#include <utility>

#include <box2d/box2d.h>

namespace Engine {

void ContactQueue::Record(b2Contact* _contact, bool _enter) {
  b2Fixture* a = _contact->GetFixtureA();
  b2Fixture* b = _contact->GetFixtureB();
  if (!a->IsSensor() && !b->IsSensor()) return;
  Collider* first = Collider::Of(*a);
  Collider* second = Collider::Of(*b);
  // Box2D's own order of a pair follows its broad-phase bookkeeping; the older collider hears first.
  if (first != nullptr && second != nullptr && second->GetSerial() < first->GetSerial()) std::swap(first, second);
  m_Events.push_back({Ref<Collider>(first), Ref<Collider>(second), _enter, first != nullptr ? first->GetSerial() : 0,
                      second != nullptr ? second->GetSerial() : 0});
}

std::vector<ContactQueue::Event> ContactQueue::Take() {
  std::vector<Event> out;
  // Empties the queue before delivery, so events caused by handlers form a new batch.
  out.swap(m_Events);
  // Serial pairs (2,5), (1,9), (2,3) come out as (1,9), (2,3), (2,5); stability keeps one pair's
  // enter and exit in order.
  std::stable_sort(out.begin(), out.end(), [](const Event& _a, const Event& _b) {
    return _a.m_SerialA != _b.m_SerialA ? _a.m_SerialA < _b.m_SerialA : _a.m_SerialB < _b.m_SerialB;
  });
  return out;
}

}  // namespace Engine
