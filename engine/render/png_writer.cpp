/*
 * Encodes RGBA pixels to PNG in memory and only then opens the file, so a picture that fails to
 * encode leaves an existing file as it was.
 */
#include "engine/render/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_DEPRECATION
#include <stb/stb_image_write.h>

#include <fstream>

namespace Engine {

namespace {
void AppendBytes(void* _context, void* _data, int _size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(_context);
  const auto* bytes = static_cast<const std::uint8_t*>(_data);
  out->insert(out->end(), bytes, bytes + _size);
}
}  // namespace

bool WritePng(const std::filesystem::path& _path, const std::vector<std::uint8_t>& _rgba, glm::ivec2 _size,
              std::string& _error) {
  // The sign test comes first, so the casts to size_t never see a negative number. A 2 x 3 picture
  // needs 24 bytes; surplus bytes are ignored.
  if (_size.x <= 0 || _size.y <= 0 ||
      _rgba.size() < static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y) * 4U) {
    _error = "no pixels to write";
    return false;
  }
  std::vector<std::uint8_t> png;
  if (stbi_write_png_to_func(AppendBytes, &png, _size.x, _size.y, 4, _rgba.data(), _size.x * 4) == 0) {
    _error = "the picture could not be encoded";
    return false;
  }
  std::ofstream file(_path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes the buffer, so the test below also catches a late write error as well as a
  // failed open.
  file.close();
  if (!file) {
    _error = "cannot write " + _path.string();
    return false;
  }
  return true;
}

}  // namespace Engine
