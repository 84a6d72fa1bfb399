/*
 * Runs the built game as a separate process, has it write a screenshot, and looks for the debug
 * panel's title colour in the decoded PNG. Each pass makes its own data folder, writes the switch
 * there, waits for the game to exit and only then loads the picture.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "tests/render/offscreen_window.h"

namespace {

namespace fs = std::filesystem;

// The game executable of this build, beside the tests' folder (build/<preset>/app/zarvo-gears).
fs::path GameExecutable() {
  std::error_code ec;
  // Linux's link to the running program. If it can't be read the result is an empty path, which
  // the test's file check rejects.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path().parent_path() / "app" / "zarvo-gears";
}

// A fresh data folder, removed at the end.
struct DataFolder {
  fs::path m_Path;
  DataFolder() {
    std::string pattern = (fs::temp_directory_path() / "zarvo-panel-shot-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place. On failure m_Path stays empty,
    // and the destructor then removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) m_Path = pattern;
  }
  ~DataFolder() {
    std::error_code ec;
    if (!m_Path.empty()) fs::remove_all(m_Path, ec);
  }
};

// Runs the game as a tester does for a picture: headless, frame 400 written with --screenshot.
int TakeScreenshot(const fs::path& _game, const fs::path& _data, const fs::path& _png) {
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string data = _data.string();
    const std::string png = _png.string();
    // execl returns only when it fails. The child then leaves through _exit, which skips the exit
    // handlers and stream buffers copied from the test process.
    execl(_game.c_str(), _game.c_str(), "--headless", "--data-dir", data.c_str(), "--screenshot", png.c_str(),
          "--at-frame", "400", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  // A game ended by a signal gives -1, so 0 means that it exited normally with success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Picture {
  int m_Width = 0;
  int m_Height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> m_Pixels{nullptr, stbi_image_free};
  glm::ivec4 At(int _x, int _y) const {
    // Four bytes to a pixel, rows from the top: (150, 16) in a picture 540 wide starts at byte 4 *
    // (16 * 540 + 150) = 35160.
    const unsigned char* p = m_Pixels.get() + 4 * (static_cast<std::size_t>(_y) * m_Width + _x);
    return {p[0], p[1], p[2], p[3]};
  }
};

// The title bar of the testers' panel in the dark style, at the top left of the picture.
const glm::ivec4 kTitle{41, 74, 122, 255};
const glm::ivec2 kTitlePoint{150, 16};

TEST(DebugPanelScreenshot, TheGamesScreenshotShowsThePanelExactlyWhenTheRemoteSwitchIsOn) {
  const fs::path game = GameExecutable();
  ASSERT_TRUE(fs::is_regular_file(game)) << "no game executable at " << game;
  for (const bool console : {true, false}) {
    SCOPED_TRACE(console ? "m_DebugConsole on" : "m_DebugConsole off");
    DataFolder folder;
    ASSERT_FALSE(folder.m_Path.empty());
    std::ofstream(folder.m_Path / "remote-config.json")
        << R"({"Parameters": {"m_DebugConsole": )" << (console ? "true" : "false") << "}}";
    const fs::path png = folder.m_Path / "shot.png";
    ASSERT_EQ(TakeScreenshot(game, folder.m_Path, png), 0);
    Picture picture;
    int channels = 0;
    // Asking for 4 channels makes the loader give RGBA whatever the file holds, as At expects;
    // channels receives the file's own count.
    picture.m_Pixels.reset(stbi_load(png.c_str(), &picture.m_Width, &picture.m_Height, &channels, 4));
    ASSERT_NE(picture.m_Pixels, nullptr) << "cannot read " << png;
    ASSERT_EQ(picture.m_Width, 540);
    ASSERT_EQ(picture.m_Height, 960);
    EXPECT_EQ(Zarvo::Testing::Near(picture.At(kTitlePoint.x, kTitlePoint.y), kTitle, 12), console);
  }
}

}  // namespace
