#include "game/data/analytics_file.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"

namespace Zarvo::Data {

AnalyticsFile::AnalyticsFile(std::filesystem::path _path, std::chrono::milliseconds _flushPeriod)
    : m_Path(std::move(_path)), m_FlushPeriod(_flushPeriod), m_Thread([this] { Run(); }) {}

AnalyticsFile::~AnalyticsFile() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stop = true;
  }
  m_Wake.notify_one();
  m_Thread.join();
  WritePending();
}

Engine::Json AnalyticsFile::NewLine(std::string_view _kind) {
  Engine::Json line = Engine::Json::object();
  line["time"] = Engine::WallClock::CurrentNow().ToUtcIso8601();
  line["kind"] = std::string(_kind);
  return line;
}

void AnalyticsFile::Append(const Engine::Json& _line) {
  std::string text = Engine::DumpJson(_line);
  text.push_back('\n');
  std::lock_guard lock(m_Mutex);
  if (m_Pending.size() + text.size() > kMaxPendingBytes) {
    m_Dropped.fetch_add(1);
    return;
  }
  m_Pending += text;
}

void AnalyticsFile::Flush() { WritePending(); }

void AnalyticsFile::ReportProblems() {
  const bool failing = m_Failing.load();
  if (failing && !m_ReportedFailing)
    Engine::Log::Warning("[AnalyticsFile] Could not append to " + m_Path.string() + "; lines are kept and retried");
  else if (!failing && m_ReportedFailing)
    Engine::Log::Info("[AnalyticsFile] Writing to " + m_Path.string() + " again");
  m_ReportedFailing = failing;
  if (const int dropped = m_Dropped.exchange(0); dropped > 0)
    Engine::Log::Warning("[AnalyticsFile] " + std::to_string(dropped) + " analytics lines dropped while " +
                         m_Path.string() + " refused writes");
}

void AnalyticsFile::Run() {
  std::unique_lock lock(m_Mutex);
  while (!m_Stop) {
    m_Wake.wait_for(lock, m_FlushPeriod, [this] { return m_Stop; });
    if (m_Stop) break;
    if (m_Pending.empty()) continue;
    lock.unlock();
    WritePending();
    lock.lock();
  }
}

bool AnalyticsFile::WritePending() {
  std::lock_guard writeLock(m_WriteMutex);
  std::string text;
  {
    std::lock_guard lock(m_Mutex);
    text.swap(m_Pending);
  }
  if (text.empty()) return true;
  std::FILE* file = std::fopen(m_Path.c_str(), "ab");
  bool ok = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file != nullptr && std::fclose(file) != 0) ok = false;
  m_Failing.store(!ok);
  if (!ok) {
    // Put the text back in front of what arrived meanwhile; a partial line may already be on disk,
    // which a JSON-lines reader skips as one bad line.
    std::lock_guard lock(m_Mutex);
    if (text.size() + m_Pending.size() <= kMaxPendingBytes)
      m_Pending.insert(0, text);
    else
      m_Dropped.fetch_add(static_cast<int>(std::count(text.begin(), text.end(), '\n')));
  }
  return ok;
}

}  // namespace Zarvo::Data
