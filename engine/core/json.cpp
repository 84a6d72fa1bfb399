#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// Deepest nesting of arrays and objects, outside strings.
int NestingDepth(std::string_view _text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : _text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}
}  // namespace

bool ParseJson(std::string_view _text, Json& _out, std::string& _error, const JsonLimits& _limits) {
  if (_text.size() > _limits.m_MaxBytes) {
    _error = "larger than " + std::to_string(_limits.m_MaxBytes) + " bytes";
    return false;
  }
  if (NestingDepth(_text) > _limits.m_MaxDepth) {
    _error = "nested deeper than " + std::to_string(_limits.m_MaxDepth) + " levels";
    return false;
  }
  Json parsed = Json::parse(_text.begin(), _text.end(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    // Parse again with exceptions only to learn where it went wrong; bad input is not a game failure.
    try {
      [[maybe_unused]] const Json again = Json::parse(_text.begin(), _text.end());
      _error = "not valid JSON";
    } catch (const Json::exception& e) {
      _error = e.what();
    }
    return false;
  }
  _out = std::move(parsed);
  return true;
}

bool ReadJsonFile(const std::filesystem::path& _path, Json& _out, std::string& _error, const JsonLimits& _limits) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(_path, ec);
  if (ec) {
    _error = _path.string() + ": cannot read (" + ec.message() + ")";
    return false;
  }
  if (size > _limits.m_MaxBytes) {
    _error = _path.string() + ": larger than " + std::to_string(_limits.m_MaxBytes) + " bytes";
    return false;
  }
  std::ifstream in(_path, std::ios::binary);
  if (!in) {
    _error = _path.string() + ": cannot open";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string reason;
  if (!ParseJson(buffer.str(), _out, reason, _limits)) {
    _error = _path.string() + ": " + reason;
    return false;
  }
  return true;
}

std::string DumpJson(const Json& _json) {
  return _json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json FloatToJson(float _value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), _value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

}  // namespace Engine
