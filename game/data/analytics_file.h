#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/threads.h"

#include "engine/core/json_fwd.h"

namespace Zarvo::Data {

// The JSON-lines file both analytics stand-ins append to ("analytics.jsonl" in the data folder).
// Lines are buffered in memory and written by a writer thread at least once per flush period, so
// a frame never waits on the disk (phone storage can stall a write for tens of milliseconds); the
// main thread only holds the lock to append to a string. Destruction writes whatever is left.
class AnalyticsFile {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  // Lines held while the disk refuses them; more are dropped (and counted) instead of growing.
  static constexpr std::size_t kMaxPendingBytes = 4U * 1024U * 1024U;
  // Room both buffers keep from the start: more than a busy second of lines, so that appending
  // does not grow them.
  static constexpr std::size_t kBufferRoom = 64U * 1024U;
  // Past this size the file becomes "<name>.1" (replacing the older one) and a new file is begun:
  // the newest lines are kept, in at most about twice the cap.
  static constexpr std::uintmax_t kMaxFileBytes = 4U * 1024U * 1024U;

  // Who writes the queued lines: a thread of the file's own, or the main thread's frames (where
  // there are no threads), through ReportProblems once a flush period.
  enum class Writer { Thread, Frames };

  explicit AnalyticsFile(std::filesystem::path _path,
                         std::chrono::milliseconds _flushPeriod = std::chrono::milliseconds(1000),
                         std::uintmax_t _maxFileBytes = kMaxFileBytes,
                         Writer _writer = Engine::kThreadsAvailable ? Writer::Thread : Writer::Frames);
  ~AnalyticsFile();
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  // A new line object starting with "time" (UTC, milliseconds) and "kind".
  static Engine::Json NewLine(std::string_view _kind);
  // Queues one line; returns at once.
  void Append(const Engine::Json& _line);
  // Queues one line given as its JSON text (without the newline).
  void AppendText(std::string_view _line);
  // Writes everything queued so far before returning (quit, tests).
  void Flush();
  // Main thread: logs a warning when writes start failing and when lines start being dropped, once
  // each, and how many were dropped when writing works again (the engine log is for the main
  // thread only). Called from a service hook each frame. With Writer::Frames it writes the lines
  // first, when a flush period has passed since the last write.
  void ReportProblems();

  const std::filesystem::path& GetPath() const { return m_Path; }

 private:
  void Run();
  // Takes the queued text and appends it to the file; false when the file refused it.
  bool WritePending();
  // Moves a file that _adding bytes would take past the cap to "<name>.1".
  void RotateIfFull(std::size_t _adding);

  std::filesystem::path m_Path;
  std::chrono::milliseconds m_FlushPeriod;
  std::uintmax_t m_MaxFileBytes;
  std::mutex m_Mutex;  // guards m_Pending and m_Stop
  std::condition_variable m_Wake;
  std::string m_Pending;
  std::string m_Writing;  // the text being written, kept between writes for its room (writer only)
  bool m_Stop = false;
  std::mutex m_WriteMutex;  // one writer at a time: the thread or Flush
  std::atomic<bool> m_Failing{false};
  std::atomic<int> m_Dropped{0};   // lines
  bool m_ReportedFailing = false;  // main thread only
  bool m_ReportedDropping = false; // main thread only
  long long m_DroppedUnreported = 0;  // main thread only
  std::chrono::steady_clock::time_point m_LastFrameWrite;  // Writer::Frames: main thread only
  std::thread m_Thread;            // last: started once everything above exists
};

}  // namespace Zarvo::Data
