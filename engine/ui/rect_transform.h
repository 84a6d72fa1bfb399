#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_property.h"

namespace Engine::UI {

// The rectangle of an interface element inside its parent's, in canvas units (reference pixels of
// the canvas scaler, y up). Anchors are fractions of the parent rectangle; the pivot is the point of
// this rectangle that the anchored position places, relative to the anchors' reference point.
//
// The anchored position is the object's local position (x, y), so moves and tweens of the
// transform move the element; its local scale and rotation about z turn and scale it about the
// pivot. An object under a canvas without a RectTransform fills its parent.
class RectTransform final : public Component, public AnchoredPositionTarget {
 public:
  glm::vec2 m_AnchorMin{0.5F};
  glm::vec2 m_AnchorMax{0.5F};
  glm::vec2 m_Pivot{0.5F};
  glm::vec2 m_SizeDelta{100.0F};

  glm::vec2 GetAnchoredPosition() const override;
  void SetAnchoredPosition(const glm::vec2& _position) override;

  // Shorthands for the usual set-ups.
  RectTransform& Anchor(const glm::vec2& _min, const glm::vec2& _max) {
    m_AnchorMin = _min;
    m_AnchorMax = _max;
    return *this;
  }
  RectTransform& Stretch(float _inset = 0.0F) {
    m_AnchorMin = glm::vec2(0.0F);
    m_AnchorMax = glm::vec2(1.0F);
    m_SizeDelta = glm::vec2(-2.0F * _inset);
    return *this;
  }
  RectTransform& Place(const glm::vec2& _anchor, const glm::vec2& _position, const glm::vec2& _size) {
    m_AnchorMin = m_AnchorMax = _anchor;
    m_SizeDelta = _size;
    SetAnchoredPosition(_position);
    return *this;
  }

  // Size of the rectangle at the last layout, in canvas units.
  glm::vec2 GetSize() const { return m_Size; }
  // Lower-left corner of the rectangle in its own space (origin at the pivot).
  glm::vec2 GetMin() const { return -m_Pivot * m_Size; }
  // The element's own space to canvas pixels, at the last layout.
  const Affine2D& GetCanvasMatrix() const { return m_ToCanvas; }
  // A canvas pixel in the element's own space; false when the element has no area.
  bool CanvasToLocal(const glm::vec2& _canvas, glm::vec2& _local) const;
  bool Contains(const glm::vec2& _canvas) const;
  // The rectangle's size for given parent size (what a layout pass computes).
  glm::vec2 SizeIn(const glm::vec2& _parentSize) const { return (m_AnchorMax - m_AnchorMin) * _parentSize + m_SizeDelta; }

 private:
  friend class CanvasSystem;
  glm::vec2 m_Size{0.0F};
  Affine2D m_ToCanvas;
};

}  // namespace Engine::UI
