#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/render/render_layer.h"
#include "engine/render/render_types.h"

namespace Engine {
class SceneObject;
class World;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;
class Text;

// Lays out and draws the canvases of a world, and answers which graphic is under a point. Once a
// frame (on first need) every enabled canvas is laid out: rectangles from anchors, pivots and the
// scaler (on the canvas's object), layout groups, canvas-group alpha; the result is the list of
// graphics in draw order that painting and hit tests share.
class CanvasSystem final : public Service, public RenderLayer {
 public:
  static CanvasSystem& Of(World& _world);
  explicit CanvasSystem(World& _world);

  void Add(Canvas& _canvas);
  void Remove(Canvas& _canvas);
  // Enabled texts; those outside any canvas are drawn in the world (see Text).
  void AddText(Text& _text);
  void RemoveText(Text& _text);

  // The layout of this frame, made now if not yet.
  void EnsureLayout();
  // The topmost raycast-target graphic under a canvas pixel (top-left origin); screen canvases
  // first, then world-space ones. Null when the point is over no interface.
  Graphic* HitTest(const glm::vec2& _canvasPoint);

  void Paint(Stage _stage, Painter& _painter, const RenderView& _view) override;

 private:
  struct Item {
    Ref<Graphic> m_Graphic;
    Affine2D m_At;
    glm::vec2 m_Min{0.0F};
    glm::vec2 m_Size{0.0F};
    float m_Alpha = 1.0F;
    bool m_BlocksRaycasts = true;
    bool m_World = false;
    glm::vec4 m_Clip{-1e9F, -1e9F, 1e9F, 1e9F};  // canvas min x, min y, max x, max y
  };
  struct Frame {
    Affine2D m_At;
    glm::vec2 m_Min{0.0F};
    glm::vec2 m_Size{0.0F};
    float m_Alpha = 1.0F;
    bool m_Blocks = true;
    glm::vec4 m_Clip{-1e9F, -1e9F, 1e9F, 1e9F};
  };

  void Layout();
  void PaintLooseTexts(Painter& _painter, const RenderView& _view);
  void Visit(SceneObject& _object, const Frame& _frame, bool _world);

  World* m_World;
  std::vector<Ref<Canvas>> m_Canvases;  // in enable order
  std::vector<Ref<Text>> m_Texts;
  std::vector<Item> m_Items;            // draw order: screen canvases by sorting order, then world ones
  std::uint64_t m_LayoutFrame = ~std::uint64_t{0};
};

}  // namespace Engine::UI
