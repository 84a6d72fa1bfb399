#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/frame_loop.h"
#include "engine/window/window.h"

namespace Engine {

class World;

// The frames of a window, on the frame loop the headless run shares: events in (mouse and touch to the gestures, text to the interface,
// Escape or closing to quit), world steps, a picture out; capped at 60 frames a second (lower
// while the window is not focused; no picture while it is hidden or minimised). The world moves in
// steps of m_StepDelta, as many as the real time since the last frame holds (the rest waits for
// the next frame), so that a run in the window takes the same steps as a headless run and the same
// input replays it; after a stall at most m_MaxCatchUpSteps run, and the game falls behind the
// clock instead of racing. Only the last step of a frame is drawn. m_FixedDelta instead takes one
// step of that size a frame, whatever the clock (deterministic pictures). Quitting, however it
// comes, quits the world as an application quits, so the quit hooks (the save) run. In the browser
// the page calls the frames (one each time it draws) and Run does not come back: m_Finish gets
// the status once the world has quit.
class WindowApp {
 public:
  struct Options {
    Application::Budget m_Budget;
    float m_FixedDelta = 0.0F;  // > 0: every frame advances this much (deterministic pictures)
    float m_StepDelta = 1.0F / 60.0F;
    int m_MaxCatchUpSteps = 20;  // a third of a second, the longest frame a step of the engine takes
    int m_MaxFps = 60;
    int m_UnfocusedFps = 4;  // enough to keep an idle board turning in view, a few % of a core
    std::filesystem::path m_Screenshot;  // written at frame m_ScreenshotFrame, then the app quits
    std::int64_t m_ScreenshotFrame = 1;
    std::function<void(int)> m_Finish;  // browser: the rest of the run, after the loop
  };

  WindowApp(World& _world, Window& _window) : m_World(&_world), m_Window(&_window) {}

  // Runs until quit; 0, or 2 (a bad file) when the screenshot could not be written (reason in _error).
  // In the browser it hands the loop to the page and does not return; what the callers hold on the
  // stack stays alive for the page's frames only if no exception handler lies between main and
  // here (one would give that stack back as the page takes over), hence noexcept, here and in the
  // callers.
  int Run(const Options& _options, std::string& _error) noexcept;
  // Writes what the window shows now as a PNG.
  bool SaveScreenshot(const std::filesystem::path& _path, std::string& _error);

 private:
  bool PumpEvents();
  // One frame: events, as many steps as the clock owes, the picture. False once the run is over
  // (the window closed, the screenshot taken); a host that paces the frames itself calls it alone.
  bool Frame();
  // Waits out the rest of the frame's share of a second.
  void Pace() const;

  World* m_World;
  Window* m_Window;
  Options m_Options;
  std::string* m_Error = nullptr;
  std::optional<FrameLoop> m_Loop;
  std::uint64_t m_Last = 0;        // performance counter at the last frame
  std::uint64_t m_FrameStart = 0;  // performance counter at the start of this frame
  double m_Owed = 0.0;             // real time not yet stepped
  int m_Status = 0;
  bool m_Drawing = true;
};

}  // namespace Engine
