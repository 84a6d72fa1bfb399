/*
 * Paints boxes, discs and text through the painter, shows them in a hidden window and compares the
 * resulting pixels with shapes worked out separately in the test. Begin opens a painter frame, the
 * shapes are added to it, and Show sends them to the device and reads the picture back. Pixels
 * close to an edge are left out of the box and disc checks, so those judge coverage and not the
 * smoothing of outlines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/sdl_render_device.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::Near;
using Zarvo::Testing::Rgb;

// Shapes painted straight onto the window's device, checked pixel by pixel. The painter takes
// different roads to the same picture (rectangles and corner fans for an upright opaque box,
// triangles otherwise, a copy for upright text): each must fill its shape, all of it and no more.
struct PainterFrameTest : ::testing::Test {
  Zarvo::Testing::TestWorld tw;
  Zarvo::Testing::OffscreenWindow window{tw.World()};
  Engine::Painter painter;
  // Serves both as the clear colour and as the colour under translucent shapes when the expected
  // blend is worked out.
  const glm::vec4 background{0.1F, 0.1F, 0.1F, 1.0F};

  void SetUp() override {
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    painter.Begin(&window.Get().GetDevice());
  }
  // The order is fixed: the clear comes before the drawing, and the pixels are read once the frame
  // has ended.
  void Show() {
    Engine::SdlRenderDevice& device = window.Get().GetDevice();
    device.BeginFrame(background);
    device.Draw(painter);
    device.EndFrame();
    ASSERT_TRUE(window.Read());
  }
};

// How deep a point lies inside a rounded box (canvas pixels): negative outside.
float Inside(const glm::vec2& _p, const glm::vec2& _lo, const glm::vec2& _hi, float _radius) {
  // Measures from the box shrunk by the radius. For a 200 by 120 box with radius 24, the middle
  // gives q = (-76, -36) and a depth of 24 + 36 = 60; a sharp corner gives q = (24, 24) and 24 -
  // 33.9 = -9.9, outside the rounding.
  const glm::vec2 q = glm::abs(_p - 0.5F * (_lo + _hi)) - (0.5F * (_hi - _lo) - glm::vec2(_radius));
  return _radius - glm::length(glm::max(q, glm::vec2(0.0F))) - std::min(std::max(q.x, q.y), 0.0F);
}

TEST_F(PainterFrameTest, AnUprightBoxFillsItsRoundedShapeWithoutSeamsOrCorners) {
  struct Case {
    const char* m_Name;
    float m_Alpha;
    float m_Turn;  // degrees
  };
  const glm::vec2 size(200.0F, 120.0F);
  const float radius = 24.0F;
  const glm::vec4 colour(0.2F, 0.6F, 0.9F, 1.0F);
  for (const Case& c : {Case{"opaque", 1.0F, 0.0F}, Case{"translucent", 0.5F, 0.0F}, Case{"quarter turn", 1.0F, 90.0F},
                        Case{"translucent quarter turn", 0.5F, 90.0F}}) {
    SCOPED_TRACE(c.m_Name);
    // The expected blend assumes plain background underneath, so each case starts a painter frame
    // of its own.
    painter.Begin(&window.Get().GetDevice());
    const float a = glm::radians(c.m_Turn);
    // The two axes, then the centre. Canvas y runs downwards, so an unturned box has its y axis at
    // (0, -1).
    const Engine::Affine2D at{{std::cos(a), -std::sin(a)}, {-std::sin(a), -std::cos(a)}, {270.0F, 480.0F}};
    painter.RoundedRect(at, size, radius, 0.0F, glm::vec4(glm::vec3(colour), c.m_Alpha));
    Show();
    // A quarter turn swaps the sides: the box then covers 120 by 200 pixels, from (210, 380) to
    // (330, 580).
    const glm::vec2 extent = c.m_Turn == 0.0F ? size : glm::vec2(size.y, size.x);
    const glm::vec2 lo = glm::vec2(270.0F, 480.0F) - 0.5F * extent;
    const glm::vec2 hi = lo + extent;
    // At half opacity this is (0.15, 0.35, 0.5). Where two pieces overlapped, the colour would
    // blend twice and blue would reach 0.7, so an overlap counts as wrong just as a gap does.
    const glm::ivec4 fill = Rgb(glm::mix(background, colour, c.m_Alpha));
    int wrongInside = 0;
    int wrongOutside = 0;
    for (int y = static_cast<int>(lo.y) - 4; y < static_cast<int>(hi.y) + 4; ++y)
      for (int x = static_cast<int>(lo.x) - 4; x < static_cast<int>(hi.x) + 4; ++x) {
        // Depth is taken at the pixel's centre. Pixels within one pixel of the outline may go
        // either way and are not judged.
        const float depth = Inside({x + 0.5F, y + 0.5F}, lo, hi, radius);
        if (depth > 1.0F) wrongInside += Near(window.At(x, y), fill) ? 0 : 1;
        if (depth < -1.0F) wrongOutside += Near(window.At(x, y), Rgb(background)) ? 0 : 1;
      }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongOutside, 0);
  }
}

TEST_F(PainterFrameTest, AFilledCircleHasNoGapAtAnyTurn) {
  // A turning gear's body passes through every angle; at some, pairs of its triangles line up as
  // upright rectangles.
  const glm::vec4 colour(0.9F, 0.3F, 0.2F, 1.0F);
  for (int segmentsRadius : {14, 23, 40}) {
    for (int degrees = 0; degrees < 360; degrees += 10) {
      SCOPED_TRACE(std::to_string(segmentsRadius) + " px at " + std::to_string(degrees) + " degrees");
      painter.Begin(&window.Get().GetDevice());
      const float a = glm::radians(static_cast<float>(degrees));
      const float k = static_cast<float>(segmentsRadius);
      // Exact at the quarter turns, where a gear at rest stands.
      const float c = degrees % 90 == 0 ? std::round(std::cos(a)) : std::cos(a);
      // In floats the cosine of 90 degrees is a tiny number, not 0; rounding gives axes that are
      // truly upright.
      const float s = degrees % 90 == 0 ? std::round(std::sin(a)) : std::sin(a);
      // The disc has radius 1 and the axes have length k, so it covers k pixels each way.
      painter.Disc({{k * c, -k * s}, {-k * s, -k * c}, {270.0F, 480.0F}}, 1.0F, colour);
      Show();
      int gaps = 0;
      for (int y = 480 - segmentsRadius; y < 480 + segmentsRadius; ++y)
        for (int x = 270 - segmentsRadius; x < 270 + segmentsRadius; ++x)
          if (glm::length(glm::vec2(x + 0.5F, y + 0.5F) - glm::vec2(270.0F, 480.0F)) < k - 2.0F)
            gaps += Near(window.At(x, y), Rgb(colour)) ? 0 : 1;
      EXPECT_EQ(gaps, 0);
    }
  }
}

TEST_F(PainterFrameTest, UprightAndTurnedTextBothReachTheScreen) {
  const glm::vec4 white(1.0F);
  // Counts nearly white pixels, with every channel at 215 or more, which leaves out the background
  // and the faint edges of glyphs.
  auto lit = [&](const glm::vec2& _lo, const glm::vec2& _hi) {
    int count = 0;
    for (int y = static_cast<int>(_lo.y); y < static_cast<int>(_hi.y); ++y)
      for (int x = static_cast<int>(_lo.x); x < static_cast<int>(_hi.x); ++x)
        count += Near(window.At(x, y), Rgb(white), 40) ? 1 : 0;
    return count;
  };
  painter.Text({{1.0F, 0.0F}, {0.0F, -1.0F}, {270.0F, 300.0F}}, "12.3K", 48.0F, true, Engine::TextAlignment::Center,
               white);
  // The text's x axis points up the canvas here. At 400 pixels below the first text, neither falls
  // in the other's counting box.
  painter.Text({{0.0F, -1.0F}, {-1.0F, 0.0F}, {270.0F, 700.0F}}, "12.3K", 48.0F, true, Engine::TextAlignment::Center,
               white);
  Show();
  ASSERT_EQ(painter.Texts().size(), 2U);
  const int upright = lit({170.0F, 260.0F}, {370.0F, 340.0F});
  const int turned = lit({230.0F, 600.0F}, {310.0F, 800.0F});
  EXPECT_GT(upright, 200);
  // A fifth either way allows for edges smoothed differently: 250 pixels upright would accept 200
  // to 300 turned.
  EXPECT_NEAR(turned, upright, upright / 5) << "the same glyphs, a quarter turn round";
}

}  // namespace
