#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Zarvo::Testing {

// The lines of a JSON-lines file, parsed; a line that is not JSON comes back as null.
inline std::vector<Engine::Json> ReadJsonLines(const std::filesystem::path& _path) {
  std::vector<Engine::Json> out;
  std::ifstream in(_path);
  for (std::string line; std::getline(in, line);) {
    Engine::Json json;
    std::string error;
    out.push_back(Engine::ParseJson(line, json, error) ? json : Engine::Json());
  }
  return out;
}

inline std::vector<Engine::Json> LinesOfKind(const std::vector<Engine::Json>& _lines, const std::string& _kind) {
  std::vector<Engine::Json> out;
  for (const auto& line : _lines)
    if (line.is_object() && line.value("kind", "") == _kind) out.push_back(line);
  return out;
}

}  // namespace Zarvo::Testing
