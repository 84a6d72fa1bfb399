/*
 * Opens an SDL window with a renderer, hands a drawing device to the world's renderer, and
 * translates window events and points. Open builds the Window step by step, and each early return
 * lets the destructor release what was already created. The world's renderer owns the device while
 * m_Device is a plain pointer to it, so the world must outlive the window and the device must stay
 * installed as long as the window is used.
 */
#include "engine/window/window.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_render_device.h"

namespace Engine {

std::unique_ptr<Window> Window::Open(World& _world, const Settings& _settings, std::string& _error) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // "1" asks for linear filtering; SDL reads this hint as a texture is created, so it is set
  // before there are any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The software renderer draws into the window's surface itself; with acceleration on, SDL would
  // hand that surface to a GL texture (on a machine without a GPU, software GL: slower, more CPU).
  if (_settings.m_Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<Window> window(new Window());
  window->m_World = &_world;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    _error = SDL_GetError();
    return nullptr;
  }
  // Set only once the subsystem has started, so the destructor does not quit one that failed to
  // start.
  window->m_VideoStarted = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= _settings.m_Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window->m_Window = SDL_CreateWindow(_settings.m_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      _settings.m_Size.x, _settings.m_Size.y, flags);
  if (window->m_Window == nullptr) {
    _error = SDL_GetError();
    return nullptr;
  }
  Uint32 rendererFlags = _settings.m_Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (_settings.m_VSync && !_settings.m_Software) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, rendererFlags);
  // A machine without a usable GPU still gets a picture. With m_Software the first attempt was
  // already the software renderer, so there is no second try.
  if (window->m_Renderer == nullptr && !_settings.m_Software) {
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (window->m_Renderer == nullptr) {
    _error = SDL_GetError();
    return nullptr;
  }
  auto device = std::make_unique<SdlRenderDevice>(*window->m_Renderer, _settings.m_Size);
  // Taken before the move below, which leaves device empty.
  window->m_Device = device.get();
  Renderer& renderer = Renderer::Of(_world);
  renderer.SetDevice(std::move(device));
  float dpi = 0.0F;
  const int display = SDL_GetWindowDisplayIndex(window->m_Window);
  // The DPI is optional: when SDL cannot tell it, opening still succeeds and the renderer's own
  // value stays.
  if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) renderer.SetDpi(dpi);
  return window;
}

Window::~Window() {
  // The device draws through the renderer below: it goes first.
  if (m_Device != nullptr) Renderer::Of(*m_World).SetDevice(nullptr);
  // An SDL renderer draws into its window, so it is destroyed before it.
  if (m_Renderer != nullptr) SDL_DestroyRenderer(m_Renderer);
  if (m_Window != nullptr) SDL_DestroyWindow(m_Window);
  if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::HandleEvent(const SDL_Event& _event) {
  switch (_event.type) {
    case SDL_QUIT:
      return true;
    case SDL_KEYDOWN:
      return _event.key.keysym.sym == SDLK_ESCAPE;
    case SDL_WINDOWEVENT:
      switch (_event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          m_Device->UpdateCanvas();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          m_Focused = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          m_Focused = false;
          break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          m_Visible = false;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
          m_Visible = true;
          break;
        default:
          break;
      }
      return false;
    default:
      return false;
  }
}

glm::vec2 Window::WindowToCanvas(const glm::vec2& _window) const {
  int w = 1;
  int h = 1;
  int pw = 1;
  int ph = 1;
  SDL_GetWindowSize(m_Window, &w, &h);
  SDL_GetRendererOutputSize(m_Renderer, &pw, &ph);
  // On a high-DPI display the output has more pixels than the window has points: 1080 pixels
  // across 540 points give a ratio of 2, so x = 100 becomes 200, less the canvas origin. The lower
  // bound of 1 keeps a zero window size from dividing by zero.
  const glm::vec2 ratio(static_cast<float>(pw) / static_cast<float>(std::max(w, 1)),
                        static_cast<float>(ph) / static_cast<float>(std::max(h, 1)));
  return _window * ratio - glm::vec2(m_Device->GetCanvasOrigin());
}

glm::ivec2 Window::GetCanvasSize() const { return m_Device->GetCanvasSize(); }

glm::ivec2 Window::GetWindowSize() const {
  glm::ivec2 size{1};
  SDL_GetWindowSize(m_Window, &size.x, &size.y);
  return size;
}

void Window::Present() { SDL_RenderPresent(m_Renderer); }

}  // namespace Engine
