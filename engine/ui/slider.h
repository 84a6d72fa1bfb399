#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle (stretched from the left to
// the value) and a handle; pressing or dragging across the slider's rectangle sets it.
class Slider final : public Selectable {
 public:
  float m_MinValue = 0.0F;
  float m_MaxValue = 1.0F;
  bool m_WholeNumbers = false;
  Ref<RectTransform> m_FillRect;
  Ref<RectTransform> m_HandleRect;
  UIEvent<float> m_OnValueChanged;

  float GetValue() const { return m_Value; }
  // Clamped (and rounded with whole numbers); raises m_OnValueChanged when it changes.
  void SetValue(float _value, bool _notify = true);
  float GetNormalizedValue() const;

  void OnPointerDown(const glm::vec2& _canvasPoint) override;
  void OnDrag(const glm::vec2& _canvasPoint) override;

 protected:
  void OnEnable() override;

 private:
  void SetFromPoint(const glm::vec2& _canvasPoint);
  void UpdateVisuals();
  float m_Value = 0.0F;
};

}  // namespace Engine::UI
