/*
 * Queues analytics lines in memory and appends them in batches to a file that is rotated by size.
 * AppendText adds to m_Pending under m_Mutex; WritePending, reached from the writer thread, Flush,
 * the destructor or ReportProblems, swaps that text out and writes it without holding m_Mutex.
 * Failures and drop counts pass through atomics to ReportProblems, which does the logging.
 */
#include "game/data/analytics_file.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"

namespace Zarvo::Data {

AnalyticsFile::AnalyticsFile(std::filesystem::path _path, std::chrono::milliseconds _flushPeriod,
                             std::uintmax_t _maxFileBytes, Writer _writer)
    : m_Path(std::move(_path)), m_FlushPeriod(_flushPeriod), m_MaxFileBytes(_maxFileBytes) {
  m_Pending.reserve(kBufferRoom);
  m_Writing.reserve(kBufferRoom);
  m_LastFrameWrite = std::chrono::steady_clock::now();
  if (_writer == Writer::Thread) m_Thread = std::thread([this] { Run(); });
}

AnalyticsFile::~AnalyticsFile() {
  if (m_Thread.joinable()) {
    {
      std::lock_guard lock(m_Mutex);
      m_Stop = true;
    }
    m_Wake.notify_one();
    m_Thread.join();
  }
  // Run leaves its loop on a stop without writing, so the remaining lines are written here, after
  // the join.
  WritePending();
}

Engine::Json AnalyticsFile::NewLine(std::string_view _kind) {
  Engine::Json line = Engine::Json::object();
  line["time"] = Engine::WallClock::CurrentNow().ToUtcIso8601();
  line["kind"] = std::string(_kind);
  return line;
}

void AnalyticsFile::Append(const Engine::Json& _line) { AppendText(Engine::DumpJson(_line)); }

void AnalyticsFile::AppendText(std::string_view _line) {
  std::lock_guard lock(m_Mutex);
  // The extra 1 is the newline. A line that does not fit is dropped whole, never cut.
  if (m_Pending.size() + _line.size() + 1 > kMaxPendingBytes) {
    m_Dropped.fetch_add(1);
    return;
  }
  m_Pending += _line;
  m_Pending.push_back('\n');
}

void AnalyticsFile::Flush() { WritePending(); }

void AnalyticsFile::ReportProblems() {
  if (!m_Thread.joinable()) {
    const auto now = std::chrono::steady_clock::now();
    if (now - m_LastFrameWrite >= m_FlushPeriod) {
      m_LastFrameWrite = now;
      WritePending();
    }
  }
  const bool failing = m_Failing.load();
  // Reads and zeroes in one step, so a drop counted meanwhile shows up in the next call.
  const int dropped = m_Dropped.exchange(0);
  m_DroppedUnreported += dropped;
  if (failing && !m_ReportedFailing)
    Engine::Log::Warning("[AnalyticsFile] Could not append to " + m_Path.string() + "; lines are kept and retried");
  if (dropped > 0 && !m_ReportedDropping) {
    Engine::Log::Warning("[AnalyticsFile] Analytics lines are being dropped while " + m_Path.string() +
                         " refuses writes; their count follows when writing works again");
    m_ReportedDropping = true;
  }
  if (!failing && m_ReportedFailing) {
    std::string line = "[AnalyticsFile] Writing to " + m_Path.string() + " again";
    if (m_DroppedUnreported > 0) line += "; " + std::to_string(m_DroppedUnreported) + " analytics lines were dropped";
    Engine::Log::Info(line);
    m_DroppedUnreported = 0;
    m_ReportedDropping = false;
  }
  m_ReportedFailing = failing;
}

void AnalyticsFile::RotateIfFull(std::size_t _adding) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(m_Path, ec);
  // A missing file sets ec, and an empty one stays. With a cap of 100, 90 bytes plus 10 stay in
  // the file; plus 11 rotates it first.
  if (ec || size == 0 || size + _adding <= m_MaxFileBytes) return;
  std::filesystem::path older = m_Path;
  older += ".1";
  // On failure the file keeps growing for now; the next write tries again.
  std::filesystem::rename(m_Path, older, ec);
}

void AnalyticsFile::Run() {
  std::unique_lock lock(m_Mutex);
  while (!m_Stop) {
    // Only m_Stop ends the wait early; appended lines wait for the period to run out.
    m_Wake.wait_for(lock, m_FlushPeriod, [this] { return m_Stop; });
    if (m_Stop) break;
    if (m_Pending.empty()) continue;
    // WritePending locks m_Mutex itself, so keeping it held here would deadlock.
    lock.unlock();
    WritePending();
    lock.lock();
  }
}

bool AnalyticsFile::WritePending() {
  std::lock_guard writeLock(m_WriteMutex);
  // The two buffers trade places, so that neither gives its room back to the heap.
  std::string& text = m_Writing;
  // Emptied before the swap, or the previous batch would return to m_Pending and be written twice.
  text.clear();
  {
    std::lock_guard lock(m_Mutex);
    text.swap(m_Pending);
  }
  if (text.empty()) return true;
  RotateIfFull(text.size());
  std::FILE* file = std::fopen(m_Path.c_str(), "ab");
  bool ok = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Buffered bytes may reach the disk only on closing, so a failed close counts as a failed write.
  if (file != nullptr && std::fclose(file) != 0) ok = false;
  m_Failing.store(!ok);
  if (!ok) {
    // Put the text back in front of what arrived meanwhile; a partial line may already be on disk,
    // which a JSON-lines reader skips as one bad line.
    std::lock_guard lock(m_Mutex);
    // When both do not fit under the cap, the older batch is given up and its newlines counted as
    // dropped lines.
    if (text.size() + m_Pending.size() <= kMaxPendingBytes)
      m_Pending.insert(0, text);
    else
      m_Dropped.fetch_add(static_cast<int>(std::count(text.begin(), text.end(), '\n')));
  }
  return ok;
}

}  // namespace Zarvo::Data
