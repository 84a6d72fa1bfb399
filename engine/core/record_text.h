#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/record.h"

// Records written to and read from JSON text directly, without a JSON tree in between: large
// saves are written every few seconds. The text written is the one ToText writes. The reader takes
// only clean text (plain strings, no repeated keys, every value of its field's type) and says so;
// anything else is left to Read, which reports each problem.
namespace Engine::Records {

template <class T>
void AppendText(std::string& _out, const T& _value, Report* _report, const Path* _path);

template <class T>
void AppendText(std::string& _out, const T& _value, Report* _report, const Path* _path) {
  if constexpr (std::is_same_v<T, bool>) {
    _out += _value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    AppendText(_out, static_cast<std::int64_t>(_value), _report, _path);
  } else if constexpr (std::is_integral_v<T>) {
    char digits[24];
    _out.append(digits, std::to_chars(digits, digits + sizeof(digits), _value).ptr);
  } else if constexpr (std::is_floating_point_v<T>) {
    // Few numbers of a save are fractional: the library writes them.
    _out += DumpJson(Write(_value, _report, _path));
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendJsonString(_out, _value);
  } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>) {
    _out += DumpJson(Write(_value, _report, _path));
  } else if constexpr (IsVector<T>::value) {
    _out.push_back('[');
    for (std::size_t i = 0; i < _value.size(); ++i) {
      if (i > 0) _out.push_back(',');
      const Path here{_path, {}, i, true};
      AppendText(_out, _value[i], _report, &here);
    }
    _out.push_back(']');
  } else if constexpr (IsStringMap<T>::value || Record<T>) {
    bool first = true;
    auto field = [&](std::string_view _key, const auto& _field) {
      _out.push_back(first ? '{' : ',');
      first = false;
      AppendJsonString(_out, _key);
      _out.push_back(':');
      const Path here{_path, _key};
      AppendText(_out, _field, _report, &here);
    };
    if constexpr (IsStringMap<T>::value) {
      for (const auto& entry : _value) field(entry.first, entry.second);
    } else {
      _value.VisitFields([&](const char* _key, const auto& _field) { field(_key, _field); });
    }
    if (first) _out.push_back('{');
    _out.push_back('}');
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form");
  }
}

// The compact JSON text of a record, as ToText writes it.
template <class T>
std::string WriteText(const T& _value, Report* _report = nullptr) {
  std::string out;
  AppendText(out, _value, _report, nullptr);
  return out;
}

// A reader over clean JSON text; every step answers false at the first thing it does not take.
class CleanReader {
 public:
  explicit CleanReader(std::string_view _text) : m_Text(_text) {}

  bool AtEnd() {
    SkipSpace();
    return m_At == m_Text.size();
  }
  bool Take(char _c) {
    SkipSpace();
    if (m_At >= m_Text.size() || m_Text[m_At] != _c) return false;
    ++m_At;
    return true;
  }
  bool Peek(char _c) {
    SkipSpace();
    return m_At < m_Text.size() && m_Text[m_At] == _c;
  }
  bool TakeWord(std::string_view _word) {
    SkipSpace();
    if (m_Text.substr(m_At, _word.size()) != _word) return false;
    m_At += _word.size();
    return true;
  }
  // A string of plain text (no escapes, printable ASCII only).
  bool TakeString(std::string_view& _out);
  // A number by JSON's grammar; _integer when it has no fraction and no exponent.
  bool TakeNumber(std::string_view& _out, bool& _integer);
  // Any value, checked and dropped (a key this version of the game does not read).
  bool SkipValue(int _depth = 0);

  // Reads "{" then calls _key(name) for each key with the reader before its value; "}" ends it.
  template <class F>
  bool ReadObject(F&& _key) {
    if (!Take('{')) return false;
    if (Take('}')) return true;
    do {
      std::string_view key;
      if (!TakeString(key) || !Take(':') || !_key(key)) return false;
    } while (Take(','));
    return Take('}');
  }

 private:
  void SkipSpace() {
    while (m_At < m_Text.size() &&
           (m_Text[m_At] == ' ' || m_Text[m_At] == '\n' || m_Text[m_At] == '\r' || m_Text[m_At] == '\t'))
      ++m_At;
  }

  std::string_view m_Text;
  std::size_t m_At = 0;
};

