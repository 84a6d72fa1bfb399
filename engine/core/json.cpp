/*
 * Reads JSON text under limits on size, nesting and keys per object, and writes it back out. A
 * file passes through ReadJsonFile to ParseJson, which has WithinJsonLimits scan the raw text
 * before the library builds any value. Failures come back as false with a reason in _error and
 * leave _out untouched; the file reader puts the path in front. The writing side appends plain
 * strings directly and leaves the others to the library.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace Engine {

namespace {
struct Shape {
  int m_Depth = 0;             // deepest nesting of arrays and objects
  std::size_t m_MostKeys = 0;  // most keys of one object
};

// The shape of the text outside strings, found without parsing; stops once deeper than _depthLimit.
Shape ScanShape(std::string_view _text, int _depthLimit) {
  constexpr std::size_t kArray = static_cast<std::size_t>(-1);
  std::vector<std::size_t> open;  // per open container: its keys so far, or kArray
  Shape shape;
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
      open.push_back(c == '{' ? 0 : kArray);
      shape.m_Depth = std::max(shape.m_Depth, static_cast<int>(open.size()));
      // The key count is incomplete after this break, which does no harm because the caller checks
      // the depth first.
      if (shape.m_Depth > _depthLimit) break;
    } else if (c == '}' || c == ']') {
      // Stray closers are passed over here; the parser rejects them later.
      if (!open.empty()) open.pop_back();
    } else if (c == ':' && !open.empty() && open.back() != kArray) {
      // In valid JSON each colon outside a string follows one key. {"a":1,"b":{"c":2}} counts 2
      // for the outer object and 1 for the inner, so m_MostKeys ends at 2 and m_Depth at 2.
      shape.m_MostKeys = std::max(shape.m_MostKeys, ++open.back());
    }
  }
  return shape;
}
}  // namespace

bool WithinJsonLimits(std::string_view _text, const JsonLimits& _limits, std::string& _error) {
  if (_text.size() > _limits.m_MaxBytes) {
    _error = "larger than " + std::to_string(_limits.m_MaxBytes) + " bytes";
    return false;
  }
  const Shape shape = ScanShape(_text, _limits.m_MaxDepth);
  if (shape.m_Depth > _limits.m_MaxDepth) {
    _error = "nested deeper than " + std::to_string(_limits.m_MaxDepth) + " levels";
    return false;
  }
  if (shape.m_MostKeys > _limits.m_MaxObjectKeys) {
    _error = "an object with more than " + std::to_string(_limits.m_MaxObjectKeys) + " keys";
    return false;
  }
  return true;
}

bool ParseJson(std::string_view _text, Json& _out, std::string& _error, const JsonLimits& _limits) {
  if (!WithinJsonLimits(_text, _limits, _error)) return false;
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
  // Checked before reading, so that a file known to be too large is not pulled into memory.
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

bool IsPlainJsonText(std::string_view _text) {
  for (const char c : _text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x7F up include every part of a multi-byte UTF-8 character, so such text goes to
    // the library too.
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
  }
  return true;
}

void AppendJsonString(std::string& _out, std::string_view _text) {
  if (!IsPlainJsonText(_text)) {
    // Escapes and other scripts are rare in the game's files: the library writes those.
    _out += DumpJson(Json(std::string(_text)));
    return;
  }
  _out.push_back('"');
  _out.append(_text);
  _out.push_back('"');
}

// The replace handler writes U+FFFD for invalid UTF-8, where the default handler would throw.
std::string DumpJson(const Json& _json) { return _json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Goes through the shortest digits that read back as the same float: 0.1F becomes 0.1, where a
// plain cast to double would be written as 0.10000000149011612.
Json FloatToJson(float _value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), _value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

}  // namespace Engine
