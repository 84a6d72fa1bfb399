/*
 * Scans JSON text forward without building a tree or copying strings. A step that fails may leave
 * m_At in the middle of a value, so a false means giving up on the text, not trying another step.
 * IsCleanObjectText skips over one root value and then requires the end.
 */
#include "engine/core/record_text.h"

namespace Engine::Records {

namespace {
bool IsDigit(char _c) { return _c >= '0' && _c <= '9'; }
}  // namespace

bool CleanReader::TakeString(std::string_view& _out) {
  if (!Take('"')) return false;
  const std::size_t from = m_At;
  while (m_At < m_Text.size() && m_Text[m_At] != '"') {
    // Unsigned, so bytes from 0x80 up compare as large values where char is signed.
    const auto byte = static_cast<unsigned char>(m_Text[m_At]);
    if (byte < 0x20 || byte >= 0x7F || byte == '\\') return false;
    ++m_At;
  }
  if (m_At >= m_Text.size()) return false;
  // A view into the text with nothing to decode, valid only as long as the text is.
  _out = m_Text.substr(from, m_At - from);
  ++m_At;
  return true;
}

bool CleanReader::TakeNumber(std::string_view& _out, bool& _integer) {
  SkipSpace();
  const std::size_t from = m_At;
  auto digits = [&] {
    const std::size_t start = m_At;
    while (m_At < m_Text.size() && IsDigit(m_Text[m_At])) ++m_At;
    return m_At - start;
  };
  if (m_At < m_Text.size() && m_Text[m_At] == '-') ++m_At;
  // A leading zero stands alone: "012" yields "0" and leaves "12", on which the caller's next step
  // fails.
  if (m_At < m_Text.size() && m_Text[m_At] == '0') {
    ++m_At;
  } else if (digits() == 0) {
    return false;
  }
  _integer = true;
  if (m_At < m_Text.size() && m_Text[m_At] == '.') {
    ++m_At;
    if (digits() == 0) return false;
    _integer = false;
  }
  if (m_At < m_Text.size() && (m_Text[m_At] == 'e' || m_Text[m_At] == 'E')) {
    ++m_At;
    if (m_At < m_Text.size() && (m_Text[m_At] == '+' || m_Text[m_At] == '-')) ++m_At;
    if (digits() == 0) return false;
    _integer = false;
  }
  _out = m_Text.substr(from, m_At - from);
  return true;
}

bool CleanReader::SkipValue(int _depth) {
  // Bounds the recursion itself: the root is depth 0, and a value at depth 65 is refused.
  if (_depth > 64) return false;
  if (Peek('{')) return ReadObject([&](std::string_view) { return SkipValue(_depth + 1); });
  if (Take('[')) {
    // The empty list is settled first, so a value must follow each comma and "[1,]" fails.
    if (Take(']')) return true;
    do {
      if (!SkipValue(_depth + 1)) return false;
    } while (Take(','));
    return Take(']');
  }
  if (Peek('"')) {
    std::string_view text;
    return TakeString(text);
  }
  if (TakeWord("true") || TakeWord("false") || TakeWord("null")) return true;
  std::string_view number;
  bool integer = false;
  return TakeNumber(number, integer);
}

bool IsCleanObjectText(std::string_view _text, const JsonLimits& _limits) {
  std::string ignored;
  if (!WithinJsonLimits(_text, _limits, ignored)) return false;
  CleanReader in(_text);
  // Peek leaves the brace in place for SkipValue to take.
  return in.Peek('{') && in.SkipValue() && in.AtEnd();
}

}  // namespace Engine::Records
