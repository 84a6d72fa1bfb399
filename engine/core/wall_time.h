#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A moment of the wall clock: the instant itself (UTC, to the millisecond) and the offset of the
// local time from UTC at that moment. Two moments compare by their instants, so a change of time
// zone or of daylight-saving time between them changes nothing of the time that passed.
struct WallTime {
  using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

  Instant m_Utc{};
  std::chrono::minutes m_Offset{0};  // local time minus UTC

  // The local date and time with its offset, to the second: "2026-12-25T10:00:00+01:00".
  std::string ToIso8601() const;
  // UTC to the millisecond: "2026-12-25T09:00:00.000Z".
  std::string ToUtcIso8601() const;
  // The same appended to _out (no text of its own is made).
  void AppendUtcIso8601(std::string& _out) const;
  // UTC to the second without separators, for file names: "20261225T090000Z".
  std::string ToUtcStamp() const;
  double MillisecondsSinceEpoch() const;

  // Reads "YYYY-MM-DDTHH:MM:SS", optional fractional seconds, then "Z" or an offset "+HH:MM" /
  // "-HH:MM" (up to 18 hours). Nothing, with a one-line reason, for anything else.
  static std::optional<WallTime> Parse(std::string_view _text, std::string& _error);

  bool operator==(const WallTime&) const = default;
};

// Minutes from _from to _to (negative when _to is earlier).
double MinutesBetween(const WallTime& _from, const WallTime& _to);

}  // namespace Engine
