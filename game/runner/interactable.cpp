/*
 * Filters trigger entries by layer, tag and height, then runs the object's own reaction and lastly
 * the outside listener. Removal runs as a routine, so the listener is told without waiting for the
 * delay to pass.
 */
#include "game/runner/interactable.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "game/runner/height_system.h"
#include "game/runner/jump_system.h"
#include "game/runner/runner.h"

namespace Zarvo::RunnerGenerator {

Runner* Interactable::FindRunner(const Engine::Collider& _collider) {
  return _collider.GetObject().GetComponentInParent<Runner>();
}

void Interactable::OnTriggerEnter(Engine::Collider& _other) {
  if (!IsValidInteraction(_other)) return;
  OnInteraction(_other);
  if (m_OnInteracted) m_OnInteracted(*this, _other);
}

bool Interactable::IsValidInteraction(Engine::Collider& _collider) {
  const Engine::SceneObject& object = _collider.GetObject();
  if (!m_InteractionLayers.Contains(object.GetLayer())) return false;
  // An empty tag list matches nothing, so such an object ignores every entry.
  if (std::find(m_InteractionTags.begin(), m_InteractionTags.end(), object.GetTag()) == m_InteractionTags.end())
    return false;
  const Runner* runner = FindRunner(_collider);
  const HeightSystem* height = runner != nullptr ? runner->m_JumpSystem.Get() : nullptr;
  // The limit applies only when a runner with a jump system is found. At a limit of 1, a height of
  // 1.2 passes over and exactly 1 still touches.
  return height == nullptr || height->GetHeight() <= m_MaxHeight;
}

void Interactable::OnInteraction(Engine::Collider& /*_collider*/) {
  if (auto* feedback = m_InteractionFeedback.Get()) feedback->Play();
  if (m_DestroyOnInteraction) DestroyObj();
}

void Interactable::DestroyObj() { StartRoutine(RemoveAfterDelay()); }

Engine::Routine Interactable::RemoveAfterDelay() {
  co_await Engine::WaitSeconds{std::max(0.0, static_cast<double>(m_DestroyDelay))};
  // The object is switched off rather than deleted, colliders first.
  ToggleColliders(false);
  if (auto* container = m_Container.Get()) container->SetActive(false);
}

void Interactable::ToggleColliders(bool _value) {
  for (auto& collider : m_Colliders)
    if (auto* c = collider.Get()) c->SetEnabled(_value);
}

}  // namespace Zarvo::RunnerGenerator
