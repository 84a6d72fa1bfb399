#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/window/window_app.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::OffscreenWindow;
using Zarvo::Testing::TestWorld;

namespace {

void PushWindowEvent(Uint8 _what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = _what;
  SDL_PushEvent(&event);
}

// Frames a window app runs with the window last told _what; how many of them were drawn.
std::uint64_t DrawnFrames(Uint8 _what) {
  TestWorld tw;
  OffscreenWindow window(tw.World());
  EXPECT_TRUE(window.IsOpen()) << window.Error();
  if (!window.IsOpen()) return 0;
  PushWindowEvent(_what);
  Engine::WindowApp::Options options;
  options.m_Budget.m_MaxFrames = 4;
  options.m_FixedDelta = 1.0F / 60.0F;
  options.m_MaxFps = 1000;
  options.m_UnfocusedFps = 1000;
  Engine::WindowApp app(tw.World(), window.Get());
  const std::uint64_t before = Engine::Renderer::Of(tw.World()).FramesRendered();
  const double gameTime = tw.Time().GameTime();
  std::string error;
  EXPECT_EQ(app.Run(options, error), 0) << error;
  EXPECT_GT(tw.Time().GameTime(), gameTime) << "the game runs on either way";
  return Engine::Renderer::Of(tw.World()).FramesRendered() - before;
}

}  // namespace

// Nobody sees a minimised or hidden window: the game keeps running, but no picture is built.
TEST(WindowVisibility, HiddenOrMinimisedWindowDrawsNothingUntilShownAgain) {
  EXPECT_EQ(DrawnFrames(SDL_WINDOWEVENT_MINIMIZED), 0U);
  EXPECT_EQ(DrawnFrames(SDL_WINDOWEVENT_HIDDEN), 0U);
  EXPECT_EQ(DrawnFrames(SDL_WINDOWEVENT_RESTORED), 4U);
  EXPECT_EQ(DrawnFrames(SDL_WINDOWEVENT_SHOWN), 4U);
}
