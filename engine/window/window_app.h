#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/application.h"
#include "engine/window/window.h"

namespace Engine {

class World;

// The frame loop of a window: events in (mouse and touch to the gestures, text to the interface,
// Escape or closing to quit), a world step, a picture out; capped at 60 frames a second (lower
// while the window is not focused; no picture while it is hidden or minimised), with the real clock
// or a fixed step. Quitting, however it comes, quits the world as an application quits, so the quit
// hooks (the save) run.
class WindowApp {
 public:
  struct Options {
    Application::Budget m_Budget;
    float m_FixedDelta = 0.0F;  // > 0: every frame advances this much (deterministic pictures)
    int m_MaxFps = 60;
    int m_UnfocusedFps = 4;  // enough to keep an idle board turning in view, a few % of a core
    std::filesystem::path m_Screenshot;  // written at frame m_ScreenshotFrame, then the app quits
    std::int64_t m_ScreenshotFrame = 1;
  };

  WindowApp(World& _world, Window& _window) : m_World(&_world), m_Window(&_window) {}

  // Runs until quit; 0, or 2 (a bad file) when the screenshot could not be written (reason in _error).
  int Run(const Options& _options, std::string& _error);
  // Writes what the window shows now as a PNG.
  bool SaveScreenshot(const std::filesystem::path& _path, std::string& _error);

 private:
  bool PumpEvents();

  World* m_World;
  Window* m_Window;
};

}  // namespace Engine
