/*
 * Lets each object trigger a gate once, by remembering the objects that have passed.
 */
#include "game/runner/gate.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace Zarvo::RunnerGenerator {

bool Gate::HasInteracted(const Engine::SceneObject& _object) const {
  return std::any_of(m_InteractedObjects.begin(), m_InteractedObjects.end(),
                     [&](const Engine::Ref<Engine::SceneObject>& _o) { return _o.Get() == &_object; });
}

bool Gate::IsValidInteraction(Engine::Collider& _collider) {
  return Interactable::IsValidInteraction(_collider) && !HasInteracted(_collider.GetObject());
}

void Gate::OnInteraction(Engine::Collider& _collider) {
  Interactable::OnInteraction(_collider);
  const Engine::Ref<Engine::SceneObject> object(&_collider.GetObject());
  m_InteractedObjects.push_back(object);
  // Related gates only note the object and do not run their own interaction. The link works one
  // way: a gate missing from this list can still be triggered.
  for (auto& related : m_RelatedGates)
    if (auto* gate = related.Get(); gate != nullptr && gate != this) gate->m_InteractedObjects.push_back(object);
}

}  // namespace Zarvo::RunnerGenerator
