/*
 * Turns a world into one painted frame. The view is refreshed first, giving the canvas size,
 * camera mapping and background; the painter then collects sky, drawables, fog band and layers
 * from back to front, and only afterwards does the device receive the batches. World colours are
 * shaded here from the render settings, while the painter applies the volume's adjustments to what
 * it is given. Layers and native overlays are held as plain pointers and not owned, so they must
 * be removed before they are destroyed.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/camera/camera_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera_render_listener.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawables.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/render_settings.h"

namespace Engine {

Renderer& Renderer::Of(World& _world) {
  if (auto* renderer = _world.GetService<Renderer>()) return *renderer;
  CameraSystem::Of(_world);  // placed before the renderer so the rig moves the camera first
  return _world.AddService<Renderer>(_world);
}

// Starting with the null device lets frames run headless until a real one is set.
Renderer::Renderer(World& _world) : m_World(&_world), m_Device(std::make_unique<NullRenderDevice>()) {}

// The body runs before the members are destroyed, so m_Device still exists while overlays release
// what they made with it. The second call tells them that this renderer can no longer be used.
Renderer::~Renderer() {
  for (NativeOverlay* overlay : m_NativeOverlays) {
    overlay->OnDeviceLost();
    overlay->OnRendererGone();
  }
}

// Overlays are told before the assignment, while the old device is still alive. A null argument
// becomes a null device, so m_Device can be used without a check elsewhere.
void Renderer::SetDevice(std::unique_ptr<RenderDevice> _device) {
  for (NativeOverlay* overlay : m_NativeOverlays) overlay->OnDeviceLost();
  m_Device = _device ? std::move(_device) : std::make_unique<NullRenderDevice>();
}

// Adding a layer twice has no effect, so it is not painted twice per stage. Within a stage, layers
// paint in the order they were added.
void Renderer::AddLayer(RenderLayer& _layer) {
  if (std::find(m_Layers.begin(), m_Layers.end(), &_layer) == m_Layers.end()) m_Layers.push_back(&_layer);
}

void Renderer::RemoveLayer(RenderLayer& _layer) {
  m_Layers.erase(std::remove(m_Layers.begin(), m_Layers.end(), &_layer), m_Layers.end());
}

void Renderer::AddNativeOverlay(NativeOverlay& _overlay) {
  if (std::find(m_NativeOverlays.begin(), m_NativeOverlays.end(), &_overlay) == m_NativeOverlays.end())
    m_NativeOverlays.push_back(&_overlay);
}

void Renderer::RemoveNativeOverlay(NativeOverlay& _overlay) {
  m_NativeOverlays.erase(std::remove(m_NativeOverlays.begin(), m_NativeOverlays.end(), &_overlay),
                         m_NativeOverlays.end());
}

void Renderer::OnRender(World& /*_world*/) {
  if (m_Enabled) RenderFrame();
}

const RenderView& Renderer::RefreshView() {
  CameraSystem& cameras = CameraSystem::Of(*m_World);
  // A device with a canvas of its own (a window) decides the screen size; the null one follows it.
  glm::ivec2 canvas = m_Device->GetCanvasSize();
  if (canvas.x > 0 && canvas.y > 0) {
    if (cameras.GetScreenSize() != glm::vec2(canvas)) cameras.SetScreenSize(glm::vec2(canvas));
  } else {
    // At least one pixel each way keeps m_PixelsPerUnit above zero, which the fog band divides by.
    canvas = glm::max(glm::ivec2(cameras.GetScreenSize()), glm::ivec2(1));
  }
  m_View.m_CanvasSize = canvas;
  if (const Camera* camera = cameras.GetWorldCamera()) {
    m_View.m_CameraPosition = camera->GetTransform().GetPosition();
    // The orthographic size is half the visible height in world units: size 5 on a canvas 960
    // pixels high gives 96 pixels per unit. The lower limit avoids dividing by zero. Without a
    // camera, the fallback below shows the same 10 units of height.
    m_View.m_PixelsPerUnit = static_cast<float>(canvas.y) / (2.0F * std::max(camera->GetOrthographicSize(), 1e-4F));
    m_Background = camera->GetBackgroundColor();
  } else {
    m_View.m_CameraPosition = {0.0F, 0.0F, -10.0F};
    m_View.m_PixelsPerUnit = static_cast<float>(canvas.y) / 10.0F;
    m_Background = {0.0F, 0.0F, 0.0F, 1.0F};
  }
  return m_View;
}

