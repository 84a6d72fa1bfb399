/*
 * Turns a pointer position into a value and the value into anchors. A press or drag becomes a
 * fraction of the rectangle's width; SetValue then stores the value, moves the fill and the
 * handle, and raises the event if it changed.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

float Slider::GetNormalizedValue() const {
  const float span = m_MaxValue - m_MinValue;
  // An empty range would divide by zero. A reversed one works, as both differences are negative:
  // min 10, max 0 and value 8 give 0.2.
  return span == 0.0F ? 0.0F : std::clamp((m_Value - m_MinValue) / span, 0.0F, 1.0F);
}

void Slider::SetValue(float _value, bool _notify) {
  const float lo = std::min(m_MinValue, m_MaxValue);
  const float hi = std::max(m_MinValue, m_MaxValue);
  // NaN or infinity keeps the current value; clamp needs its bounds in order, hence lo and hi.
  float value = std::isfinite(_value) ? std::clamp(_value, lo, hi) : m_Value;
  if (m_WholeNumbers) value = std::round(value);
  const bool changed = value != m_Value;
  m_Value = value;
  // Runs before the event, so listeners find the anchors already moved.
  UpdateVisuals();
  if (changed && _notify) m_OnValueChanged.Emit(m_Value);
}

void Slider::UpdateVisuals() {
  const float t = GetNormalizedValue();
  if (RectTransform* fill = m_FillRect.Get()) {
    fill->m_AnchorMin = {0.0F, 0.0F};
    fill->m_AnchorMax = {t, 1.0F};
  }
  if (RectTransform* handle = m_HandleRect.Get()) {
    handle->m_AnchorMin = {t, 0.0F};
    handle->m_AnchorMax = {t, 1.0F};
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::SetFromPoint(const glm::vec2& _canvasPoint) {
  const auto* rect = GetObject().GetComponent<RectTransform>();
  glm::vec2 local;
  if (rect == nullptr || rect->GetSize().x == 0.0F || !rect->CanvasToLocal(_canvasPoint, local)) return;
  const float t = std::clamp((local.x - rect->GetMin().x) / rect->GetSize().x, 0.0F, 1.0F);
  SetValue(m_MinValue + t * (m_MaxValue - m_MinValue));
}

void Slider::OnPointerDown(const glm::vec2& _canvasPoint) {
  // The base call comes first: it sets the pressed flag that OnDrag requires.
  Selectable::OnPointerDown(_canvasPoint);
  if (IsInteractable()) SetFromPoint(_canvasPoint);
}

void Slider::OnDrag(const glm::vec2& _canvasPoint) {
  if (IsInteractable() && IsPressed()) SetFromPoint(_canvasPoint);
}

}  // namespace Engine::UI
