#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace Zarvo::Core {

// Tagged logging to the engine log ("[tag] message"), mirrored to an on-screen text when a logger
// object is in the scenes. Logging is never switched off.
class Logger : public Engine::Component {
 public:
  static void Log(const std::string& _tag, const std::string& _message);
  static void LogWarning(const std::string& _tag, const std::string& _message);
  static void LogError(const std::string& _tag, const std::string& _message);

  // The registered logger, else the first in the loaded scenes (registered and subscribed then).
  static Logger* Instance();

  void AddLogToText(const std::string& _log);
  void AddWarningLogToText(const std::string& _log);
  void AddErrorLogToText(const std::string& _log);
  // "<color=#RRGGBBAA>text</color>".
  static std::string AddColorTags(const std::string& _text, const glm::vec4& _color);

  void SetLogText(Engine::UI::Text* _text) { logText = _text; }
  void SetEnableTextColor(bool _enabled) { enableTextColor = _enabled; }
  void SetWarningColor(const glm::vec4& _color) { warningColor = _color; }
  void SetErrorColor(const glm::vec4& _color) { errorColor = _color; }

  Logger() { ++s_Alive; }
  ~Logger() override { --s_Alive; }
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void HandleEngineLog(const std::string& _condition, const std::string& _stackTrace, Engine::Log::Level _level);

  Engine::Ref<Engine::UI::Text> logText;
  bool enableTextColor = false;
  glm::vec4 warningColor{1.0F};
  glm::vec4 errorColor{1.0F};
  Engine::Log::SubscriptionId m_Subscription = 0;

  static inline Engine::Ref<Logger> instance;
  // Loggers alive: with none (a headless run has none), a line searches no scene for one.
  static inline int s_Alive = 0;
};

}  // namespace Zarvo::Core
