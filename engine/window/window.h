#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

class SdlRenderDevice;
class World;

// The game's window: an SDL window with its renderer, drawing a canvas of a fixed aspect
// letterboxed into it (high-DPI aware: the canvas has the output's real pixels). It installs its
// render device in the world's renderer and takes it out again when closed.
class Window {
 public:
  struct Settings {
    std::string m_Title = "Zarvo Gears";
    glm::ivec2 m_Size{540, 960};  // window points; also the canvas aspect
    bool m_VSync = true;
    bool m_Software = false;  // the software renderer (headless screenshots, benchmarks)
    bool m_Hidden = false;
  };

  // Null, with the reason in _error, when no window can be opened (no display).
  static std::unique_ptr<Window> Open(World& _world, const Settings& _settings, std::string& _error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles what the window itself cares about (resizes); true when the event asks to quit
  // (closing the window, Escape).
  bool HandleEvent(const SDL_Event& _event);
  // Canvas pixels (top-left origin) of a point in window coordinates.
  glm::vec2 WindowToCanvas(const glm::vec2& _window) const;
  glm::ivec2 GetCanvasSize() const;
  // In window points (what SDL reports pointer positions in).
  glm::ivec2 GetWindowSize() const;
  bool HasFocus() const { return m_Focused; }
  // False while the window is hidden or minimised: nobody sees a picture.
  bool IsVisible() const { return m_Visible; }
  void Present();
  SdlRenderDevice& GetDevice() const { return *m_Device; }

 private:
  Window() = default;

  World* m_World = nullptr;
  SDL_Window* m_Window = nullptr;      // owned: destroyed in the destructor
  SDL_Renderer* m_Renderer = nullptr;  // owned: destroyed in the destructor
  SdlRenderDevice* m_Device = nullptr;  // owned by the world's renderer while this window is open
  bool m_Focused = true;
  bool m_Visible = true;
  bool m_VideoStarted = false;
};

}  // namespace Engine
