#pragma once

namespace Engine {

class Painter;
struct RenderView;

// Something that paints beside the world drawables: the interface canvases, overlays. A layer
// registers with the renderer and is called at the stages it draws in.
class RenderLayer {
 public:
  enum class Stage {
    World,      // after the world drawables, with the world view (world-space canvases)
    Interface,  // over the world (screen canvases)
    Overlay     // over everything (ads, debug panel)
  };

  virtual ~RenderLayer() = default;
  virtual void Paint(Stage _stage, Painter& _painter, const RenderView& _view) = 0;
};

}  // namespace Engine
