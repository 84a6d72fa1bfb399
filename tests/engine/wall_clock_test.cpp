/*
 * Checks reading, writing and subtracting times that carry a UTC offset, and a clock per world
 * that can follow the system, run on from a set time or stand still. A time is an instant plus its
 * offset: the instant decides differences, the offset decides how the local form is written. A
 * text without an offset is refused, and a refusal comes with a reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/wall_clock.h"
#include "engine/core/wall_time.h"
#include "tests/support/test_world.h"

namespace {

using Engine::WallClock;
using Engine::WallTime;

// A text that does not parse fails the test with the parser's reason and yields a default time, so
// the caller can go on without handling an empty optional.
WallTime At(const std::string& _text) {
  std::string error;
  const auto time = WallTime::Parse(_text, error);
  EXPECT_TRUE(time) << error;
  return time.value_or(WallTime{});
}

TEST(WallTime, ReadsLocalTimesWithTheirOffsets) {
  struct Case {
    const char* m_Text;
    const char* m_Utc;    // the instant
    int m_Offset;         // minutes
    const char* m_Local;  // written back
  };
  // The offset is subtracted to reach UTC: 01:30 at -05:30 is 07:00Z, and 23:30 at -01:00 crosses
  // into the next year. The local form drops fractions of a second and is written with a colon, so
  // +0200 comes back as +02:00.
  const Case cases[] = {
      {"2026-12-25T10:00:00+01:00", "2026-12-25T09:00:00.000Z", 60, "2026-12-25T10:00:00+01:00"},
      {"2026-12-25T10:00:00Z", "2026-12-25T10:00:00.000Z", 0, "2026-12-25T10:00:00+00:00"},
      {"2026-03-29T01:30:00-05:30", "2026-03-29T07:00:00.000Z", -330, "2026-03-29T01:30:00-05:30"},
      {"2026-12-31T23:30:00-01:00", "2027-01-01T00:30:00.000Z", -60, "2026-12-31T23:30:00-01:00"},
      {"2027-01-01T00:15:00+14:00", "2026-12-31T10:15:00.000Z", 840, "2027-01-01T00:15:00+14:00"},
      {"2024-02-29T23:59:59.25+00:00", "2024-02-29T23:59:59.250Z", 0, "2024-02-29T23:59:59+00:00"},
      {"2026-07-01T08:00:00+0200", "2026-07-01T06:00:00.000Z", 120, "2026-07-01T08:00:00+02:00"},
  };
  for (const Case& c : cases) {
    const WallTime time = At(c.m_Text);
    EXPECT_EQ(time.ToUtcIso8601(), c.m_Utc) << c.m_Text;
    EXPECT_EQ(time.m_Offset.count(), c.m_Offset) << c.m_Text;
    EXPECT_EQ(time.ToIso8601(), c.m_Local) << c.m_Text;
    EXPECT_EQ(At(time.ToIso8601()).ToIso8601(), c.m_Local) << c.m_Text;
  }
  EXPECT_EQ(At("2026-12-25T10:00:00+01:00").ToUtcStamp(), "20261225T090000Z");
}

TEST(WallTime, RefusesAnythingElseWithAReason) {
  const char* bad[] = {
      "",
      "yesterday",
      "2024-03-05 07:08:09",   // a local time without offset, as older saves wrote it
      "2026-12-25T10:00:00",   // no offset
      "2025-02-29T10:00:00Z",  // no such day
      "2026-13-01T10:00:00Z",
      "2026-12-25T24:00:00Z",
      "2026-12-25T10:60:00Z",
      "2026-12-25T10:00:60Z",
      "2026-12-25T10:00:00+19:00",  // beyond any zone
      "2026-12-25T10:00:00+01:60",
      "2026-12-25T10:00:00+1",
      "2026-12-25T10:00:00.Z",
      "2026-12-25T10:00:00+01:00 ",
      "2026-12-25T10:00:00Zjunk",
      "\xd8\x00\x41",
      "-026-12-25T10:00:00Z",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(WallTime::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    // A reason stays on one line whatever the input held.
    EXPECT_EQ(error.find('\n'), std::string::npos) << text;
  }
}

TEST(WallTime, TimeBetweenIsTheRealTimeWhateverTheOffsets) {
  struct Case {
    const char* m_From;
    const char* m_To;
    double m_Minutes;
  };
  // The second case runs from 09:00Z to 10:00Z, the third from 00:59Z to 01:01Z. An end before the
  // start gives a negative count.
  const Case cases[] = {
      {"2026-12-25T10:00:00+01:00", "2026-12-25T11:00:00+01:00", 60.0},
      // The same wall-clock reading in another zone: an hour passed.
      {"2026-12-25T10:00:00+01:00", "2026-12-25T10:00:00+00:00", 60.0},
      // Clocks put forward for summer: 01:59 to 03:01 local is two minutes.
      {"2026-03-29T01:59:00+01:00", "2026-03-29T03:01:00+02:00", 2.0},
      {"2026-12-25T10:00:00+01:00", "2026-12-25T09:00:00+01:00", -60.0},
      {"2026-12-25T10:00:00Z", "2026-12-25T10:00:30.5Z", 30.5 / 60.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Engine::MinutesBetween(At(c.m_From), At(c.m_To)), c.m_Minutes) << c.m_From << " " << c.m_To;
}

TEST(WallClock, SetRunsOnWithRealTimeAndHeldStandsStill) {
  Zarvo::Testing::TestWorld tw;
  WallClock& clock = WallClock::Of(tw.World());
  EXPECT_FALSE(clock.IsSet());
  // Just the offsets are compared, as two readings of a running clock can differ in the instant.
  EXPECT_EQ(WallClock::CurrentNow().m_Offset, WallClock::SystemNow().m_Offset);

  tw.Time().SetTimeScale(3.0F);  // game time runs faster; the clock follows real time
  clock.Set(At("2026-12-25T10:00:00+01:00"));
  // Scaled game time would have moved 4.5 s; the clock must move 1.5 s.
  tw.StepRealSeconds(1.5);
  EXPECT_EQ(clock.Now().ToUtcIso8601(), "2026-12-25T09:00:01.500Z");
  EXPECT_EQ(WallClock::CurrentNow().ToIso8601(), "2026-12-25T10:00:01+01:00");

  clock.Hold(At("2026-12-25T23:59:59-08:00"));
  // A clock still running would have passed midnight by now.
  tw.StepRealSeconds(2.0);
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-25T23:59:59-08:00");

  clock.UseSystem();
  EXPECT_FALSE(clock.IsSet());
}

}  // namespace
