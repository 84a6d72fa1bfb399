/*
 * Flattens the canvas trees into m_Items, whose entries already carry matrix, rectangle, alpha and
 * clip, so painting and hit testing need not walk the objects again. Layout gives each root canvas
 * a starting Frame, and Visit hands it down the tree, adjusting it at groups, masks and children.
 * Paint reads the list forwards and HitTest backwards, so of two overlapping items the one drawn
 * later is hit first. The World stage has to be painted before the screen canvases, because Paint
 * rebuilds the list only there.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine::UI {

CanvasSystem& CanvasSystem::Of(World& _world) {
  if (auto* system = _world.GetService<CanvasSystem>()) return *system;
  Renderer& renderer = Renderer::Of(_world);
  CanvasSystem& system = _world.AddService<CanvasSystem>(_world);
  renderer.AddLayer(system);
  EventSystem::Of(_world);  // canvases answer the finger from the start
  return system;
}

CanvasSystem::CanvasSystem(World& _world) : m_World(&_world) {}

void CanvasSystem::Add(Canvas& _canvas) {
  // A duplicate entry would be visited twice and its graphics drawn twice.
  if (std::find(m_Canvases.begin(), m_Canvases.end(), Ref<Canvas>(&_canvas)) == m_Canvases.end())
    m_Canvases.emplace_back(&_canvas);
  // No real frame count reaches the all-ones value, so the next EnsureLayout runs a new pass even
  // within the same frame.
  m_LayoutFrame = ~std::uint64_t{0};
}

void CanvasSystem::Remove(Canvas& _canvas) {
  std::erase(m_Canvases, Ref<Canvas>(&_canvas));
  m_LayoutFrame = ~std::uint64_t{0};
}

void CanvasSystem::AddText(Text& _text) { m_Texts.emplace_back(&_text); }

// The last text fills the gap, so a removal can change the order in which loose texts are painted.
void CanvasSystem::RemoveText(Text& _text) {
  auto it = std::find(m_Texts.begin(), m_Texts.end(), Ref<Text>(&_text));
  if (it == m_Texts.end()) return;
  *it = m_Texts.back();
  m_Texts.pop_back();
}

void CanvasSystem::PaintLooseTexts(Painter& _painter, const RenderView& _view) {
  // Entries whose text is gone are dropped first, which is why the loop uses the pointer without a
  // null test.
  std::erase_if(m_Texts, [](const Ref<Text>& _t) { return !_t; });
  for (const auto& ref : m_Texts) {
    const Text* text = ref.Get();
    if (text->GetText().empty() || text->GetObject().GetComponentInParent<Canvas>() != nullptr) continue;
    Affine2D at = _view.ObjectToCanvas(text->GetTransform().GetLocalToWorldMatrix());
    // Only the axes are scaled, not the origin, so the text changes size about its own position
    // and stays where it is in the world.
    const float k = Text::kWorldUnitsPerFontSize;
    at.m_X *= k;
    at.m_Y *= k;
    text->Paint(_painter, at, glm::vec2(0.0F), glm::vec2(0.0F), 1.0F);
  }
}

void CanvasSystem::EnsureLayout() {
  // Many hit tests in one frame share one layout; what moves after it is picked up by the next
  // pass.
  if (m_LayoutFrame != m_World->GetTime().FrameCount()) Layout();
}

void CanvasSystem::Layout() {
  m_LayoutFrame = m_World->GetTime().FrameCount();
  m_Items.clear();
  std::erase_if(m_Canvases, [](const Ref<Canvas>& _c) { return !_c; });
  // The view is refreshed here because a hit test may run the layout before anything has been
  // painted this frame.
  const RenderView& view = Renderer::Of(*m_World).RefreshView();
  const glm::vec2 screen(view.m_CanvasSize);

  std::vector<Canvas*> screens;
  std::vector<Canvas*> worlds;
  for (const auto& ref : m_Canvases) {
    Canvas* canvas = ref.Get();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
    // A canvas inside another canvas is drawn as part of that one.
    const SceneObject* parent = canvas->GetObject().GetParent();
    // The search starts at the parent, as from its own object the canvas would find itself.
    if (parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr) continue;
    (canvas->IsWorldSpace() ? worlds : screens).push_back(canvas);
  }
  // The sort is stable, so canvases of equal sorting order keep their enable order and the later
  // one lies on top.
  std::stable_sort(screens.begin(), screens.end(),
                   [](const Canvas* _a, const Canvas* _b) { return _a->m_SortingOrder < _b->m_SortingOrder; });

  for (Canvas* canvas : screens) {
    const auto* scaler = canvas->GetObject().GetComponent<CanvasScaler>();
    const float scale = scaler != nullptr && scaler->IsEnabled() ? scaler->ScaleFactor(screen) : 1.0F;
    Frame frame;
    // Canvas space has its origin at the screen's centre with y up, pixels start top-left with y
    // down. On a 540x960 screen at scale 0.5 the canvas is 1080x1920 units, and its top-left
    // corner (-540, 960) maps to pixel (0, 0).
    frame.m_At = {{scale, 0.0F}, {0.0F, -scale}, 0.5F * screen};
    frame.m_Size = screen / scale;
    frame.m_Min = -0.5F * frame.m_Size;
    // The screen decides a root canvas's rectangle; the centred pivot makes GetMin agree with the
    // frame's m_Min.
    if (auto* rect = canvas->GetObject().GetComponent<RectTransform>()) {
      rect->m_Size = frame.m_Size;
      rect->m_Pivot = glm::vec2(0.5F);
      rect->m_ToCanvas = frame.m_At;
    }
    Visit(canvas->GetObject(), frame, false);
  }
  for (Canvas* canvas : worlds) {
    Frame frame;
    frame.m_At = view.ObjectToCanvas(canvas->GetTransform().GetLocalToWorldMatrix());
    const auto* rect = canvas->GetObject().GetComponent<RectTransform>();
    // There is no parent rectangle to resolve anchors against, so m_SizeDelta is taken as the
    // whole size.
    frame.m_Size = rect != nullptr ? rect->m_SizeDelta : glm::vec2(100.0F);
    frame.m_Min = -(rect != nullptr ? rect->m_Pivot : glm::vec2(0.5F)) * frame.m_Size;
    if (auto* own = canvas->GetObject().GetComponent<RectTransform>()) {
      own->m_Size = frame.m_Size;
      own->m_ToCanvas = frame.m_At;
    }
    Visit(canvas->GetObject(), frame, true);
  }
}

// Depth first: an object's graphics are listed before its children's, so children cover their
// parent and later siblings cover earlier ones. The frame is a copy, so what a group or mask
// changes stays within its branch.
void CanvasSystem::Visit(SceneObject& _object, const Frame& _frame, bool _world) {
  Frame frame = _frame;
  if (const auto* group = CanvasGroup::AnyExist() ? _object.GetComponent<CanvasGroup>() : nullptr;
      group != nullptr && group->IsEnabled()) {
    frame.m_Alpha *= group->GetAlpha();
    // Once an outer group has switched blocking off, an inner one cannot switch it on again.
    frame.m_Blocks = frame.m_Blocks && group->m_BlocksRaycasts;
  }
  if (const auto* mask = _object.GetComponent<RectMask>(); mask != nullptr && mask->IsEnabled()) {
    // The canvas matrix normally flips y, so the corners must be sorted again into minimum and
    // maximum.
    const glm::vec2 a = frame.m_At.Apply(frame.m_Min);
    const glm::vec2 b = frame.m_At.Apply(frame.m_Min + frame.m_Size);
    const glm::vec4 own(glm::min(a, b), glm::max(a, b));
    // Nested masks can only narrow the clip: 0..200 met by 150..400 leaves 150..200. If they do
    // not overlap, minimum exceeds maximum and no point passes the hit test.
    frame.m_Clip = {std::max(own.x, frame.m_Clip.x), std::max(own.y, frame.m_Clip.y), std::min(own.z, frame.m_Clip.z),
                    std::min(own.w, frame.m_Clip.w)};
  }
  for (const auto& component : _object.GetAllComponents()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
    m_Items.push_back(
        {Ref<Graphic>(graphic), frame.m_At, frame.m_Min, frame.m_Size, frame.m_Alpha, frame.m_Blocks, _world, frame.m_Clip});
  }
  // This has to run before the loop below, which reads the positions and sizes the group gives the
  // children.
  if (const auto* layout = _object.GetComponent<LayoutGroup>(); layout != nullptr && layout->IsEnabled())
    layout->Arrange(frame.m_Size);

  for (std::size_t i = 0; i < _object.GetChildCount(); ++i) {
    SceneObject& child = _object.GetChild(i);
    if (!child.IsActiveInHierarchy()) continue;
    auto* rect = child.GetComponent<RectTransform>();
    const Transform& transform = child.GetTransform();
    glm::vec2 size = frame.m_Size;
    glm::vec2 pivot(0.5F);
    glm::vec2 anchorMin(0.0F);
    glm::vec2 anchorMax(1.0F);
    if (rect != nullptr) {
      size = rect->SizeIn(frame.m_Size);
      pivot = rect->m_Pivot;
      anchorMin = rect->m_AnchorMin;
      anchorMax = rect->m_AnchorMax;
    }
    // The pivot also picks the point between the anchors. In a 1080x1920 parent with minimum
    // (-540, -960), anchors (0, 1) to (1, 1) and pivot 0.5 give (0, 960), the middle of the top
    // edge.
    const glm::vec2 reference = frame.m_Min + (anchorMin + (anchorMax - anchorMin) * pivot) * frame.m_Size;
    const glm::vec2 position = reference + glm::vec2(transform.GetLocalPosition());
    // The child's own turn about z and scale, about its pivot.
    const float angle = glm::radians(transform.GetLocalEulerAngles().z);
    const glm::vec2 scale(transform.GetLocalScale());
    const Affine2D local{{std::cos(angle) * scale.x, std::sin(angle) * scale.x},
                         {-std::sin(angle) * scale.y, std::cos(angle) * scale.y},
                         position};
    Frame childFrame = frame;
    childFrame.m_At = frame.m_At.Then(local);
    childFrame.m_Size = size;
    // The child's origin is its pivot: a 200x50 child with pivot (0, 1) has its lower-left corner
    // at (0, -50).
    childFrame.m_Min = -pivot * size;
    if (rect != nullptr) {
      rect->m_Size = size;
      rect->m_ToCanvas = childFrame.m_At;
    }
    Visit(child, childFrame, _world);
  }
}

Graphic* CanvasSystem::HitTest(const glm::vec2& _canvasPoint) {
  EnsureLayout();
  for (int pass = 0; pass < 2; ++pass) {
    const bool world = pass == 1;
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
      if (it->m_World != world || !it->m_BlocksRaycasts) continue;
      if (_canvasPoint.x < it->m_Clip.x || _canvasPoint.y < it->m_Clip.y || _canvasPoint.x > it->m_Clip.z ||
          _canvasPoint.y > it->m_Clip.w)
        continue;  // cut away by a clip rectangle
      Graphic* graphic = it->m_Graphic.Get();
      // The list may date from earlier in the frame, so a graphic destroyed or disabled since then
      // must be sorted out here.
      if (graphic == nullptr || !graphic->m_RaycastTarget || !graphic->IsActiveAndEnabled()) continue;
      const glm::mat2 m(it->m_At.m_X, it->m_At.m_Y);
      // An element scaled to zero on an axis has no inverse matrix and no area to hit.
      if (std::abs(glm::determinant(m)) < 1e-12F) continue;
      const glm::vec2 local = glm::inverse(m) * (_canvasPoint - it->m_At.m_Origin);
      // Sizes can be negative: stretching with an inset of 60 in a parent 100 wide gives -20, so
      // the bounds are ordered first.
      const glm::vec2 lo = glm::min(it->m_Min, it->m_Min + it->m_Size);
      const glm::vec2 hi = glm::max(it->m_Min, it->m_Min + it->m_Size);
      if (local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y) return graphic;
    }
  }
  return nullptr;
}

void CanvasSystem::Paint(Stage _stage, Painter& _painter, const RenderView& _view) {
  if (_stage == Stage::Overlay) return;
  if (_stage == Stage::World) {
    Layout();  // fresh for this frame's picture: the world stage comes first
    PaintLooseTexts(_painter, _view);
  }
  const bool world = _stage == Stage::World;
  const glm::vec4 screen = _painter.GetCullRect();
  for (const Item& item : m_Items) {
    // Fully faded items are not drawn but remain in the list, so they still catch the finger
    // unless their group stops blocking.
    if (item.m_World != world || item.m_Alpha <= 0.0F) continue;
    // Inside a clip rectangle what lies wholly outside it is skipped, and what lies across its edge cut.
    _painter.SetCullRect({std::max(screen.x, item.m_Clip.x), std::max(screen.y, item.m_Clip.y),
                          std::min(screen.z, item.m_Clip.z), std::min(screen.w, item.m_Clip.w)});
    _painter.SetClipRect(item.m_Clip);
    if (const Graphic* graphic = item.m_Graphic.Get()) graphic->Paint(_painter, item.m_At, item.m_Min, item.m_Size, item.m_Alpha);
  }
  // The painter is shared with other drawing, so the cull rectangle found on entry is put back and
  // clipping is lifted.
  _painter.SetCullRect(screen);
  _painter.SetClipRect(DrawCommand::kNoClip);
}

}  // namespace Engine::UI