// The lit colour is clamped before fog, so strong light cannot shine through it, and emission is
// added after fog, so a glow does not fade with distance. Distance is measured along z only: depth
// 30 seen from z = -10 is 40 units away. Alpha passes through unchanged.
glm::vec4 Renderer::ShadeWorldColor(const Drawable& _drawable, float _depth) const {
  const RenderSettings& settings = RenderSettings::Of(*m_World);
  glm::vec3 rgb = glm::clamp(glm::vec3(_drawable.m_Color) * settings.LightFactor(), 0.0F, 1.0F);
  const float fog = settings.FogAmount(_depth - m_View.m_CameraPosition.z);
  if (fog > 0.0F) rgb = glm::mix(rgb, glm::vec3(settings.m_FogColor), fog);
  rgb += glm::vec3(_drawable.m_EmissionColor);
  return {glm::clamp(rgb, 0.0F, 1.0F), _drawable.m_Color.a};
}

void Renderer::RenderFrame() {
  RefreshView();
  CameraSystem& cameras = CameraSystem::Of(*m_World);
  SceneObject* worldCamera = cameras.GetWorldCamera() ? &cameras.GetWorldCamera()->GetObject() : nullptr;
  SceneObject* uiCamera = cameras.GetInterfaceCamera() ? &cameras.GetInterfaceCamera()->GetObject() : nullptr;
  const ColorAdjustments* adjustments = PostProcessVolume::Current(*m_World);

  m_Painter.Begin(m_Device.get());
  const glm::vec2 size(m_View.m_CanvasSize);
  m_Painter.SetCullRect({0.0F, 0.0F, size.x, size.y});

  // Drawables are shaded while they are painted, so a listener can change the settings, such as
  // fog, here for one camera and restore them after its painting. The view was already taken
  // above, so moving the camera here shows only in the next frame.
  if (worldCamera != nullptr) CameraRenderListener::NotifyBeforeRender(*worldCamera);
  m_Painter.SetColorAdjustments(CameraPostProcessing::Renders(worldCamera) ? adjustments : nullptr);
  glm::vec4 clear = m_Background;
  // The clear colour goes straight to the device and not through the painter, so the adjustments
  // have to be applied by hand to match the painted shapes.
  if (adjustments != nullptr && CameraPostProcessing::Renders(worldCamera))
    clear = glm::vec4(adjustments->Apply(glm::vec3(clear)), 1.0F);
  PaintSky();
  PaintWorld();
  PaintFogBand();
  PaintLayers(RenderLayer::Stage::World);
  if (worldCamera != nullptr) CameraRenderListener::NotifyAfterRender(*worldCamera);

  if (uiCamera != nullptr) CameraRenderListener::NotifyBeforeRender(*uiCamera);
  // Without an interface camera the layers are painted unadjusted, unlike the world pass, where a
  // missing camera still counts as wanting the effect.
  m_Painter.SetColorAdjustments(uiCamera != nullptr && CameraPostProcessing::Renders(uiCamera) ? adjustments : nullptr);
  PaintLayers(RenderLayer::Stage::Interface);
  if (uiCamera != nullptr) CameraRenderListener::NotifyAfterRender(*uiCamera);
  m_Painter.SetColorAdjustments(nullptr);
  PaintLayers(RenderLayer::Stage::Overlay);

  // Painting has finished by now, so the device gets the whole frame at once. Native overlays draw
  // straight on the device and must come after the batches to appear on top, but before the frame
  // ends.
  m_Device->BeginFrame(clear);
  m_Device->Draw(m_Painter);
  for (NativeOverlay* overlay : m_NativeOverlays) overlay->DrawNative(*m_Device);
  m_Device->EndFrame();
  ++m_Frames;
}

