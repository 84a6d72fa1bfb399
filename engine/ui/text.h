#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace Engine {
class World;
}

namespace Engine::UI {

// A line or block of text shown by the interface, in its rectangle: aligned left, centred or right
// and vertically centred. The font size is in canvas units; lines split at '\n'.
//
// A text outside any canvas (a label on a board piece) draws with the world, centred on its object,
// kWorldUnitsPerFontSize world units high per unit of font size (36 reads as 0.36 units).
class Text : public Graphic {
 public:
  enum class Alignment { Left, Center, Right };
  static constexpr float kWorldUnitsPerFontSize = 0.01F;

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string _text) { m_Text = std::move(_text); }
  float GetFontSize() const { return m_FontSize; }
  void SetFontSize(float _size) { m_FontSize = _size; }

  // A round mark drawn before the text (a currency sign, a dot), the two kept together as one line
  // of the alignment. Off while its fill is fully transparent.
  struct Badge {
    glm::vec4 m_Fill{0.0F};
    glm::vec4 m_Rim{0.0F};
    float m_Scale = 0.8F;  // diameter, in line heights
  };

  Alignment m_Alignment = Alignment::Center;
  bool m_Bold = false;
  // A line wider than the rectangle is drawn at the smaller font size that fits its width (a value
  // that grows digits keeps to its place instead of running into its neighbours).
  bool m_ShrinkToFit = false;
  Badge m_Badge;

  void Paint(Painter& _painter, const Affine2D& _at, const glm::vec2& _min, const glm::vec2& _size,
             float _alpha) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_Text;
  float m_FontSize = 36.0F;
};

}  // namespace Engine::UI
