#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// Writes RGBA rows (top row first) as a PNG file; false with the reason when it cannot.
bool WritePng(const std::filesystem::path& _path, const std::vector<std::uint8_t>& _rgba, glm::ivec2 _size,
              std::string& _error);

}  // namespace Engine
