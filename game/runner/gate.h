#pragma once

#include <vector>

#include "game/runner/interactable.h"

namespace Zarvo::RunnerGenerator {

// A gate counts each object once, and of a row of related gates only the first one touched counts.
class Gate : public Interactable {
 public:
  std::vector<Engine::Ref<Gate>> m_RelatedGates;
  std::vector<Engine::Ref<Engine::SceneObject>> m_InteractedObjects;

  bool IsValidInteraction(Engine::Collider& _collider) override;
  void OnInteraction(Engine::Collider& _collider) override;
  bool HasInteracted(const Engine::SceneObject& _object) const;
};

}  // namespace Zarvo::RunnerGenerator
