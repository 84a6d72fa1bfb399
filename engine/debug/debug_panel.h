#pragma once

#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/service.h"
#include "engine/render/native_overlay.h"

union SDL_Event;
struct SDL_Renderer;
struct ImGuiContext;

namespace Engine {

class OptionRegistry;
class Renderer;
class World;

// The testers' panel: a Dear ImGui window over the game listing the registered option containers
// (grouped by category, with steppers for numbers, text fields for texts and buttons for actions).
// It draws through the SDL renderer of a window, so it appears in the window and in screenshots;
// headless without a window it draws nothing while the registry keeps working.
//
// Presses that land on the panel (and every pointer event of a press that began there, up to its
// release) are taken by the panel and never reach the game's gestures.
class DebugPanel final : public Service, public NativeOverlay {
 public:
  static DebugPanel& Of(World& _world);

  explicit DebugPanel(World& _world);
  ~DebugPanel() override;
  DebugPanel(const DebugPanel&) = delete;
  DebugPanel& operator=(const DebugPanel&) = delete;

  void SetVisible(bool _visible) { m_Visible = _visible; }
  bool IsVisible() const { return m_Visible; }

  // Offers a window event first; true when the panel took it (the game must not see it).
  bool HandleSdlEvent(const SDL_Event& _event);
  // The panel's rectangle in window points as last drawn (zero size before the first frame).
  glm::vec4 GetRect() const { return m_Rect; }
  bool Contains(const glm::vec2& _windowPoint) const;

  void DrawNative(RenderDevice& _device) override;
  void OnDeviceLost() override { Shutdown(); }
  void OnRendererGone() override { m_Host = nullptr; }

 private:
  bool Start(SDL_Renderer* _renderer);
  void Shutdown();
  void DrawOptions(OptionRegistry& _registry);

  World* m_World;
  Renderer* m_Host;  // not owned; null once it has gone
  ImGuiContext* m_Context = nullptr;
  SDL_Renderer* m_Renderer = nullptr;  // not owned: the one the backend was started with
  glm::vec4 m_Rect{0.0F};              // x, y, width, height
  bool m_Visible = false;
  bool m_PressOnPanel = false;  // a press began on the panel and is not released yet
  std::map<std::string, std::string> m_TextEdits;  // text fields being edited, by option name
};

}  // namespace Engine
