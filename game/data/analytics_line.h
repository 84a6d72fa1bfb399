#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace Zarvo::Data {

// Writes one analytics line straight into a reused buffer, as the compact JSON of the same
// object would read, so that a line per coin payout costs no heap traffic.
//
//   AnalyticsLine line(m_Buffer, "transaction");
//   line.Add("level", 3).Add("name", "coin");
//   m_File->AppendText(line.End());
class AnalyticsLine {
 public:
  // Starts {"time":<now, UTC>,"kind":_kind in _buffer, which it clears.
  AnalyticsLine(std::string& _buffer, std::string_view _kind);

  AnalyticsLine& Add(std::string_view _key, std::int64_t _value);
  AnalyticsLine& Add(std::string_view _key, int _value) { return Add(_key, static_cast<std::int64_t>(_value)); }
  AnalyticsLine& Add(std::string_view _key, std::string_view _text);
  AnalyticsLine& Add(std::string_view _key, const char* _text) { return Add(_key, std::string_view(_text)); }
  AnalyticsLine& Add(std::string_view _key, const std::string& _text) { return Add(_key, std::string_view(_text)); }
  AnalyticsLine& Add(std::string_view _key, const Engine::Json& _value);
  // Closes the object; the line's text, without its newline.
  std::string_view End();

 private:
  void Key(std::string_view _key);

  std::string& m_Out;
};

}  // namespace Zarvo::Data
