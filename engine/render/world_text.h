#pragma once

#include <string>

#include "engine/render/drawable.h"

namespace Engine {

// A line of text placed in the world (a gear's level, a price tag, a "+" popup), drawn with the
// world at its object's position. m_FontSize is the line height in world units before scale.
class WorldText final : public Drawable {
 public:
  enum class Alignment : std::uint8_t { Left, Center, Right };

  WorldText() : Drawable(Kind::WorldText) {}

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string _text) { m_Text = std::move(_text); }

  float m_FontSize = 0.3F;
  Alignment m_Alignment = Alignment::Center;  // relative to the object's position; vertically centred
  bool m_Bold = false;

 private:
  std::string m_Text;
};

}  // namespace Engine
