#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace Engine::UI {

// A line or block of text shown by the interface, in its rectangle: aligned left, centred or right
// and vertically centred. The font size is in canvas units; lines split at '\n'.
class Text : public Graphic {
 public:
  enum class Alignment { Left, Center, Right };

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string _text) { m_Text = std::move(_text); }
  float GetFontSize() const { return m_FontSize; }
  void SetFontSize(float _size) { m_FontSize = _size; }

  Alignment m_Alignment = Alignment::Center;
  bool m_Bold = false;

  void Paint(Painter& _painter, const Affine2D& _at, const glm::vec2& _min, const glm::vec2& _size,
             float _alpha) const override;

 private:
  std::string m_Text;
  float m_FontSize = 36.0F;
};

}  // namespace Engine::UI
