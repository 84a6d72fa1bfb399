#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ads/ad_network.h"

namespace Engine {

class Painter;

// How the simulated ads look, drawn in code over everything: a full-screen ad with its countdown
// and a close button, and the banner strip along the bottom. Sizes follow the canvas height.
class AdOverlay {
 public:
  static void Paint(const AdNetwork::View& _view, Painter& _painter, const glm::vec2& _canvasSize);

  // The close button of the full-screen ad, in canvas pixels (top-left origin, y down).
  static glm::vec2 CloseCentre(const glm::vec2& _canvasSize);
  static float CloseRadius(const glm::vec2& _canvasSize);
  // A press this close to the button's centre counts as pressing it (a finger is not a point).
  static bool HitsClose(const glm::vec2& _canvasPoint, const glm::vec2& _canvasSize);
  static float BannerHeight(const glm::vec2& _canvasSize);

  // What the countdown says.
  static const char* Title(const AdNetwork::View& _view);
  static std::string Caption(const AdNetwork::View& _view);
};

}  // namespace Engine
