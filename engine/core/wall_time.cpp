/*
 * Turns wall-clock moments into ISO 8601 text and back. Formatting splits an instant into calendar
 * fields and prints them; the local form shifts the instant by its offset first. Parsing runs left
 * to right through date, time, optional fraction and offset, stops at the first fault with a
 * reason, and at the end subtracts the offset to get UTC. The helpers check bounds themselves, so
 * the parser can probe past the end of a short text.
 */
#include "engine/core/wall_time.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Engine {

namespace {

// The start of a refused text for its error: control characters (a line break in a save or a
// flag) would split the one-line error, so they read as '?'.
std::string Quoted(std::string_view _text) {
  // At most 64 bytes are quoted, which keeps the error short however long the input is.
  std::string quoted(_text.substr(0, 64));
  for (char& c : quoted)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return "\"" + quoted + "\"";
}

using namespace std::chrono;

// 1080 minutes, checked against the size of the offset before its sign: 18:00 passes and 18:01 is
// refused.
constexpr int kMaxOffsetMinutes = 18 * 60;

struct Fields {
  int m_Year = 0;
  unsigned m_Month = 0;
  unsigned m_Day = 0;
  int m_Hour = 0;
  int m_Minute = 0;
  int m_Second = 0;
  int m_Millisecond = 0;
};

Fields Split(WallTime::Instant _at) {
  // floor rounds towards the past, so the time of day is never negative, even before 1970: one
  // millisecond before the epoch splits into 1969-12-31 23:59:59.999.
  const sys_days day = floor<days>(_at);
  const year_month_day date(day);
  const hh_mm_ss<milliseconds> time(_at - day);
  Fields f;
  f.m_Year = static_cast<int>(date.year());
  f.m_Month = static_cast<unsigned>(date.month());
  f.m_Day = static_cast<unsigned>(date.day());
  f.m_Hour = static_cast<int>(time.hours().count());
  f.m_Minute = static_cast<int>(time.minutes().count());
  f.m_Second = static_cast<int>(time.seconds().count());
  f.m_Millisecond = static_cast<int>(time.subseconds().count());
  return f;
}

// Reads _count digits at _at; false if any is not a digit.
bool Digits(std::string_view _text, std::size_t _at, std::size_t _count, int& _out) {
  // A text that is too short fails here, before any character is read. _out is written only on
  // success.
  if (_at + _count > _text.size()) return false;
  int value = 0;
  for (std::size_t i = _at; i < _at + _count; ++i) {
    const char c = _text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  _out = value;
  return true;
}

bool Is(std::string_view _text, std::size_t _at, char _c) { return _at < _text.size() && _text[_at] == _c; }

}  // namespace

std::string WallTime::ToIso8601() const {
  // Adding the offset and then splitting as if it were UTC gives the local fields: 09:00 UTC with
  // +60 minutes reads 10:00.
  const Fields f = Split(m_Utc + m_Offset);
  const int offset = static_cast<int>(m_Offset.count());
  // The sign is printed on its own, so the division works on the magnitude: -90 gives 1 and 30,
  // printed as -01:30.
  const int magnitude = std::abs(offset);
  char text[64];
  std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", f.m_Year, f.m_Month, f.m_Day, f.m_Hour,
                f.m_Minute, f.m_Second, offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return text;
}

std::string WallTime::ToUtcIso8601() const {
  std::string out;
  AppendUtcIso8601(out);
  return out;
}

void WallTime::AppendUtcIso8601(std::string& _out) const {
  const Fields f = Split(m_Utc);
  char text[64];
  const int length = std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", f.m_Year, f.m_Month,
                                   f.m_Day, f.m_Hour, f.m_Minute, f.m_Second, f.m_Millisecond);
  // snprintf returns the length the full text would need, so it is capped at the 63 characters the
  // buffer can hold.
  if (length > 0) _out.append(text, static_cast<std::size_t>(std::min<int>(length, sizeof(text) - 1)));
}

std::string WallTime::ToUtcStamp() const {
  const Fields f = Split(m_Utc);
  char text[64];
  std::snprintf(text, sizeof(text), "%04d%02u%02uT%02d%02d%02dZ", f.m_Year, f.m_Month, f.m_Day, f.m_Hour, f.m_Minute,
                f.m_Second);
  return text;
}

