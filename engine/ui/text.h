#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Engine::UI {

// A line or block of text shown by the interface.
class Text : public Component {
 public:
  const std::string& GetText() const { return m_Text; }
  void SetText(std::string _text) { m_Text = std::move(_text); }
  const glm::vec4& GetColor() const { return m_Color; }
  void SetColor(const glm::vec4& _color) { m_Color = _color; }
  float GetFontSize() const { return m_FontSize; }
  void SetFontSize(float _size) { m_FontSize = _size; }

 private:
  std::string m_Text;
  glm::vec4 m_Color{1.0F};
  float m_FontSize = 36.0F;
};

}  // namespace Engine::UI
