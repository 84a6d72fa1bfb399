/*
 * Sends each tagged line to the engine log, then appends the untagged message to the on-screen
 * text of the logger Instance() finds. Exceptions come the other way: the subscription made in
 * Initialize() passes them from the engine log to HandleEngineLog(). OnCreate() and Instance() can
 * both register a logger, sharing one static reference.
 */
#include "game/core/logger.h"

#include <cmath>
#include <cstdio>

#include "engine/core/world.h"

namespace Zarvo::Core {

namespace {
std::string Tagged(const std::string& _tag, const std::string& _message) { return "[" + _tag + "] " + _message; }
}  // namespace

void Logger::Log(const std::string& _tag, const std::string& _message) {
  Engine::Log::Info(Tagged(_tag, _message));
  if (Logger* logger = Instance()) logger->AddLogToText(_message);
}

void Logger::LogWarning(const std::string& _tag, const std::string& _message) {
  Engine::Log::Warning(Tagged(_tag, _message));
  if (Logger* logger = Instance()) logger->AddWarningLogToText(_message);
}

void Logger::LogError(const std::string& _tag, const std::string& _message) {
  Engine::Log::Error(Tagged(_tag, _message));
  if (Logger* logger = Instance()) logger->AddErrorLogToText(_message);
}

Logger* Logger::Instance() {
  if (Logger* registered = instance.Get()) return registered;
  if (s_Alive == 0) return nullptr;
  Engine::World* world = Engine::World::Current();
  Logger* found = world ? world->FindFirstOfType<Logger>() : nullptr;
  if (found != nullptr) {
    instance = found;
    found->Initialize();
  }
  return found;
}

void Logger::AddLogToText(const std::string& _log) {
  if (Engine::UI::Text* text = logText.Get()) text->SetText(text->GetText() + "\n" + _log);
}

void Logger::AddWarningLogToText(const std::string& _log) {
  if (!logText) return;
  AddLogToText(enableTextColor ? AddColorTags(_log, warningColor) : _log);
}

void Logger::AddErrorLogToText(const std::string& _log) {
  AddLogToText(enableTextColor ? AddColorTags(_log, errorColor) : _log);
}

std::string Logger::AddColorTags(const std::string& _text, const glm::vec4& _color) {
  auto channel = [](float _c) {
    // Clamping first keeps a channel within 0 to 255, so it prints as exactly two digits and the
    // eight digits plus terminator fit the buffer. For example, 0.5 gives 127.5, rounded to 128,
    // printed as 80.
    return static_cast<unsigned>(std::lround(std::clamp(_c, 0.0F, 1.0F) * 255.0F));
  };
  char hex[9];
  std::snprintf(hex, sizeof(hex), "%02X%02X%02X%02X", channel(_color.r), channel(_color.g), channel(_color.b),
                channel(_color.a));
  return "<color=#" + std::string(hex) + ">" + _text + "</color>";
}

void Logger::OnCreate() {
  // Instance() may already have registered this object, and then neither branch runs. A second
  // logger is not subscribed here, only reported.
  Logger* registered = instance.Get();
  if (registered == nullptr) {
    instance = this;
    Initialize();
  } else if (registered != this) {
    Engine::Log::Warning("[Logger] There is more than one Logger in the scene.");
  }
}

void Logger::OnDestroy() {
  if (m_Subscription != 0) Engine::Log::Unsubscribe(m_Subscription);
  m_Subscription = 0;
}

void Logger::Initialize() {
  // Zero means not subscribed; this check keeps a repeated call from adding a second subscription,
  // which would show exceptions twice.
  if (m_Subscription != 0) return;
  // The callback holds a reference instead of a bare this, so it can check that the logger still
  // exists.
  Engine::Ref<Logger> self(this);
  m_Subscription = Engine::Log::Subscribe(
      [self](const std::string& _condition, const std::string& _stackTrace, Engine::Log::Level _level) {
        if (Logger* logger = self.Get()) logger->HandleEngineLog(_condition, _stackTrace, _level);
      });
}

void Logger::HandleEngineLog(const std::string& _condition, const std::string& _stackTrace,
                             Engine::Log::Level _level) {
  if (_level != Engine::Log::Level::Exception) return;  // the logger's own calls already added their lines
  std::string stack = _stackTrace;
  // Drops the last character, whatever it is: "a\n" becomes "a". The check matters because
  // pop_back on an empty string is undefined.
  if (!stack.empty()) stack.pop_back();
  AddErrorLogToText(_condition + "\n" + stack);
}

}  // namespace Zarvo::Core
