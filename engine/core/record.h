/*
 * Turns C++ values into JSON trees and back, picking a branch by type at compile time and
 * recursing into list elements, map entries and record fields. A record takes part through its
 * VisitFields, which hands over each key with its field. A chain of Path links follows the descent
 * and a Report gathers the problems; a value that does not fit is noted there and the walk goes
 * on. Reading fills an object that already holds its defaults, and the caller checks the Report
 * afterwards.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/json.h"
#include "engine/core/nearest_name.h"
#include "engine/core/record_fields.h"

namespace Engine::Records {

// Where a value sits in a record tree; built on the stack as the walk descends and only turned
// into text when something is wrong, so a clean read or write allocates no paths.
struct Path {
  // Points into the caller's stack frame, and m_Key borrows its text, so a Path must not be kept
  // beyond the call it was built for.
  const Path* m_Parent = nullptr;
  std::string_view m_Key;
  std::size_t m_Index = 0;
  bool m_IsIndex = false;

  // Goes up to the root first, then appends its own step: key player, key items, index 2 gives
  // player.items[2]. A link with an empty key adds nothing.
  std::string Format() const {
    std::string out = m_Parent ? m_Parent->Format() : std::string();
    if (m_IsIndex) return out + "[" + std::to_string(m_Index) + "]";
    if (m_Key.empty()) return out;
    return out.empty() ? std::string(m_Key) : out + "." + std::string(m_Key);
  }
};

// What went wrong while reading or writing: one line per problem, naming the key path.
struct Report {
  std::vector<std::string> m_Problems;
  // Keys of an object that no field of its record has are problems too (a typo in a content file);
  // off for files the game writes itself, which may carry keys of other versions.
  bool m_UnknownKeys = false;
  void Add(std::string_view _path, std::string_view _what) {
    m_Problems.push_back(std::string(_path.empty() ? "(root)" : _path) + ": " + std::string(_what));
  }
  void Add(const Path* _path, std::string_view _what) { Add(_path ? _path->Format() : std::string(), _what); }
  bool Ok() const { return m_Problems.empty(); }
};

// Matched by whether VisitFields accepts a generic callback. Write calls it on a const object, so
// a record needs it to work there as well.
template <class T>
concept Record = requires(T& _t) { _t.VisitFields([](const char*, auto&) {}); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

template <class T>
Json Write(const T& _value, Report* _report, const Path* _path);
template <class T>
void Read(const Json& _json, T& _out, Report& _report, const Path* _path);

// A value that could not be read: what was expected, what was given, and what is used instead.
template <class T>
void Kept(const Json& _given, const T& _kept, std::string_view _expected, Report& _report, const Path* _path) {
  std::string given = DumpJson(_given);
  if (given.size() > 40) given = given.substr(0, 37) + "...";
  std::string line = std::string(_expected) + ", not " + given + "; using ";
  if constexpr (IsVector<T>::value || IsStringMap<T>::value || Record<T>)
    line += "the default";
  else
    line += DumpJson(Write(_kept, nullptr, nullptr));
  _report.Add(_path, line);
}

template <class T>
Json Write(const T& _value, Report* _report) {
  return Write(_value, _report, static_cast<const Path*>(nullptr));
}
template <class T>
void Read(const Json& _json, T& _out, Report& _report) {
  Read(_json, _out, _report, static_cast<const Path*>(nullptr));
}
// Reads a value found under a key of a larger document; problems name that key.
template <class T>
void Read(const Json& _json, T& _out, Report& _report, std::string_view _key) {
  const Path root{nullptr, _key};
  Read(_json, _out, _report, &root);
}

// glm vectors are written as {"x":..,"y":..[,"z":..[,"w":..]]}.
template <int N>
Json WriteVec(const glm::vec<N, float>& _v, Report* _report, const Path* _path) {
  static const char* kNames[] = {"x", "y", "z", "w"};
  Json out = Json::object();
  for (int i = 0; i < N; ++i) {
    const Path here{_path, kNames[i]};
    out[kNames[i]] = Write(_v[i], _report, &here);
  }
  return out;
}
template <int N>
void ReadVec(const Json& _json, glm::vec<N, float>& _v, Report& _report, const Path* _path) {
  static const char* kNames[] = {"x", "y", "z", "w"};
  // Only the components present are overwritten: {"y":5} read into (1,2,3) gives (1,5,3). Other
  // keys are passed over without a report, even with m_UnknownKeys on.
  if (!_json.is_object()) {
    _report.Add(_path, "expected an object");
    return;
  }
  for (int i = 0; i < N; ++i) {
    const Path here{_path, kNames[i]};
    if (auto it = _json.find(kNames[i]); it != _json.end()) Read(*it, _v[i], _report, &here);
  }
}

template <class T>
Json Write(const T& _value, Report* _report, const Path* _path) {
  if constexpr (std::is_same_v<T, bool>) {
    return _value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(_value);
  } else if constexpr (std::is_integral_v<T>) {
    return _value;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(_value)) {
      if (_report) _report->Add(_path, "not a finite number; written as 0");
      return 0;
    }
    if constexpr (std::is_same_v<T, float>)
      return FloatToJson(_value);
    else
      return _value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return _value;
  } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>) {
    return WriteVec(_value, _report, _path);
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::array();
    for (std::size_t i = 0; i < _value.size(); ++i) {
      const Path here{_path, {}, i, true};
      out.push_back(Write(_value[i], _report, &here));
    }
    return out;
  } else if constexpr (IsStringMap<T>::value) {
    Json out = Json::object();
    for (const auto& entry : _value) {
      const Path here{_path, entry.first};
      out[entry.first] = Write(entry.second, _report, &here);
    }
    return out;
  } else if constexpr (Record<T>) {
    Json out = Json::object();
    _value.VisitFields([&](const char* _key, const auto& _field) {
      const Path here{_path, _key};
      out[_key] = Write(_field, _report, &here);
    });
    return out;
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form");
  }
}

template <class T>
void Read(const Json& _json, T& _out, Report& _report, const Path* _path) {
  // Tested ahead of the integers, since bool counts as an integral type and would otherwise accept
  // 0 and 1.
  if constexpr (std::is_same_v<T, bool>) {
    if (_json.is_boolean())
      _out = _json.get<bool>();
    else
      Kept(_json, _out, "expected true or false", _report, _path);
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    U raw{};
    // A report of its own, so the integer's message is dropped and one about the enumeration takes
    // its place. Only the underlying type's range is checked: 7 is accepted for an enumeration
    // that names three values, 300 is refused if it is stored in 8 bits.
    Report inner;
    Read(_json, raw, inner, _path);
    if (inner.Ok())
      _out = static_cast<T>(raw);
    else
      Kept(_json, static_cast<std::int64_t>(_out), "expected an enumeration number", _report, _path);
  } else if constexpr (std::is_integral_v<T>) {
    if (_json.is_number_integer()) {
      // The library stores non-negative parsed numbers as unsigned, so values above the int64
      // maximum have to be compared here, before any signed conversion.
      if (_json.is_number_unsigned()) {
        const auto v = _json.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
          _out = static_cast<T>(v);
        else
          Kept(_json, _out, "number out of range", _report, _path);
      } else {
        const auto v = _json.get<std::int64_t>();
        // The test for a negative v comes before the unsigned cast, which would turn -5 into a
        // huge number and refuse it. With an 8-bit signed T, -5 passes and -200 fails the lower
        // bound.
        if (v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
            (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
          _out = static_cast<T>(v);
        else
          Kept(_json, _out, "number out of range", _report, _path);
      }
    } else {
      Kept(_json, _out, "expected a whole number", _report, _path);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (_json.is_number()) {
      const double v = _json.get<double>();
      // Checked after narrowing to T: 1e39 is finite as a double but becomes infinity as a float,
      // so it is refused there.
      if (std::isfinite(static_cast<T>(v)))
        _out = static_cast<T>(v);
      else
        Kept(_json, _out, "number out of range", _report, _path);
    } else {
      Kept(_json, _out, "expected a number", _report, _path);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (_json.is_string())
      _out = _json.get<std::string>();
    else
      Kept(_json, _out, "expected a string", _report, _path);
  } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>) {
    ReadVec(_json, _out, _report, _path);
  } else if constexpr (IsVector<T>::value) {
    if (!_json.is_array()) {
      Kept(_json, _out, "expected a list", _report, _path);
      return;
    }
    // Built aside and moved in at the end, so the old contents are replaced, not merged. An
    // element that cannot be read keeps its place with its initial value: [1,"x",3] into a list of
    // int gives 1, 0, 3 and a problem at [1].
    T items;
    items.reserve(_json.size());
    for (std::size_t i = 0; i < _json.size(); ++i) {
      items.emplace_back();
      const Path here{_path, {}, i, true};
      Read(_json[i], items.back(), _report, &here);
    }
    _out = std::move(items);
  } else if constexpr (IsStringMap<T>::value) {
    if (!_json.is_object()) {
      Kept(_json, _out, "expected an object", _report, _path);
      return;
    }
    // As with lists, entries _out held before are gone afterwards. The entry is created before its
    // value is read, so a key with an unreadable value still appears, holding the initial value.
    T items;
    for (auto it = _json.begin(); it != _json.end(); ++it) {
      const Path here{_path, it.key()};
      Read(it.value(), items[it.key()], _report, &here);
    }
    _out = std::move(items);
  } else if constexpr (Record<T>) {
    if (!_json.is_object()) {
      Kept(_json, _out, "expected an object", _report, _path);
      return;
    }
    // Read in place, unlike lists and maps: a field whose key is absent keeps what it held, so a
    // document may leave out keys and get the defaults.
    _out.VisitFields([&](const char* _key, auto& _field) {
      const Path here{_path, _key};
      if (auto it = _json.find(_key); it != _json.end()) Read(*it, _field, _report, &here);
    });
    if (_report.m_UnknownKeys) {
      // A second visit gathers the known names, which serve both the lookup and the suggestion.
      // Nested records run the same check for their own keys, as the report travels down with
      // them.
      std::vector<std::string_view> names;
      _out.VisitFields([&](const char* _key, auto&) { names.emplace_back(_key); });
      for (auto it = _json.begin(); it != _json.end(); ++it) {
        if (std::find(names.begin(), names.end(), it.key()) != names.end()) continue;
        const Path here{_path, it.key()};
        _report.Add(&here, "unknown key, ignored" + DidYouMean(it.key(), names));
      }
    }
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form");
  }
}

// Compact JSON text of a record.
template <class T>
std::string ToText(const T& _value, Report* _report = nullptr) {
  return DumpJson(Write(_value, _report));
}

// Parses text into a record: false (with the reason) when the text is not JSON; wrong-typed keys
// keep their values and are listed in the report.
template <class T>
bool FromText(std::string_view _text, T& _out, Report& _report, std::string& _error) {
  Json json;
  // A parse failure leaves _out and _report untouched. True means only that the text was JSON: a
  // root of the wrong kind still returns true, with the problem in _report.
  if (!ParseJson(_text, json, _error)) return false;
  Read(json, _out, _report);
  return true;
}

}  // namespace Engine::Records
