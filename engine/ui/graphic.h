#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/render_types.h"

namespace Engine {
class Painter;
class Tween;
}  // namespace Engine

namespace Engine::UI {

// Something the interface draws in its rectangle. Its colour is the authored colour times a tint
// that buttons cross-fade between states (kept apart so the authored colour survives). Graphics that
// are raycast targets catch the finger.
class Graphic : public Component {
 public:
  const glm::vec4& GetColor() const { return m_Color; }
  void SetColor(const glm::vec4& _color) { m_Color = _color; }
  const glm::vec4& GetTint() const { return m_Tint; }
  void SetTint(const glm::vec4& _tint) { m_Tint = _tint; }
  // The colour drawn: authored colour times tint.
  glm::vec4 GetDrawColor() const { return m_Color * m_Tint; }

  // Fades the tint to _target over _duration seconds (0: at once), in real time when told to ignore
  // the time scale; without _useAlpha the tint's alpha stays.
  void CrossFadeColor(const glm::vec4& _target, float _duration, bool _ignoreTimeScale, bool _useAlpha);

  bool m_RaycastTarget = true;

  // Draws the graphic in its rectangle: _at maps the element's own space (canvas units, origin at its
  // pivot, y up) to canvas pixels; the rectangle's lower-left corner is _min. _alpha is the groups'.
  virtual void Paint(Painter& _painter, const Affine2D& _at, const glm::vec2& _min, const glm::vec2& _size,
                     float _alpha) const = 0;

 private:
  glm::vec4 m_Color{1.0F};
  glm::vec4 m_Tint{1.0F};
  Ref<Tween> m_Fade;
};

}  // namespace Engine::UI
