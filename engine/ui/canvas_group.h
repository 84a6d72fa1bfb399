#pragma once

#include <atomic>

#include "engine/core/component.h"

namespace Engine::UI {

// Fades and gates a whole branch of the interface: its alpha multiplies every graphic below it;
// switching interactable or raycast blocking off makes the branch deaf to the finger.
class CanvasGroup final : public Component {
 public:
  CanvasGroup() { s_Count.fetch_add(1, std::memory_order_relaxed); }
  ~CanvasGroup() override { s_Count.fetch_sub(1, std::memory_order_relaxed); }

  // Whether any group exists at all: while none does, the searches up and down the interface for
  // one (every button's state, every frame) are skipped, as they could find nothing.
  static bool AnyExist() { return s_Count.load(std::memory_order_relaxed) > 0; }

  float GetAlpha() const { return m_Alpha; }
  void SetAlpha(float _alpha) { m_Alpha = _alpha < 0.0F ? 0.0F : (_alpha > 1.0F ? 1.0F : _alpha); }

  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;

 private:
  static inline std::atomic<int> s_Count{0};
  float m_Alpha = 1.0F;
};

}  // namespace Engine::UI