template <class T>
bool ReadClean(CleanReader& _in, T& _out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (_in.TakeWord("true")) return (_out = true, true);
    if (_in.TakeWord("false")) return (_out = false, true);
    return false;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadClean(_in, raw)) return false;
    _out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    std::string_view number;
    bool integer = false;
    if (!_in.TakeNumber(number, integer) || !integer) return false;
    // Read as the JSON library reads whole numbers (unsigned unless negative), then range-checked.
    if (number.front() == '-') {
      std::int64_t v = 0;
      const auto result = std::from_chars(number.data(), number.data() + number.size(), v);
      if (result.ec != std::errc() || v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
        return false;
      _out = static_cast<T>(v);
    } else {
      std::uint64_t v = 0;
      const auto result = std::from_chars(number.data(), number.data() + number.size(), v);
      if (result.ec != std::errc() || v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
      _out = static_cast<T>(v);
    }
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    std::string_view number;
    bool integer = false;
    if (!_in.TakeNumber(number, integer)) return false;
    double v = 0.0;
    if (integer) {
      // Whole numbers become the library's 64-bit integers first.
      if (number.front() == '-') {
        std::int64_t i = 0;
        if (std::from_chars(number.data(), number.data() + number.size(), i).ec != std::errc()) return false;
        v = static_cast<double>(i);
      } else {
        std::uint64_t u = 0;
        if (std::from_chars(number.data(), number.data() + number.size(), u).ec != std::errc()) return false;
        v = static_cast<double>(u);
      }
    } else if (std::from_chars(number.data(), number.data() + number.size(), v).ec != std::errc()) {
      return false;
    }
    if (!std::isfinite(static_cast<T>(v))) return false;
    _out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    std::string_view text;
    if (!_in.TakeString(text)) return false;
    _out.assign(text);
    return true;
  } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>) {
    constexpr std::string_view kNames = "xyzw";
    unsigned seen = 0;
    return _in.ReadObject([&](std::string_view _key) {
      const std::size_t i = _key.size() == 1 ? kNames.find(_key[0]) : std::string_view::npos;
      if (i == std::string_view::npos || i >= static_cast<std::size_t>(T::length())) return _in.SkipValue();
      if ((seen & (1U << i)) != 0) return false;
      seen |= 1U << i;
      return ReadClean(_in, _out[static_cast<int>(i)]);
    });
  } else if constexpr (IsVector<T>::value) {
    T items;
    if (!_in.Take('[')) return false;
    if (!_in.Take(']')) {
      do {
        if (!ReadClean(_in, items.emplace_back())) return false;
      } while (_in.Take(','));
      if (!_in.Take(']')) return false;
    }
    _out = std::move(items);
    return true;
  } else if constexpr (IsStringMap<T>::value) {
    T items;
    const bool ok = _in.ReadObject([&](std::string_view _key) {
      auto [it, added] = items.try_emplace(std::string(_key));
      return added && ReadClean(_in, it->second);
    });
    if (ok) _out = std::move(items);
    return ok;
  } else if constexpr (Record<T>) {
    std::uint64_t seen = 0;
    return _in.ReadObject([&](std::string_view _key) {
      bool found = false;
      bool ok = false;
      int index = 0;
      _out.VisitFields([&](const char* _name, auto& _field) {
        if (!found && _key == _name) {
          found = true;
          ok = index < 64 && (seen & (std::uint64_t{1} << index)) == 0;
          if (ok) seen |= std::uint64_t{1} << index;
          ok = ok && ReadClean(_in, _field);
        }
        ++index;
      });
      return found ? ok : _in.SkipValue();
    });
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form");
  }
}

// True when _text is clean JSON within the limits whose root is an object; false leaves the
// question to ParseJson.
bool IsCleanObjectText(std::string_view _text, const JsonLimits& _limits = {});

// Reads clean text into _out; false (with _out in any state) when the text must go through
// ParseJson and Read instead: not JSON, past the limits, or with anything Read would report.
template <class T>
bool ReadCleanText(std::string_view _text, T& _out, const JsonLimits& _limits = {}) {
  std::string ignored;
  if (!WithinJsonLimits(_text, _limits, ignored)) return false;
  CleanReader in(_text);
  return ReadClean(in, _out) && in.AtEnd();
}

}  // namespace Engine::Records
