#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Zarvo::Testing {

// Records every engine log line while it lives.
class LogCapture {
 public:
  struct Line {
    Engine::Log::Level m_Level;
    std::string m_Text;
    std::string m_Stack;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return m_Lines; }
  bool Contains(std::string_view _text) const;
  bool Contains(Engine::Log::Level _level, std::string_view _text) const;
  int Count(std::string_view _text) const;
  int CountLevel(Engine::Log::Level _level) const;
  void Clear() { m_Lines.clear(); }
  // Every line, one per row, for failure messages.
  std::string Dump() const;

 private:
  Engine::Log::SubscriptionId m_Id;
  std::vector<Line> m_Lines;
};

}  // namespace Zarvo::Testing
