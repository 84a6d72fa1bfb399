#include "game/runner/color_gate.h"

#include "game/runner/runner.h"

namespace Zarvo::RunnerGenerator {

bool ChangeMaterial(Engine::Drawable* _target, const glm::vec4& _material, int _index) {
  if (_target == nullptr || _index != 0) return false;
  _target->m_Color = _material;
  return true;
}

void ColorGate::OnValidate() { ChangeMaterial(m_Renderer.Get(), m_GateColor); }

void ColorGate::OnInteraction(Engine::Collider& _collider) {
  Gate::OnInteraction(_collider);
  // Without a runner there is nothing to recolour, as with the effectors.
  Runner* runner = FindRunner(_collider);
  if (runner == nullptr) return;
  for (auto& renderer : runner->m_Renderers) ChangeMaterial(renderer.Get(), m_RunnerColor);
}

}  // namespace Zarvo::RunnerGenerator
