#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// The engine log: every line goes to the subscribers and to the sinks (standard error, a file).
class Log {
 public:
  enum class Level { Info = 0, Warning = 1, Error = 2, Exception = 3 };
  using Listener = std::function<void(const std::string& _condition, const std::string& _stackTrace, Level _level)>;
  using SubscriptionId = std::uint64_t;

  static void Info(std::string_view _message);
  static void Warning(std::string_view _message);
  static void Error(std::string_view _message);
  static void Exception(std::string_view _message, std::string_view _stackTrace = {});
  static void Write(Level _level, std::string_view _message, std::string_view _stackTrace = {});

  static SubscriptionId Subscribe(Listener _listener);
  static void Unsubscribe(SubscriptionId _id);

  // Standard error gets lines at or above this level (info by default).
  static void SetStderrLevel(Level _level);
  static void SetStderrEnabled(bool _enabled);
  // Appends every line to the file; false (and an error line on standard error) if it cannot be opened.
  // Past _maxBytes the file becomes "<name>.1" (replacing the older one) and a new file is begun, so
  // the log never holds more than about twice the cap.
  static constexpr std::uintmax_t kDefaultMaxFileBytes = 4U * 1024U * 1024U;
  static bool OpenFileSink(const std::filesystem::path& _path, std::uintmax_t _maxBytes = kDefaultMaxFileBytes);
  static void CloseFileSink();

  static std::string_view LevelName(Level _level);
};

}  // namespace Engine
