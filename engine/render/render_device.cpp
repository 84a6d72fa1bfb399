/*
 * Estimates text size without a font, from the longest line's character count and the number of
 * lines.
 */
#include "engine/render/render_device.h"

#include <algorithm>

namespace Engine {

TextImage NullRenderDevice::GetText(const std::string& _text, int _pixelSize, bool /*_bold*/) {
  std::size_t longest = 0;
  std::size_t lines = 1;
  std::size_t current = 0;
  for (char c : _text) {
    if (c == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    // UTF-8 continuation bytes do not start a character.
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) longest = std::max(longest, ++current);
  }
  const float size = static_cast<float>(_pixelSize);
  // For "ab\nc" at size 20 this gives 22 x 46.8 pixels; empty text still counts as one line.
  return {0, {0.55F * size * static_cast<float>(longest), 1.17F * size * static_cast<float>(lines)}};
}

}  // namespace Engine
