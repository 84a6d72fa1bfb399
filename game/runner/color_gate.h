#pragma once

#include <glm/glm.hpp>

#include "engine/render/drawable.h"
#include "game/runner/gate.h"

namespace Zarvo::RunnerGenerator {

// Replaces a drawable's material (its colour: a drawable has the one, at index 0); false, with
// nothing changed, for a missing drawable or another index.
bool ChangeMaterial(Engine::Drawable* _target, const glm::vec4& _material, int _index = 0);

// A gate in its own colour that gives the runner passing through it another colour.
class ColorGate : public Gate {
 public:
  Engine::Ref<Engine::Drawable> m_Renderer;
  glm::vec4 m_GateColor{1.0F};
  glm::vec4 m_RunnerColor{1.0F};

  virtual void OnValidate();
  void OnInteraction(Engine::Collider& _collider) override;
};

}  // namespace Zarvo::RunnerGenerator
