/*
 * Parses a value only to judge it and drops the result, so a caller still has to convert the text
 * itself. The number checks use std::from_chars, which skips no leading spaces and ignores the
 * locale. The checks share no state and need no order.
 */
#include "game/scenes/flag_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/wall_time.h"

namespace Zarvo::Game::FlagValues {

namespace {

std::string Quoted(std::string_view _text) {
  constexpr std::size_t kShown = 40;  // keeps the error on one short line
  std::string shown(_text.substr(0, kShown));
  if (_text.size() > kShown) shown += "...";
  // The cast matters where char is signed: UTF-8 bytes above 0x7F are negative there and would
  // turn into '?'.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return "\"" + shown + "\"";
}

template <class Number>
bool ParseWhole(std::string_view _text, Number& _out) {
  const char* end = _text.data() + _text.size();
  const auto [ptr, error] = std::from_chars(_text.data(), end, _out);
  // For "12abc" from_chars succeeds with 12 and leaves ptr at the a; the end test refuses it.
  return error == std::errc() && ptr == end;
}

}  // namespace

std::string CheckSeconds(std::string_view _text) {
  double value = 0.0;
  const char* end = _text.data() + _text.size();
  const auto [ptr, error] = std::from_chars(_text.data(), end, value, std::chars_format::general);
  // from_chars reads "inf" and "nan" without an error, so isfinite has to refuse them.
  if (_text.empty() || error != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0)
    return Quoted(_text) + " is not a finite number of seconds, 0 or more";
  return {};
}

std::string CheckCount(std::string_view _text, std::int64_t _min) {
  std::int64_t value = 0;
  if (!ParseWhole(_text, value) || value < _min)
    return Quoted(_text) + " is not a whole number from " + std::to_string(_min) + " to 9223372036854775807";
  return {};
}

std::string CheckNow(std::string_view _text) {
  constexpr int kLastYear = 9999;
  std::string error;
  const auto now = Engine::WallTime::Parse(_text, error);
  if (!now) return error;
  using namespace std::chrono;
  const auto yearOf = [](Engine::WallTime::Instant _at) {
    return static_cast<int>(year_month_day(floor<days>(_at)).year());
  };
  // The later of both years counts: 23:30 UTC on 31 December 9998 at +01:00 is already 9999 with
  // the offset added.
  if (std::max(yearOf(now->m_Utc), yearOf(now->m_Utc + now->m_Offset)) >= kLastYear)
    return Quoted(_text) + " is too late: the clock must start before the year 9999";
  return {};
}

std::string CheckSeed(std::string_view _text) {
  std::uint64_t value = 0;
  if (_text.empty() || _text.front() == '-' || !ParseWhole(_text, value))
    return Quoted(_text) + " is not a whole number from 0 to 18446744073709551615";
  return {};
}

std::string CheckOutputFile(const std::filesystem::path& _path) {
  if (_path.empty() || !_path.has_filename()) return Quoted(_path.string()) + " names no file";
  // A bare name such as out.txt has an empty parent path, so the current folder is tested instead.
  const std::filesystem::path folder = _path.parent_path().empty() ? std::filesystem::path(".") : _path.parent_path();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return "no folder " + Quoted(folder.string()) + " to write into";
  return {};
}

}  // namespace Zarvo::Game::FlagValues
