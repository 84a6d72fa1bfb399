// A run played in a real window (SDL events into an offscreen window) and recorded, replayed
// headless to the same save; a recording killed mid-run replays up to its last line.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/io/temporary_folder.h"
#include "game/scenes/game_launcher.h"
#include "game/scenes/launch_options.h"

namespace {

namespace fs = std::filesystem;
using Zarvo::Game::LaunchOptions;

std::string ReadFile(const fs::path& _path) {
  std::ifstream in(_path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a script that are commands (not comments).
std::vector<std::string> CommandLines(const fs::path& _path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(_path));
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// Each run of the game in a process of its own, as the executable runs it.
pid_t Start(const std::function<int()>& _run) {
  const pid_t pid = fork();
  if (pid == 0) _exit(_run());
  return pid;
}

int Wait(pid_t _pid) {
  int status = 0;
  if (waitpid(_pid, &status, 0) != _pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunGame(const LaunchOptions& _options) {
  return Wait(Start([&] { return Zarvo::Game::Launch(_options, nullptr); }));
}

LaunchOptions Options(const fs::path& _dataDir) {
  LaunchOptions options;
  options.m_ContentDir = ZARVO_TEST_CONTENT_DIR;
  options.m_DataDir = _dataDir;
  options.m_PrintSummary = false;
  return options;
}

fs::path Script(const fs::path& _dir, const std::string& _name, const std::string& _text) {
  const fs::path path = _dir / _name;
  std::ofstream(path) << _text;
  return path;
}

// Pushes mouse events into the window at the end of given frames, as a player's hand would make them.
class MouseHand final : public Engine::Service {
 public:
  struct Move {
    std::uint64_t m_Frame;
    Uint32 m_Type;  // SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION or SDL_MOUSEBUTTONUP
    int m_X;
    int m_Y;
  };
  explicit MouseHand(std::vector<Move> _moves) : m_Moves(std::move(_moves)) {}

  void OnEndOfFrame(Engine::World& _world) override {
    const std::uint64_t frame = _world.GetTime().FrameCount();
    for (const Move& move : m_Moves) {
      if (move.m_Frame != frame) continue;
      SDL_Event event{};
      event.type = move.m_Type;
      if (move.m_Type == SDL_MOUSEMOTION) {
        event.motion.x = move.m_X;
        event.motion.y = move.m_Y;
        event.motion.state = SDL_BUTTON_LMASK;
      } else {
        event.button.x = move.m_X;
        event.button.y = move.m_Y;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = move.m_Type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
      }
      SDL_PushEvent(&event);
    }
  }

 private:
  std::vector<Move> m_Moves;
};

class RecordReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = Engine::IO::MakeTemporaryFolder("record-replay-");
    ASSERT_TRUE(dir);
    m_Dir = *dir;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(m_Dir, ec);
  }
  fs::path m_Dir;
};

TEST_F(RecordReplay, WindowRunReplaysHeadlessToTheSameSave) {
  // A player past the tutorial, so that the quit keeps the board as played.
  LaunchOptions tutorial = Options(m_Dir / "base");
  tutorial.m_Headless = true;
  tutorial.m_Seconds = 60.0;
  tutorial.m_Input = fs::path(ZARVO_TEST_CONTENT_DIR) / ".." / "docs" / "follow-the-hand.txt";
  ASSERT_EQ(RunGame(tutorial), 0);
  fs::copy(m_Dir / "base", m_Dir / "window", fs::copy_options::recursive);
  fs::copy(m_Dir / "base", m_Dir / "replay", fs::copy_options::recursive);
  fs::remove(m_Dir / "window" / "zarvo-gears.log");
  fs::remove(m_Dir / "replay" / "zarvo-gears.log");

  // In the window: tap to play, taps on the board that speed the game up, a drag over the board.
  std::vector<MouseHand::Move> moves{{300, SDL_MOUSEBUTTONDOWN, 270, 540}, {303, SDL_MOUSEBUTTONUP, 270, 540}};
  for (std::uint64_t at = 380; at < 560; at += 30) {
    moves.push_back({at, SDL_MOUSEBUTTONDOWN, 320, 485});
    moves.push_back({at + 2, SDL_MOUSEBUTTONUP, 320, 485});
  }
  moves.push_back({580, SDL_MOUSEBUTTONDOWN, 150, 700});
  for (int i = 1; i <= 10; ++i) moves.push_back({580U + i, SDL_MOUSEMOTION, 150 + 25 * i, 700 - 5 * i});
  moves.push_back({592, SDL_MOUSEBUTTONUP, 400, 650});

  const fs::path recording = m_Dir / "run.txt";
  LaunchOptions window = Options(m_Dir / "window");
  window.m_Frames = 720;
  window.m_Record = recording;
  window.m_OnSetUp = [&](Engine::World& _world) { _world.AddService<MouseHand>(moves); };
  const int played = Wait(Start([&] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return Zarvo::Game::Launch(window, nullptr);
  }));
  ASSERT_EQ(played, 0);
  const std::string script = ReadFile(recording);
  EXPECT_NE(script.find("# zarvo-gears recording"), std::string::npos) << script;
  EXPECT_NE(script.find("# end 720 frames save "), std::string::npos) << script;
  // Every press and release reached the recording (the drag's moves too).
  const auto lines = CommandLines(recording);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& _l) { return _l.find(" down ") != std::string::npos; }), 8);
  EXPECT_GE(lines.size(), 26U);
  // The window's mouse is written as the mouse: its drags carry a gear under the cursor.
  EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const std::string& _l) { return _l.ends_with(" mouse"); }))
      << script;

  LaunchOptions replay = Options(m_Dir / "replay");
  replay.m_Headless = true;
  replay.m_Replay = recording;
  ASSERT_EQ(RunGame(replay), 0);
  const std::string playedSave = ReadFile(m_Dir / "window" / "data.json");
  EXPECT_NE(playedSave, ReadFile(m_Dir / "base" / "data.json"));
  EXPECT_EQ(ReadFile(m_Dir / "replay" / "data.json"), playedSave);
}

