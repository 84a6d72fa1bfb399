/*
 * Sends each log line to standard error, to an optional file and then to the subscribers, in that
 * order. Info, Warning, Error and Exception all pass through Write, which works on the one
 * LogState that the setters, the sink calls and Subscribe change. The file sink counts its bytes
 * and rotates once the cap is reached. Nothing here takes a lock, so calls from several threads
 * must be ordered by the callers.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace Engine {

namespace {

struct Subscriber {
  Log::SubscriptionId m_Id;
  // Shared, so the copy of the list that Write walks keeps a listener alive even if it
  // unsubscribes itself while running.
  std::shared_ptr<Log::Listener> m_Listener;
};

struct LogState {
  std::vector<Subscriber> m_Subscribers;
  Log::SubscriptionId m_NextId = 1;
  bool m_StderrEnabled = true;
  Log::Level m_StderrLevel = Log::Level::Info;
  std::FILE* m_File = nullptr;
  std::filesystem::path m_FilePath;
  std::uintmax_t m_FileBytes = 0;
  std::uintmax_t m_MaxFileBytes = Log::kDefaultMaxFileBytes;
  int m_Depth = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

// The bytes written.
std::uintmax_t WriteLine(std::FILE* _out, Log::Level _level, std::string_view _message, std::string_view _stack) {
  // The views need not end in a null, hence the explicit lengths. Info with "hi" prints "info: hi"
  // and a newline, 9 bytes.
  int written = std::fprintf(_out, "%.*s: %.*s\n", static_cast<int>(Log::LevelName(_level).size()),
                             Log::LevelName(_level).data(), static_cast<int>(_message.size()), _message.data());
  if (!_stack.empty() && written >= 0) {
    const int more = std::fprintf(_out, "%.*s\n", static_cast<int>(_stack.size()), _stack.data());
    written = more < 0 ? more : written + more;
  }
  return written > 0 ? static_cast<std::uintmax_t>(written) : 0U;
}

// The full file becomes "<name>.1" and a new one is begun; on failure the sink stays on the old
// file (and the cap is tried again at the next line).
void RotateFile(LogState& _state) {
  std::fclose(_state.m_File);
  std::filesystem::path older = _state.m_FilePath;
  older += ".1";
  const bool moved = std::rename(_state.m_FilePath.c_str(), older.c_str()) == 0;
  // Append mode matters when the rename failed: the old file is reopened with its lines kept, and
  // its byte count stays past the cap, so the next line tries again.
  _state.m_File = std::fopen(_state.m_FilePath.c_str(), "a");
  // With m_File null, Write skips the file until OpenFileSink succeeds again.
  if (_state.m_File == nullptr) {
    std::fprintf(stderr, "error: cannot open log file %s\n", _state.m_FilePath.c_str());
    return;
  }
  if (moved) _state.m_FileBytes = 0;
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
    state.m_FileBytes += WriteLine(state.m_File, _level, _message, _stackTrace);
    // Flushed per line, so the lines before a crash are already handed to the system.
    std::fflush(state.m_File);
    if (state.m_FileBytes >= state.m_MaxFileBytes) RotateFile(state);
  }
  // A subscriber that logs is not told about its own line again, so a handler cannot loop.
  if (state.m_Depth > 0) return;
  // While this is above zero, a line logged by a listener still reaches standard error and the
  // file, but no subscriber at all.
  ++state.m_Depth;
  const std::string condition(_message);
  const std::string stack(_stackTrace);
  // A listener removed during this round still gets this line; one added starts with the next.
  const std::vector<Subscriber> subscribers = state.m_Subscribers;  // listeners may unsubscribe
  for (const Subscriber& s : subscribers) (*s.m_Listener)(condition, stack, _level);
  --state.m_Depth;
}

Log::SubscriptionId Log::Subscribe(Listener _listener) {
  LogState& state = State();
  // Ids are not reused, so a stale one given to Unsubscribe removes nothing.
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

bool Log::OpenFileSink(const std::filesystem::path& _path, std::uintmax_t _maxBytes) {
  // Closed before the open is tried, so a failure leaves no file sink.
  CloseFileSink();
  std::FILE* file = std::fopen(_path.c_str(), "a");
  if (file == nullptr) {
    std::fprintf(stderr, "error: cannot open log file %s\n", _path.c_str());
    return false;
  }
  LogState& state = State();
  state.m_File = file;
  state.m_FilePath = _path;
  state.m_MaxFileBytes = _maxBytes;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(_path, ec);
  // Text already in the file counts toward the cap, as new lines are appended to it.
  state.m_FileBytes = ec ? 0 : size;
  if (state.m_FileBytes >= state.m_MaxFileBytes) RotateFile(state);  // a full log from an earlier run
  return state.m_File != nullptr;
}

void Log::CloseFileSink() {
  LogState& state = State();
  if (state.m_File != nullptr) std::fclose(state.m_File);
  state.m_File = nullptr;
  state.m_FilePath.clear();
  state.m_FileBytes = 0;
}

}  // namespace Engine
