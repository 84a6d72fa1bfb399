#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/native_overlay.h"
#include "engine/render/painter.h"
#include "engine/render/render_device.h"
#include "engine/render/render_layer.h"
#include "engine/render/render_view.h"

namespace Engine {

class Drawable;
class World;

// Draws a frame at the render point of the world's frame: the world drawables through the world
// camera in draw order (see drawables.h) with lighting, fog and the post effect, then the layers
// (world-space canvases, screen canvases, overlays). Without a window the device is the null one:
// the frame is still built (so what would be drawn can be read) but goes nowhere.
class Renderer final : public Service {
 public:
  // The world's renderer, made on first use with the null device.
  static Renderer& Of(World& _world);

  explicit Renderer(World& _world);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void SetDevice(std::unique_ptr<RenderDevice> _device);
  RenderDevice& GetDevice() { return *m_Device; }
  // Headless runs may skip building frames altogether.
  void SetEnabled(bool _enabled) { m_Enabled = _enabled; }
  bool IsEnabled() const { return m_Enabled; }

  // Dots per inch of the display (a phone's 160 headless; the window reads the monitor's).
  float GetDpi() const { return m_Dpi; }
  void SetDpi(float _dpi) { m_Dpi = _dpi > 0.0F ? _dpi : 160.0F; }

  void AddLayer(RenderLayer& _layer);
  void RemoveLayer(RenderLayer& _layer);
  void AddNativeOverlay(NativeOverlay& _overlay);
  void RemoveNativeOverlay(NativeOverlay& _overlay);

  // Builds and submits the frame now (the world does it once per frame).
  void RenderFrame();
  void OnRender(World& _world) override;

  // Refreshes the view from the device's canvas and the world camera, and returns it.
  const RenderView& RefreshView();

  // The last frame as built.
  const Painter& GetPainter() const { return m_Painter; }
  const RenderView& GetView() const { return m_View; }
  std::uint64_t FramesRendered() const { return m_Frames; }

  // The canvas colour of a world drawable after lighting, fog and emission (before post effects).
  glm::vec4 ShadeWorldColor(const Drawable& _drawable, float _depth) const;

 private:
  struct SortEntry {
    int m_Order;
    float m_Depth;
    std::uint64_t m_Sequence;
    Drawable* m_Drawable;
  };

  void PaintSky();
  void PaintWorld();
  void PaintFogBand();
  void PaintDrawable(Drawable& _drawable, const glm::mat4& _localToWorld);
  void PaintLayers(RenderLayer::Stage _stage);

  World* m_World;
  std::unique_ptr<RenderDevice> m_Device;
  Painter m_Painter;
  RenderView m_View;
  std::vector<RenderLayer*> m_Layers;  // non-owning: a layer removes itself before it goes
  std::vector<NativeOverlay*> m_NativeOverlays;  // non-owning, likewise
  std::vector<SortEntry> m_Sorted;
  std::vector<glm::vec2> m_Points;
  std::vector<float> m_Widths;
  std::vector<glm::vec4> m_Colors;
  glm::vec4 m_Background{0.0F, 0.0F, 0.0F, 1.0F};
  std::uint64_t m_Frames = 0;
  float m_Dpi = 160.0F;
  bool m_Enabled = true;
};

}  // namespace Engine