double WallTime::MillisecondsSinceEpoch() const { return static_cast<double>(m_Utc.time_since_epoch().count()); }

std::optional<WallTime> WallTime::Parse(std::string_view _text, std::string& _error) {
  // Every refusal goes through here; _error is left untouched when parsing succeeds.
  const auto fail = [&](const char* _why) -> std::optional<WallTime> {
    _error = Quoted(_text) + " is not a date and time like 2026-12-25T10:00:00+01:00 (" +
             _why + ")";
    return std::nullopt;
  };
  Fields f;
  int month = 0;
  int day = 0;
  if (!Digits(_text, 0, 4, f.m_Year) || !Is(_text, 4, '-') || !Digits(_text, 5, 2, month) || !Is(_text, 7, '-') ||
      !Digits(_text, 8, 2, day))
    return fail("no date YYYY-MM-DD");
  if (!Is(_text, 10, 'T') && !Is(_text, 10, 't')) return fail("no T between date and time");
  if (!Digits(_text, 11, 2, f.m_Hour) || !Is(_text, 13, ':') || !Digits(_text, 14, 2, f.m_Minute) ||
      !Is(_text, 16, ':') || !Digits(_text, 17, 2, f.m_Second))
    return fail("no time HH:MM:SS");
  const year_month_day date{year(f.m_Year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // Catches days the calendar lacks, such as 30 February, which the digit checks let through.
  if (!date.ok()) return fail("no such date");
  if (f.m_Hour > 23 || f.m_Minute > 59 || f.m_Second > 59) return fail("no such time of day");

  std::size_t at = 19;
  if (Is(_text, at, '.') || Is(_text, at, ',')) {
    ++at;
    const std::size_t first = at;
    // The first digit counts hundreds of milliseconds, so ".5" gives 500. After three digits the
    // scale is 0 and further ones are read but add nothing: ".1239" gives 123.
    int scale = 100;
    while (at < _text.size() && _text[at] >= '0' && _text[at] <= '9') {
      f.m_Millisecond += (_text[at] - '0') * scale;
      scale /= 10;
      ++at;
    }
    if (at == first) return fail("no digits after the decimal mark");
  }

  int offset = 0;
  if (Is(_text, at, 'Z') || Is(_text, at, 'z')) {
    ++at;
  } else if (Is(_text, at, '+') || Is(_text, at, '-')) {
    // The sign comes from the character and not from the hours, so "-00:30" still ends up as -30
    // minutes.
    const bool negative = _text[at] == '-';
    int hours = 0;
    int minutes = 0;
    if (!Digits(_text, at + 1, 2, hours)) return fail("the offset is not +HH:MM");
    at += 3;
    // The colon is optional: "+0100" reads the same as "+01:00".
    if (Is(_text, at, ':')) ++at;
    if (!Digits(_text, at, 2, minutes) || minutes > 59) return fail("the offset is not +HH:MM");
    at += 2;
    offset = hours * 60 + minutes;
    if (offset > kMaxOffsetMinutes) return fail("the offset is beyond 18 hours");
    if (negative) offset = -offset;
  } else {
    return fail("no UTC offset: Z or +HH:MM");
  }
  if (at != _text.size()) return fail("text after the offset");

  const auto local =
      sys_days(date) + hours(f.m_Hour) + minutes(f.m_Minute) + seconds(f.m_Second) + milliseconds(f.m_Millisecond);
  WallTime out;
  out.m_Offset = minutes(offset);
  // The fields are local time, so the offset is taken away: 10:00 at +01:00 is stored as 09:00
  // UTC.
  out.m_Utc = time_point_cast<milliseconds>(local) - out.m_Offset;
  return out;
}

// Offsets play no part, and dividing as double keeps fractions: 90000 ms gives 1.5.
double MinutesBetween(const WallTime& _from, const WallTime& _to) {
  return static_cast<double>((_to.m_Utc - _from.m_Utc).count()) / 60000.0;
}

}  // namespace Engine
