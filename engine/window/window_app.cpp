#include "engine/window/window_app.h"

#include <SDL2/SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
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

int WindowApp::Run(const Options& _options, std::string& _error) noexcept {
  m_Options = _options;
  m_Error = &_error;
  m_Loop.emplace(*m_World, _options.m_Budget);
  m_Last = SDL_GetPerformanceCounter();
  m_Owed = 0.0;
  m_Status = 0;
  m_Drawing = Renderer::Of(*m_World).IsEnabled();
#ifdef __EMSCRIPTEN__
  // The page calls a frame each time it draws (it paces them, and pauses them while hidden). The
  // last argument keeps this call from returning, so what the run holds on the stack stays alive.
  emscripten_set_main_loop_arg(
      [](void* _app) {
        auto* app = static_cast<WindowApp*>(_app);
        if (!app->m_Loop->Over() && app->Frame()) return;
        emscripten_cancel_main_loop();
        app->m_Loop->End();
        if (app->m_Options.m_Finish) app->m_Options.m_Finish(app->m_Status);
      },
      this, 0, 1);
#endif
  m_Loop->Run([this] {
    if (!Frame()) return false;
    Pace();
    return true;
  });
  return m_Status;
}

bool WindowApp::Frame() {
  if (PumpEvents()) return false;
  FrameLoop& loop = *m_Loop;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 now = SDL_GetPerformanceCounter();
  m_FrameStart = now;
  const double measured = static_cast<double>(now - m_Last) / frequency;
  m_Last = now;
  int steps = 1;
  float delta = m_Options.m_FixedDelta;
  if (delta <= 0.0F) {
    delta = m_Options.m_StepDelta;
    const double cap = static_cast<double>(delta) * std::max(1, m_Options.m_MaxCatchUpSteps);
    m_Owed = std::min(m_Owed + measured, cap);
    steps = static_cast<int>(m_Owed / static_cast<double>(delta));
    m_Owed -= steps * static_cast<double>(delta);
  }
  // A hidden or minimised window keeps the game running but draws nothing. A run that takes a
  // picture draws only the frame it keeps (hidden or not), the view following the window as ever.
  Renderer& renderer = Renderer::Of(*m_World);
  const bool picture = !m_Options.m_Screenshot.empty();
  bool drawn = false;
  for (int step = 0; step < steps; ++step) {
    if (loop.BudgetSpent()) break;
    if (step > 0 && loop.QuitAsked()) break;
    const bool lastStep = step + 1 == steps;
    drawn = picture ? loop.Steps() + 1 >= m_Options.m_ScreenshotFrame : lastStep && m_Window->IsVisible();
    renderer.SetEnabled(drawn && m_Drawing);
    if (!drawn) renderer.RefreshView();
    loop.Step(delta);
  }

  if (picture && loop.Steps() >= m_Options.m_ScreenshotFrame) {
    if (!SaveScreenshot(m_Options.m_Screenshot, *m_Error)) m_Status = 2;  // a file that cannot be written
    else Log::Info("Screenshot of frame " + std::to_string(loop.Steps()) + " written to " + m_Options.m_Screenshot.string());
    return false;
  }
  if (drawn) m_Window->Present();
  return true;
}

void WindowApp::Pace() const {
  // The cap: vsync usually holds the frame already; this covers displays without it. A run that
  // only takes a picture does not wait.
  if (!m_Options.m_Screenshot.empty()) return;
  const int fps = std::max(1, m_Window->HasFocus() && m_Window->IsVisible() ? m_Options.m_MaxFps : m_Options.m_UnfocusedFps);
  const double budgetSeconds = 1.0 / fps;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - m_FrameStart) / frequency;
  if (spent < budgetSeconds) SDL_Delay(static_cast<Uint32>((budgetSeconds - spent) * 1000.0));
}

}  // namespace Engine
