/*
 * Runs the real game at several window sizes, on the tap-to-play screen or in play, and scans the
 * filled boxes of its interface for stray lines. The rectangles of graphics and texts are brought
 * to canvas pixels first, so that points covered by something else can be left out. What remains
 * of each box is compared with that box's own commonest colour, so no expected colours are listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/ads/ad_overlay.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_launcher.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::TestWorld;


// An upright rectangle in canvas pixels, edges included. Contains and Area rely on m_Lo being the
// smaller corner on both axes.
struct Rect {
  glm::vec2 m_Lo{0.0F};
  glm::vec2 m_Hi{0.0F};
  bool Contains(const glm::vec2& _p) const {
    return _p.x >= m_Lo.x && _p.y >= m_Lo.y && _p.x <= m_Hi.x && _p.y <= m_Hi.y;
  }
  float Area() const { return (m_Hi.x - m_Lo.x) * (m_Hi.y - m_Lo.y); }
};

// Returns false and leaves _out alone when the graphic has no RectTransform. Two opposite corners
// are enough for an upright element only.
bool CanvasRect(const Engine::UI::Graphic& _graphic, Rect& _out) {
  const auto* rect = _graphic.GetObject().GetComponent<Engine::UI::RectTransform>();
  if (rect == nullptr) return false;
  const Engine::Affine2D& m = rect->GetCanvasMatrix();
  const glm::vec2 a = m.Apply(rect->GetMin());
  const glm::vec2 b = m.Apply(rect->GetMin() + rect->GetSize());
  // The matrix may flip an axis, so the corners are sorted: (10, 90) and (110, 50) become (10, 50)
  // and (110, 90).
  _out = {glm::min(a, b), glm::max(a, b)};
  return true;
}

// The interface's filled boxes (pills, buttons, panels) drawn in one colour: rows across the
// straight part of each, away from whatever is drawn on it (texts, smaller graphics), must show
// that colour all the way. A seam is a thin line of another colour through such a row. Returns one
// line per box that has one.
std::vector<std::string> Seams(TestWorld& _tw, Zarvo::Testing::OffscreenWindow& _window) {
  const glm::vec2 size(_window.Size());
  // The simulated ad banner is drawn over the interface along the bottom.
  std::vector<Rect> covers{{{0.0F, size.y - Engine::AdOverlay::BannerHeight(size)}, size}};
  for (const auto& text : Engine::Renderer::Of(_tw.World()).GetPainter().Texts())
    covers.push_back({text.m_Center - 0.5F * text.m_Size - 2.0F, text.m_Center + 0.5F * text.m_Size + 2.0F});
  std::vector<std::pair<const Engine::UI::Graphic*, Rect>> graphics;
  for (const Engine::UI::Graphic* graphic : _tw.World().FindAllOfType<Engine::UI::Graphic>()) {
    Rect rect;
    if (graphic->IsActiveAndEnabled() && CanvasRect(*graphic, rect)) graphics.emplace_back(graphic, rect);
  }
  std::vector<std::string> seams;
  for (const auto& [graphic, box] : graphics) {
    const auto* image = dynamic_cast<const Engine::UI::Image*>(graphic);
    const glm::vec2 extent = box.m_Hi - box.m_Lo;
    // Left out are boxes whose rows needn't be one colour or can't be read whole: outlines,
    // translucent fills, boxes under 24 pixels on a side and those reaching outside the window.
    if (image == nullptr || image->m_Shape != Engine::UI::Image::Shape::Box || image->m_OutlineWidth > 0.0F ||
        image->GetDrawColor().a < 1.0F || extent.x < 24.0F || extent.y < 24.0F || box.m_Lo.x < 0.0F ||
        box.m_Lo.y < 0.0F || box.m_Hi.x > size.x || box.m_Hi.y > size.y)
      continue;
    // Size stands in for drawing order: a smaller graphic counts as lying on this box, a larger
    // one as lying behind it. Each is widened by 2 pixels to take in its soft edge.
    std::vector<Rect> above = covers;
    for (const auto& [other, rect] : graphics)
      if (other != graphic && rect.Area() < box.Area()) above.push_back({rect.m_Lo - 2.0F, rect.m_Hi + 2.0F});
    // Corners in canvas pixels (the canvas may be scaled): the rows run across the straight part and
    // into the corners as far as they are filled, where the caps meet the middle.
    const float scale = std::abs(image->GetObject().GetComponent<Engine::UI::RectTransform>()->GetCanvasMatrix().m_Y.y);
    // Limited to half the shorter side, where the ends of a pill become half circles.
    const float radius = std::min(image->m_CornerRadius * scale, 0.5F * std::min(extent.x, extent.y));
    std::vector<glm::ivec2> scanned;
    for (const float share : {0.3F, 0.5F, 0.7F}) {
      const float y = box.m_Lo.y + share * extent.y;
      const float edge = std::min(y - box.m_Lo.y, box.m_Hi.y - y);
      const float rise = std::max(0.0F, radius - edge);
      // How far the rounded corner cuts into this row, plus 2 pixels. In a box 80 high with radius
      // 40, the row at 0.3 is 24 from the edge, so rise is 16 and inset about 5.3; the middle row
      // has rise 0 and inset 2.
      const float inset = radius - std::sqrt(std::max(0.0F, radius * radius - rise * rise)) + 2.0F;
      for (float x = box.m_Lo.x + inset; x < box.m_Hi.x - inset; x += 1.0F) {
        const glm::vec2 p(x, y);
        if (std::none_of(above.begin(), above.end(), [&](const Rect& _r) { return _r.Contains(p); }))
          scanned.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
      }
    }
    // Too few uncovered pixels to tell the fill from a stray line.
    if (scanned.size() < 8) continue;
    std::map<std::tuple<int, int, int>, int> counts;
    for (const glm::ivec2& p : scanned) {
      const glm::ivec4 c = _window.At(p.x, p.y);
      ++counts[{c.r, c.g, c.b}];
    }
    // The fill is the commonest exact colour among the scanned pixels; a thin line has too few
    // pixels to outnumber it.
    const auto fill = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& _a, const auto& _b) { return _a.second < _b.second; })->first;
    const glm::ivec4 colour(std::get<0>(fill), std::get<1>(fill), std::get<2>(fill), 255);
    for (const glm::ivec2& p : scanned)
      if (!Zarvo::Testing::Near(_window.At(p.x, p.y), colour, 12)) {
        // The first differing pixel is reported and ends the scan, which gives one line per box.
        seams.push_back(graphic->GetObject().GetName() + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
        break;
      }
  }
  return seams;
}

struct SeamCase {
  glm::ivec2 m_Window;
  bool m_Play;  // past the tap-to-play screen
};

TEST(Seams, NoThinLinesCutThroughPillsAndButtonsAtAnyWindowSize) {
  const SeamCase cases[] = {{{540, 960}, false}, {{540, 960}, true},  {{1080, 1920}, false},
                            {{720, 1280}, true}, {{411, 731}, false}, {{600, 1000}, true}};
  for (const SeamCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_Window.x << "x" << c.m_Window.y << (c.m_Play ? " playing" : " tap to play"));
    // Each case gets a new world and window, so no state carries over between sizes.
    TestWorld tw{TestWorld::Options::WithoutScene()};
    Zarvo::Testing::OffscreenWindow window(tw.World(), c.m_Window);
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), {}, error)) << error;
    if (c.m_Play) Zarvo::Testing::JoinEagerPlayer();
    tw.StepFrames(c.m_Play ? 240 : 120);
    ASSERT_TRUE(window.Read());
    int boxes = 0;
    for (const auto* image : tw.World().FindAllOfType<Engine::UI::Image>())
      boxes += image->m_Shape == Engine::UI::Image::Shape::Box ? 1 : 0;
    // An interface with hardly any boxes would give an empty list of seams and pass without
    // testing much. This counts box images before the filters in Seams.
    ASSERT_GT(boxes, 3);
    EXPECT_EQ(Seams(tw, window), std::vector<std::string>{});
  }
}

}  // namespace
