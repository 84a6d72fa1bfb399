#include "engine/core/log.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace Engine {

namespace {

struct Subscriber {
  Log::SubscriptionId m_Id;
  std::shared_ptr<Log::Listener> m_Listener;
};

struct LogState {
  std::vector<Subscriber> m_Subscribers;
  Log::SubscriptionId m_NextId = 1;
  bool m_StderrEnabled = true;
  Log::Level m_StderrLevel = Log::Level::Info;
  std::FILE* m_File = nullptr;
  int m_Depth = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

void WriteLine(std::FILE* _out, Log::Level _level, std::string_view _message, std::string_view _stack) {
  std::fprintf(_out, "%.*s: %.*s\n", static_cast<int>(Log::LevelName(_level).size()), Log::LevelName(_level).data(),
               static_cast<int>(_message.size()), _message.data());
  if (!_stack.empty()) std::fprintf(_out, "%.*s\n", static_cast<int>(_stack.size()), _stack.data());
}

}  // namespace

std::string_view Log::LevelName(Level _level) {
  switch (_level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
    case Level::Exception: return "exception";
  }
  return "info";
}

void Log::Info(std::string_view _message) { Write(Level::Info, _message); }
void Log::Warning(std::string_view _message) { Write(Level::Warning, _message); }
void Log::Error(std::string_view _message) { Write(Level::Error, _message); }
void Log::Exception(std::string_view _message, std::string_view _stackTrace) {
  Write(Level::Exception, _message, _stackTrace);
}

void Log::Write(Level _level, std::string_view _message, std::string_view _stackTrace) {
  LogState& state = State();
  if (state.m_StderrEnabled && _level >= state.m_StderrLevel) WriteLine(stderr, _level, _message, _stackTrace);
  if (state.m_File != nullptr) {
    WriteLine(state.m_File, _level, _message, _stackTrace);
    std::fflush(state.m_File);
  }
  // A subscriber that logs is not told about its own line again, so a handler cannot loop.
  if (state.m_Depth > 0) return;
  ++state.m_Depth;
  const std::string condition(_message);
  const std::string stack(_stackTrace);
  const std::vector<Subscriber> subscribers = state.m_Subscribers;  // listeners may unsubscribe
  for (const Subscriber& s : subscribers) (*s.m_Listener)(condition, stack, _level);
  --state.m_Depth;
}

Log::SubscriptionId Log::Subscribe(Listener _listener) {
  LogState& state = State();
  const SubscriptionId id = state.m_NextId++;
  state.m_Subscribers.push_back({id, std::make_shared<Listener>(std::move(_listener))});
  return id;
}

void Log::Unsubscribe(SubscriptionId _id) {
  auto& subs = State().m_Subscribers;
  std::erase_if(subs, [_id](const Subscriber& _s) { return _s.m_Id == _id; });
}

void Log::SetStderrLevel(Level _level) { State().m_StderrLevel = _level; }
void Log::SetStderrEnabled(bool _enabled) { State().m_StderrEnabled = _enabled; }

bool Log::OpenFileSink(const std::filesystem::path& _path) {
  CloseFileSink();
  std::FILE* file = std::fopen(_path.c_str(), "a");
  if (file == nullptr) {
    std::fprintf(stderr, "error: cannot open log file %s\n", _path.c_str());
    return false;
  }
  State().m_File = file;
  return true;
}

void Log::CloseFileSink() {
  LogState& state = State();
  if (state.m_File != nullptr) std::fclose(state.m_File);
  state.m_File = nullptr;
}

}  // namespace Engine