TEST_F(RecordReplay, KilledRecordingReplaysUpToItsLastLine) {
  std::string taps;
  for (int i = 1; i <= 200; ++i) taps += std::to_string(0.1 * i) + " tap 320 485\n";
  LaunchOptions recorded = Options(m_Dir / "killed");
  recorded.m_Headless = true;  // no limit: it plays in real time until it is killed
  recorded.m_Input = Script(m_Dir, "taps.txt", taps);
  recorded.m_Record = m_Dir / "cut.txt";
  const pid_t pid = Start([&] { return Zarvo::Game::Launch(recorded, nullptr); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (CommandLines(recorded.m_Record).size() < 20 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  kill(pid, SIGKILL);
  ASSERT_EQ(Wait(pid), 128 + SIGKILL);
  const auto cut = CommandLines(recorded.m_Record);
  ASSERT_GE(cut.size(), 20U);
  ASSERT_LT(cut.size(), 400U);  // cut short: 200 taps make 400 lines
  EXPECT_EQ(ReadFile(recorded.m_Record).find("# end "), std::string::npos);

  // Replayed and recorded again, it plays every line up to the last one, each at its time.
  LaunchOptions replay = Options(m_Dir / "replay");
  replay.m_Headless = true;
  replay.m_Replay = recorded.m_Record;
  replay.m_Record = m_Dir / "again.txt";
  ASSERT_EQ(RunGame(replay), 0);
  EXPECT_EQ(CommandLines(replay.m_Record), cut);
}

TEST_F(RecordReplay, ReplayRefusesAnotherStartAndChecksTheEnd) {
  LaunchOptions recorded = Options(m_Dir / "first");
  recorded.m_Headless = true;
  recorded.m_Frames = 120;
  recorded.m_Input = Script(m_Dir, "taps.txt", "1 tap 320 485\n");
  recorded.m_Record = m_Dir / "run.txt";
  ASSERT_EQ(RunGame(recorded), 0);

  // A folder with another save than the one the recording started from (none): refused.
  LaunchOptions other = Options(m_Dir / "first");
  other.m_Headless = true;
  other.m_Replay = recorded.m_Record;
  EXPECT_EQ(RunGame(other), 2);
  // A plain script is not a recording.
  LaunchOptions plain = Options(m_Dir / "plain");
  plain.m_Headless = true;
  plain.m_Replay = recorded.m_Input;
  EXPECT_EQ(RunGame(plain), 2);
  // The same start replays to the recorded end; --expect-save holds a different save: exit 1.
  LaunchOptions again = Options(m_Dir / "again");
  again.m_Headless = true;
  again.m_Replay = recorded.m_Record;
  EXPECT_EQ(RunGame(again), 0);
  again.m_DataDir = m_Dir / "third";
  again.m_ExpectSave = Script(m_Dir, "other.json", "{}");
  EXPECT_EQ(RunGame(again), 1);
}

}  // namespace