void Renderer::PaintSky() {
  const RenderSettings& settings = RenderSettings::Of(*m_World);
  if (!settings.m_Sky.m_Enabled) return;
  m_Painter.VerticalGradient({0.0F, 0.0F}, glm::vec2(m_View.m_CanvasSize), settings.SkyColor(settings.m_Sky.m_TopColor),
                             settings.SkyColor(settings.m_Sky.m_BottomColor));
}

void Renderer::PaintFogBand() {
  const RenderSettings& settings = RenderSettings::Of(*m_World);
  if (!settings.m_FogBand.m_Enabled) return;
  const glm::vec2 size(m_View.m_CanvasSize);
  // A band edge above the canvas is clamped to row 0, where the depth is already positive, so the
  // haze starts partly opaque. An edge at or below the bottom leaves nothing to paint.
  const float top = std::clamp(m_View.WorldToCanvas({0.0F, settings.m_FogBand.m_Height, 0.0F}).y, 0.0F, size.y);
  if (top >= size.y) return;
  // Opacity grows with depth below the band's height; the canvas bottom is the deepest point seen.
  const auto depthAt = [&](float _row) {
    return (_row - 0.5F * size.y) / m_View.m_PixelsPerUnit + settings.m_FogBand.m_Height - m_View.m_CameraPosition.y;
  };
  const float topDepth = depthAt(top);
  const float bottomDepth = depthAt(size.y);
  const glm::vec3 rgb(settings.m_FogBand.m_Color);
  m_Painter.VerticalGradient({0.0F, top}, size, {rgb, settings.FogBandAmount(topDepth)},
                             {rgb, settings.FogBandAmount(bottomDepth)});
}

void Renderer::PaintWorld() {
  m_Sorted.clear();
  for (Drawable* drawable : DrawList::Of(*m_World).Items())
    m_Sorted.push_back({drawable->m_SortingOrder, drawable->GetTransform().GetPosition().z, drawable->GetSequence(),
                        drawable});
  // Lower sorting orders are painted first and so end up underneath. The sequence settles ties
  // because std::sort is not stable; without it, equal drawables could swap places between frames.
  std::sort(m_Sorted.begin(), m_Sorted.end(), [](const SortEntry& _a, const SortEntry& _b) {
    if (_a.m_Order != _b.m_Order) return _a.m_Order < _b.m_Order;
    if (_a.m_Depth != _b.m_Depth) return _a.m_Depth > _b.m_Depth;  // farther first
    return _a.m_Sequence < _b.m_Sequence;
  });
  for (const SortEntry& entry : m_Sorted) {
    Drawable& drawable = *entry.m_Drawable;
    PaintDrawable(drawable, drawable.GetTransform().GetLocalToWorldMatrix());
  }
}

