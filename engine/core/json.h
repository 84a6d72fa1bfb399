#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.h"

namespace Engine {

struct JsonLimits {
  std::size_t m_MaxBytes = 8U * 1024U * 1024U;
  int m_MaxDepth = 64;
  // Objects keep their keys in a list, so building one costs the square of its key count: without a
  // bound an 8 MB file of distinct keys stalls the parse for minutes; with this one its worst case
  // is a few times the parse of any other file that large.
  std::size_t m_MaxObjectKeys = 256;
};

// Parses outside input without throwing: false with a one-line reason on bad text, text that is too
// large or nested too deeply.
bool ParseJson(std::string_view _text, Json& _out, std::string& _error, const JsonLimits& _limits = {});
// Reads and parses a whole file; the reason names the file.
bool ReadJsonFile(const std::filesystem::path& _path, Json& _out, std::string& _error, const JsonLimits& _limits = {});
// Compact text.
std::string DumpJson(const Json& _json);
// Checks the limits ParseJson applies before parsing; false with the same reason it gives.
bool WithinJsonLimits(std::string_view _text, const JsonLimits& _limits, std::string& _error);
// _text as a JSON string, appended to _out exactly as DumpJson writes it.
void AppendJsonString(std::string& _out, std::string_view _text);
// Printable ASCII without quotes or backslashes: written and read as it stands.
bool IsPlainJsonText(std::string_view _text);
// The JSON number for a float in its shortest round-trip form (0.1f is written 0.1).
Json FloatToJson(float _value);

}  // namespace Engine
