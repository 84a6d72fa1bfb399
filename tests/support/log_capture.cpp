/*
 * Collects log lines through a subscription made in the constructor and ended in the destructor,
 * and answers questions by scanning the stored list in order.
 */
#include "tests/support/log_capture.h"

namespace Zarvo::Testing {

LogCapture::LogCapture() {
  // The callback holds this, so the subscription must not outlive the object; the destructor ends
  // it.
  m_Id = Engine::Log::Subscribe([this](const std::string& _condition, const std::string& _stack, Engine::Log::Level _level) {
    m_Lines.push_back({_level, _condition, _stack});
  });
}

LogCapture::~LogCapture() { Engine::Log::Unsubscribe(m_Id); }

bool LogCapture::Contains(std::string_view _text) const { return Count(_text) > 0; }

bool LogCapture::Contains(Engine::Log::Level _level, std::string_view _text) const {
  for (const Line& l : m_Lines)
    if (l.m_Level == _level && l.m_Text.find(_text) != std::string::npos) return true;
  return false;
}

// Counts lines, not occurrences: a line holding the text twice adds one. An empty text matches
// each stored line.
int LogCapture::Count(std::string_view _text) const {
  int n = 0;
  for (const Line& l : m_Lines)
    if (l.m_Text.find(_text) != std::string::npos) ++n;
  return n;
}

int LogCapture::CountLevel(Engine::Log::Level _level) const {
  int n = 0;
  for (const Line& l : m_Lines)
    if (l.m_Level == _level) ++n;
  return n;
}

// Stacks are left out to keep one row per message.
std::string LogCapture::Dump() const {
  std::string out;
  for (const Line& l : m_Lines) {
    out += std::string(Engine::Log::LevelName(l.m_Level)) + ": " + l.m_Text + "\n";
  }
  return out;
}

}  // namespace Zarvo::Testing
