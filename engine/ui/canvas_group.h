#pragma once

#include "engine/core/component.h"

namespace Engine::UI {

// Fades and gates a whole branch of the interface: its alpha multiplies every graphic below it;
// switching interactable or raycast blocking off makes the branch deaf to the finger.
class CanvasGroup final : public Component {
 public:
  float GetAlpha() const { return m_Alpha; }
  void SetAlpha(float _alpha) { m_Alpha = _alpha < 0.0F ? 0.0F : (_alpha > 1.0F ? 1.0F : _alpha); }

  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;

 private:
  float m_Alpha = 1.0F;
};

}  // namespace Engine::UI