void Renderer::PaintDrawable(Drawable& _drawable, const glm::mat4& _localToWorld) {
  const float depth = _localToWorld[3].z;
  // One colour serves the whole drawable, with fog taken at its origin, so a large or tilted shape
  // does not fade across its surface.
  const glm::vec4 color = ShadeWorldColor(_drawable, depth);
  const Affine2D at = m_View.ObjectToCanvas(_localToWorld);
  switch (_drawable.GetKind()) {
    case Drawable::Kind::GearWheel: {
      const auto& gear = static_cast<const GearWheel&>(_drawable);
      // Filled by position, so the values must stay in the order of GearShape's fields.
      m_Painter.Gear(at, {gear.m_Teeth, gear.m_OuterRadius, gear.m_RootRadius, gear.m_HoleRadius, gear.m_ToothTipFraction},
                     color);
      break;
    }
    case Drawable::Kind::Disc:
      m_Painter.Disc(at, static_cast<const Disc&>(_drawable).m_Radius, color);
      break;
    case Drawable::Kind::Ring: {
      const auto& ring = static_cast<const Ring&>(_drawable);
      m_Painter.Ring(at, ring.m_Radius, ring.m_Thickness, ring.m_FillAmount, color);
      break;
    }
    case Drawable::Kind::RoundedRect: {
      const auto& rect = static_cast<const RoundedRect&>(_drawable);
      m_Painter.RoundedRect(at, rect.m_Size, rect.m_CornerRadius, rect.m_OutlineWidth, color);
      break;
    }
    case Drawable::Kind::Line: {
      const auto& line = static_cast<const Line&>(_drawable);
      m_Points.clear();
      for (const auto& p : line.m_Points)
        m_Points.push_back(line.m_UseWorldSpace ? m_View.WorldToCanvas(p) : at.Apply(glm::vec2(p)));
      // World-space points ignore the object's transform, so the width is left unscaled too.
      // Otherwise the length of the local x axis scales it: width 0.1 at scale 2 and 96 pixels per
      // unit is 19.2 pixels.
      const float scale = line.m_UseWorldSpace ? 1.0F : glm::length(glm::vec2(_localToWorld[0]));
      m_Widths.assign(m_Points.size(), line.m_Width * scale * m_View.m_PixelsPerUnit);
      m_Colors.assign(m_Points.size(), color);
      m_Painter.Ribbon(m_Points, m_Widths, m_Colors, line.m_Loop);
      break;
    }
    case Drawable::Kind::Trail: {
      const auto& trail = static_cast<const Trail&>(_drawable);
      const auto& points = trail.GetPoints();
      m_Points.clear();
      m_Widths.clear();
      m_Colors.clear();
      const double now = m_World->GetTime().GameTime();
      for (const auto& p : points) {
        // Age as a share of the trail's lifetime: a point 0.5 s old in a 2 s trail gives 0.25, so
        // it keeps 75% of its alpha and is a quarter of the way to the end width. A lifetime of
        // zero or less makes every point fully transparent.
        const float age = trail.m_Time > 0.0F ? static_cast<float>((now - p.m_Time) / trail.m_Time) : 1.0F;
        const float t = std::clamp(age, 0.0F, 1.0F);  // 0 at the head, 1 at the tail
        m_Points.push_back(m_View.WorldToCanvas(p.m_Position));
        m_Widths.push_back(glm::mix(trail.m_StartWidth, trail.m_EndWidth, t) * m_View.m_PixelsPerUnit);
        m_Colors.emplace_back(glm::vec3(color), color.a * (1.0F - t));
      }
      m_Painter.Ribbon(m_Points, m_Widths, m_Colors, false);
      break;
    }
    case Drawable::Kind::WorldText: {
      const auto& text = static_cast<const WorldText&>(_drawable);
      TextAlignment align = TextAlignment::Center;
      if (text.m_Alignment == WorldText::Alignment::Left) align = TextAlignment::Left;
      if (text.m_Alignment == WorldText::Alignment::Right) align = TextAlignment::Right;
      m_Painter.Text(at, text.GetText(), text.m_FontSize, text.m_Bold, align, color);
      break;
    }
  }
}

void Renderer::PaintLayers(RenderLayer::Stage _stage) {
  // Copied: a layer may add or remove layers while painting.
  const std::vector<RenderLayer*> layers = m_Layers;
  for (RenderLayer* layer : layers)
    if (std::find(m_Layers.begin(), m_Layers.end(), layer) != m_Layers.end()) layer->Paint(_stage, m_Painter, m_View);
}

}  // namespace Engine
