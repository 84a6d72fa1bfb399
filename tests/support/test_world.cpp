/*
 * Runs an engine world for a test on a temporary data folder of its own and steps it by frames, by
 * game or real time, or until a condition holds. The stepping helpers all go through StepFrame,
 * and the folder goes away with the object.
 */
#include "tests/support/test_world.h"

#include <atomic>
#include <chrono>
#include <unistd.h>

namespace Zarvo::Testing {

namespace {
// The process id separates test processes running side by side; the counter separates worlds made
// within one process.
std::filesystem::path MakeDataDir() {
  static std::atomic<int> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  auto dir = std::filesystem::temp_directory_path() /
             ("zarvo-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

std::filesystem::path TestWorld::SourceContentDir() { return ZARVO_TEST_CONTENT_DIR; }

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options _options) : m_Options(std::move(_options)), m_DataDir(MakeDataDir()) {
  Engine::Log::SetStderrLevel(Engine::Log::Level::Error);
  Engine::World::Settings settings;
  settings.m_ContentDir = m_Options.m_ContentDir.empty() ? SourceContentDir() : m_Options.m_ContentDir;
  settings.m_DataDir = m_DataDir;
  m_World = std::make_unique<Engine::World>(settings);
  // An empty scene name loads nothing, leaving the scenes to the caller.
  if (!m_Options.m_SceneName.empty()) {
    RegisterScene(m_Options.m_SceneName, [](Engine::Scene&) {});
    m_World->GetScenes().LoadNow(m_Options.m_SceneName);
  }
}

TestWorld::~TestWorld() {
  // The world goes first, so nothing in it still uses the folder being removed. The error code
  // overload reports a failed removal without throwing from the destructor.
  m_World.reset();
  std::error_code ec;
  std::filesystem::remove_all(m_DataDir, ec);
}

void TestWorld::RegisterScene(const std::string& _name, std::function<void(Engine::Scene&)> _builder) {
  m_World->GetScenes().Register(_name, std::move(_builder));
}

void TestWorld::StepFrames(int _count) {
  for (int i = 0; i < _count; ++i) StepFrame();
}

void TestWorld::StepSeconds(double _gameSeconds) {
  const double end = m_World->GetTime().GameTime() + _gameSeconds;
  // Game time can stand still, for example at time scale 0, so the frame count bounds the loop.
  int guard = 0;
  while (m_World->GetTime().GameTime() + 1e-6 < end && guard++ < 10'000'000) StepFrame();
}

void TestWorld::StepRealSeconds(double _realSeconds) {
  const double end = m_World->GetTime().RealTime() + _realSeconds;
  while (m_World->GetTime().RealTime() + 1e-6 < end) StepFrame();
}

bool TestWorld::StepUntil(const std::function<bool()>& _condition, int _maxFrames) {
  for (int i = 0; i < _maxFrames; ++i) {
    if (_condition()) return true;
    StepFrame();
  }
  // One last check covers the final frame; with _maxFrames at 0 it is the only one.
  return _condition();
}

}  // namespace Zarvo::Testing
