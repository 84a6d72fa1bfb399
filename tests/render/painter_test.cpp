#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/painter.h"

namespace {

using Engine::Affine2D;
using Engine::Painter;

// SDL's software renderer fills two neighbouring triangles of a draw call that share an edge and
// make an upright rectangle as a rectangle cut to whole pixels, which loses a row of the shape (a
// line across a gear at rest). Every shape's triangles must be listed so that neighbours never
// share an edge, at any turn.
TEST(Painter, NeighbouringTrianglesNeverShareAnEdge) {
  const glm::vec4 colour(0.5F, 0.5F, 0.5F, 1.0F);
  const Affine2D upright{{40.0F, 0.0F}, {0.0F, -40.0F}, {270.0F, 480.0F}};
  const Affine2D turned{{0.0F, -40.0F}, {-40.0F, 0.0F}, {270.0F, 480.0F}};
  const std::vector<glm::vec2> points{{10, 10}, {200, 10}, {200, 300}, {400, 300}};
  const std::vector<float> widths(points.size(), 8.0F);
  const std::vector<glm::vec4> colours(points.size(), colour);
  const std::vector<std::pair<std::string, std::function<void(Painter&)>>> shapes = {
      {"disc", [&](Painter& _p) { _p.Disc(upright, 1.0F, colour); }},
      {"gear",
       [&](Painter& _p) {
         _p.Gear(turned, {8, 0.55F, 0.45F, 0.0F, 0.3F}, colour);
       }},
      {"gear with a hole",
       [&](Painter& _p) {
         _p.Gear(upright, {10, 0.55F, 0.45F, 0.12F, 0.3F}, colour);
       }},
      {"ring", [&](Painter& _p) { _p.Ring(upright, 1.0F, 0.2F, 1.0F, colour); }},
      {"turned box",
       [&](Painter& _p) {
         _p.RoundedRect(turned, {3.0F, 2.0F}, 0.3F, 0.0F, colour);
       }},
      {"outline",
       [&](Painter& _p) {
         _p.RoundedRect(upright, {3.0F, 2.0F}, 0.3F, 0.1F, colour);
       }},
      {"line", [&](Painter& _p) { _p.Ribbon(points, widths, colours, false); }},
  };
  for (const auto& [name, draw] : shapes) {
    SCOPED_TRACE(name);
    Painter painter;
    painter.Begin(nullptr);
    draw(painter);
    const std::vector<int>& indices = painter.Indices();
    ASSERT_FALSE(indices.empty());
    for (const Engine::DrawCommand& command : painter.Commands()) {
      if (command.m_Kind != Engine::DrawCommand::Kind::Triangles) continue;
      for (std::uint32_t t = command.m_FirstIndex; t + 6 <= command.m_FirstIndex + command.m_IndexCount; t += 3) {
        int shared = 0;
        for (int i = 0; i < 3; ++i)
          shared += static_cast<int>(std::count(indices.begin() + t + 3, indices.begin() + t + 6, indices[t + i]));
        EXPECT_LT(shared, 2) << "triangles " << t / 3 << " and " << t / 3 + 1;
      }
    }
  }
}

// Plain colours are batched by whether they need blending; an upright filled box becomes
// rectangles and corner fans, any other box triangles.
TEST(Painter, BatchesFollowOpacityAndUprightBoxesBecomeRectangles) {
  Painter painter;
  painter.Begin(nullptr);
  const Affine2D upright{{1.0F, 0.0F}, {0.0F, -1.0F}, {270.0F, 480.0F}};
  painter.RoundedRect(upright, {200.0F, 100.0F}, 20.0F, 0.0F, {1, 0, 0, 1});
  painter.RoundedRect(upright, {200.0F, 100.0F}, 0.0F, 0.0F, {1, 0, 0, 0.5F});
  painter.Disc(upright, 30.0F, {0, 1, 0, 1});
  painter.Disc(upright, 30.0F, {0, 1, 0, 0.5F});
  using Kind = Engine::DrawCommand::Kind;
  std::vector<std::pair<Kind, bool>> runs;
  for (const auto& command : painter.Commands()) runs.emplace_back(command.m_Kind, command.m_Blend);
  EXPECT_EQ(runs, (std::vector<std::pair<Kind, bool>>{{Kind::Rects, false},
                                                      {Kind::Triangles, false},  // the corners
                                                      {Kind::Rects, true},
                                                      {Kind::Triangles, false},
                                                      {Kind::Triangles, true}}));
  ASSERT_EQ(painter.Rects().size(), 4U) << "three bands for the rounded box, one for the sharp one";
  EXPECT_EQ(painter.Rects()[3].m_Min, glm::vec2(170.0F, 430.0F));
  EXPECT_EQ(painter.Rects()[3].m_Max, glm::vec2(370.0F, 530.0F));
}

// A clip rectangle travels with the runs drawn under it: a change of clip starts a new run, the same
// clip again continues it, and the next frame starts without one.
TEST(Painter, RunsCarryTheClipRectangleTheyWereDrawnUnder) {
  Painter painter;
  painter.Begin(nullptr);
  const Affine2D at{{1.0F, 0.0F}, {0.0F, -1.0F}, {270.0F, 480.0F}};
  const glm::vec4 clip{100.0F, 100.0F, 300.0F, 300.0F};
  const glm::vec4 colour{1, 0, 0, 1};
  painter.Disc(at, 30.0F, colour);
  painter.SetClipRect(clip);
  painter.Disc(at, 30.0F, colour);
  painter.Disc(at, 20.0F, colour);
  painter.RoundedRect(at, {50.0F, 50.0F}, 0.0F, 0.0F, colour);
  painter.SetClipRect(Engine::DrawCommand::kNoClip);
  painter.Disc(at, 30.0F, colour);
  std::vector<glm::vec4> clips;
  for (const auto& command : painter.Commands()) clips.push_back(command.m_Clip);
  const glm::vec4 none = Engine::DrawCommand::kNoClip;
  EXPECT_EQ(clips, (std::vector<glm::vec4>{none, clip, clip, none}));
  EXPECT_EQ(painter.Commands()[2].m_Kind, Engine::DrawCommand::Kind::Rects);
  painter.SetClipRect(clip);
  painter.Begin(nullptr);
  painter.Disc(at, 30.0F, colour);
  EXPECT_EQ(painter.Commands().back().m_Clip, none);
}

}  // namespace
