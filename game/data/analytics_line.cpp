/*
 * Builds a JSON object as text in the caller's string: the constructor opens it, each Add appends
 * a member, and End closes it. End must come once, last, and its view points into that string, so
 * it must be used before the string changes.
 */
#include "game/data/analytics_line.h"

#include <charconv>

#include "engine/core/wall_clock.h"

namespace Zarvo::Data {

using Engine::AppendJsonString;

AnalyticsLine::AnalyticsLine(std::string& _buffer, std::string_view _kind) : m_Out(_buffer) {
  m_Out.clear();
  m_Out += "{\"time\":\"";
  Engine::WallClock::CurrentNow().AppendUtcIso8601(m_Out);
  m_Out += "\",\"kind\":";
  AppendJsonString(m_Out, _kind);
}

void AnalyticsLine::Key(std::string_view _key) {
  // The constructor has already written two members, so the comma is right even for the first Add.
  m_Out.push_back(',');
  AppendJsonString(m_Out, _key);
  m_Out.push_back(':');
}

AnalyticsLine& AnalyticsLine::Add(std::string_view _key, std::int64_t _value) {
  Key(_key);
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars always has room.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof(digits), _value);
  m_Out.append(digits, result.ptr);
  return *this;
}

AnalyticsLine& AnalyticsLine::Add(std::string_view _key, std::string_view _text) {
  Key(_key);
  AppendJsonString(m_Out, _text);
  return *this;
}

AnalyticsLine& AnalyticsLine::Add(std::string_view _key, const Engine::Json& _value) {
  Key(_key);
  m_Out += Engine::DumpJson(_value);
  return *this;
}

std::string_view AnalyticsLine::End() {
  m_Out.push_back('}');
  return m_Out;
}

}  // namespace Zarvo::Data
