#include "engine/window/window_app.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/quit_signal.h"
#include "engine/core/world.h"
#include "engine/debug/debug_panel.h"
#include "engine/input/gesture_input.h"
#include "engine/input/keyboard_input.h"
#include "engine/input/sdl_pointer_translator.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/ui/event_system.h"

namespace Engine {

bool WindowApp::PumpEvents() {
  bool quit = false;
  SDL_Event event;
  GestureInput& gestures = GestureInput::Of(*m_World);
  DebugPanel* panel = m_World->GetService<DebugPanel>();
  while (SDL_PollEvent(&event) != 0) {
    // The testers' panel lies over everything: what lands on it is not the game's.
    if (panel != nullptr && panel->HandleSdlEvent(event)) continue;
    // A focused text field takes its keys first: Escape there ends the edit, not the game.
    if (UI::EventSystem::Of(*m_World).HandleSdlEvent(event)) continue;
    if (m_Window->HandleEvent(event)) quit = true;
    if (event.type == SDL_WINDOWEVENT) gestures.HandleSdlEvent(event);  // a lost focus ends the touches
    KeyboardInput::Of(*m_World).HandleSdlEvent(event);
    // Pointers arrive in window points; the gestures count canvas pixels.
    if (auto pointer = SdlPointerTranslator::Translate(event, glm::vec2(m_Window->GetWindowSize()))) {
      pointer->m_WindowPosition = m_Window->WindowToCanvas(pointer->m_WindowPosition);
      gestures.Push(*pointer);
    }
  }
  return quit;
}

bool WindowApp::SaveScreenshot(const std::filesystem::path& _path, std::string& _error) {
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size{0};
  if (!m_Window->GetDevice().ReadPixels(pixels, size)) {
    _error = std::string("cannot read the picture: ") + SDL_GetError();
    return false;
  }
  return WritePng(_path, pixels, size, _error);
}

int WindowApp::Run(const Options& _options, std::string& _error) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  std::int64_t frames = 0;
  double owed = 0.0;  // real time not yet stepped
  int status = 0;
  Renderer& renderer = Renderer::Of(*m_World);
  const bool drawing = renderer.IsEnabled();
  while (!m_World->QuitRequested() && !QuitSignal::Requested()) {
    const Application::Budget& budget = _options.m_Budget;
    if (budget.m_MaxFrames >= 0 && frames >= budget.m_MaxFrames) break;
    if (budget.m_MaxGameSeconds >= 0.0 && m_World->GetTime().GameTime() >= budget.m_MaxGameSeconds) break;
    if (PumpEvents()) break;

    const Uint64 now = SDL_GetPerformanceCounter();
    const double measured = static_cast<double>(now - last) / frequency;
    last = now;
    int steps = 1;
    float delta = _options.m_FixedDelta;
    if (delta <= 0.0F) {
      delta = _options.m_StepDelta;
      const double cap = static_cast<double>(delta) * std::max(1, _options.m_MaxCatchUpSteps);
      owed = std::min(owed + measured, cap);
      steps = static_cast<int>(owed / static_cast<double>(delta));
      owed -= steps * static_cast<double>(delta);
    }
    // A hidden or minimised window keeps the game running but draws nothing. A run that takes a
    // picture draws only the frame it keeps (hidden or not), the view following the window as ever.
    const bool picture = !_options.m_Screenshot.empty();
    bool drawn = false;
    for (int step = 0; step < steps; ++step) {
      if (budget.m_MaxFrames >= 0 && frames >= budget.m_MaxFrames) break;
      if (budget.m_MaxGameSeconds >= 0.0 && m_World->GetTime().GameTime() >= budget.m_MaxGameSeconds) break;
      if (step > 0 && (m_World->QuitRequested() || QuitSignal::Requested())) break;
      const bool lastStep = step + 1 == steps;
      drawn = picture ? frames + 1 >= _options.m_ScreenshotFrame : lastStep && m_Window->IsVisible();
      renderer.SetEnabled(drawn && drawing);
      if (!drawn) renderer.RefreshView();
      m_World->Step(delta);
      ++frames;
    }

    if (!_options.m_Screenshot.empty() && frames >= _options.m_ScreenshotFrame) {
      if (!SaveScreenshot(_options.m_Screenshot, _error)) status = 2;  // a file that cannot be written
      else Log::Info("Screenshot of frame " + std::to_string(frames) + " written to " + _options.m_Screenshot.string());
      break;
    }
    if (drawn) m_Window->Present();

    // The cap: vsync usually holds the frame already; this covers displays without it. A run that
    // only takes a picture does not wait.
    if (!_options.m_Screenshot.empty()) continue;
    const int fps = std::max(1, m_Window->HasFocus() && m_Window->IsVisible() ? _options.m_MaxFps : _options.m_UnfocusedFps);
    const double budgetSeconds = 1.0 / fps;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < budgetSeconds) SDL_Delay(static_cast<Uint32>((budgetSeconds - spent) * 1000.0));
  }
  m_World->Quit();
  return status;
}

}  // namespace Engine
