/*
 * Paints the ad state in an AdNetwork::View as plain shapes and text, and supplies the close
 * button's geometry to both the drawing and the press test. Nothing is kept between calls:
 * positions are worked out from the canvas size passed in, so a press must be tested against the
 * size that was painted. Layout numbers are pixels of a 1920-high screen, scaled by Unit, and
 * later shapes cover earlier ones.
 */
#include "engine/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/painter.h"

namespace Engine {

namespace {

// Canvas pixels per reference pixel of a 1920-high portrait screen.
float Unit(const glm::vec2& _canvas) { return _canvas.y / 1920.0F; }

// Shapes are built y up and placed on the y-down canvas.
Affine2D At(const glm::vec2& _canvasPoint) { return {{1.0F, 0.0F}, {0.0F, -1.0F}, _canvasPoint}; }

constexpr glm::vec4 kBackdrop{0.05F, 0.06F, 0.08F, 0.97F};
constexpr glm::vec4 kCreative{0.16F, 0.42F, 0.72F, 1.0F};
constexpr glm::vec4 kCreativeBand{0.98F, 0.79F, 0.24F, 1.0F};
constexpr glm::vec4 kText{1.0F, 1.0F, 1.0F, 1.0F};
constexpr glm::vec4 kTextDim{0.66F, 0.69F, 0.74F, 1.0F};
constexpr glm::vec4 kRingTrack{1.0F, 1.0F, 1.0F, 0.15F};
constexpr glm::vec4 kCloseFill{1.0F, 1.0F, 1.0F, 0.9F};
constexpr glm::vec4 kCloseMark{0.1F, 0.1F, 0.12F, 1.0F};
constexpr glm::vec4 kBanner{0.93F, 0.94F, 0.96F, 1.0F};
constexpr glm::vec4 kBannerText{0.15F, 0.16F, 0.2F, 1.0F};
constexpr glm::vec4 kBadge{0.98F, 0.79F, 0.24F, 1.0F};

// Rounds up, so 4.2 seconds left reads 5 and 0 appears only at the end. The small subtraction
// keeps float residue such as 3.00001 from reading 4.
int WholeSecondsLeft(const AdNetwork::View& _view) { return static_cast<int>(std::ceil(_view.m_SecondsLeft - 1e-4F)); }

void PaintFullScreen(const AdNetwork::View& _view, Painter& _painter, const glm::vec2& _canvas) {
  const float u = Unit(_canvas);
  const glm::vec2 centre = 0.5F * _canvas;
  _painter.RoundedRect(At(centre), _canvas, 0.0F, 0.0F, kBackdrop);
  _painter.Text(At({centre.x, 150.0F * u}), AdOverlay::Title(_view), 56.0F * u, true, TextAlignment::Center, kTextDim);

  // The "creative": a card standing for the advertiser's picture.
  const glm::vec2 card{0.8F * _canvas.x, 820.0F * u};
  // At a height of 1920 the card runs from 410 to 1230, clear of the ring centred at 1470. Its
  // width follows the canvas width instead, so it fits narrow screens.
  const glm::vec2 cardCentre{centre.x, 820.0F * u};
  _painter.RoundedRect(At(cardCentre), card, 48.0F * u, 0.0F, kCreative);
  _painter.RoundedRect(At({cardCentre.x, cardCentre.y + 230.0F * u}), {card.x * 0.7F, 120.0F * u}, 60.0F * u, 0.0F,
                       kCreativeBand);
  _painter.Text(At({cardCentre.x, cardCentre.y - 120.0F * u}), "Simulated ad", 96.0F * u, true, TextAlignment::Center,
                kText);
  _painter.Text(At({cardCentre.x, cardCentre.y + 230.0F * u}), "Play now", 60.0F * u, true, TextAlignment::Center,
                kCloseMark);

  // The countdown: a ring emptying in real time around the whole seconds left.
  const glm::vec2 ring{centre.x, 1470.0F * u};
  // A zero duration would divide by zero, so it gives an empty ring. With 4.5 of 15 seconds left
  // the ring is 0.3 full.
  const float fill = _view.m_Duration > 0.0F ? std::clamp(_view.m_SecondsLeft / _view.m_Duration, 0.0F, 1.0F) : 0.0F;
  // The faint full circle goes first, so the part already elapsed stays visible behind the
  // coloured arc.
  _painter.Ring(At(ring), 90.0F * u, 14.0F * u, 1.0F, kRingTrack);
  _painter.Ring(At(ring), 90.0F * u, 14.0F * u, fill, kCreativeBand);
  _painter.Text(At(ring), std::to_string(WholeSecondsLeft(_view)), 80.0F * u, true, TextAlignment::Center, kText);
  _painter.Text(At({centre.x, 1640.0F * u}), AdOverlay::Caption(_view), 48.0F * u, false, TextAlignment::Center,
                kTextDim);

  const glm::vec2 close = AdOverlay::CloseCentre(_canvas);
  _painter.Disc(At(close), AdOverlay::CloseRadius(_canvas), kCloseFill);
  _painter.Text(At(close), "X", 52.0F * u, true, TextAlignment::Center, kCloseMark);
}

void PaintBanner(Painter& _painter, const glm::vec2& _canvas) {
  const float u = Unit(_canvas);
  const float height = AdOverlay::BannerHeight(_canvas);
  // The centre lies half a strip above the bottom edge: at a height of 1920 the strip covers 1770
  // to 1920.
  const glm::vec2 centre{0.5F * _canvas.x, _canvas.y - 0.5F * height};
  _painter.RoundedRect(At(centre), {_canvas.x, height}, 0.0F, 0.0F, kBanner);
  _painter.RoundedRect(At({48.0F * u, centre.y}), {64.0F * u, 40.0F * u}, 8.0F * u, 0.0F, kBadge);
  _painter.Text(At({48.0F * u, centre.y}), "AD", 28.0F * u, true, TextAlignment::Center, kBannerText);
  _painter.Text(At(centre), "Simulated banner", 44.0F * u, false, TextAlignment::Center, kBannerText);
}

}  // namespace

void AdOverlay::Paint(const AdNetwork::View& _view, Painter& _painter, const glm::vec2& _canvasSize) {
  // An empty canvas would make the scale zero or the shapes empty, so nothing is drawn.
  if (_canvasSize.x <= 0.0F || _canvasSize.y <= 0.0F) return;
  // A full-screen ad covers the banner as it covers the game.
  if (_view.m_FullScreen)
    PaintFullScreen(_view, _painter, _canvasSize);
  else if (_view.m_Banner)
    PaintBanner(_painter, _canvasSize);
}

glm::vec2 AdOverlay::CloseCentre(const glm::vec2& _canvasSize) {
  const float u = Unit(_canvasSize);
  // Measured from the right edge, so the button keeps its corner at any width: on a 1080 x 1920
  // canvas the centre is (970, 150).
  return {_canvasSize.x - 110.0F * u, 150.0F * u};
}

float AdOverlay::CloseRadius(const glm::vec2& _canvasSize) { return 56.0F * Unit(_canvasSize); }

bool AdOverlay::HitsClose(const glm::vec2& _canvasPoint, const glm::vec2& _canvasSize) {
  // The accepted radius is half as large again as the drawn disc: 84 against 56 pixels at a height
  // of 1920, so a press 80 pixels from the centre still closes.
  return glm::length(_canvasPoint - CloseCentre(_canvasSize)) <= 1.5F * CloseRadius(_canvasSize);
}

float AdOverlay::BannerHeight(const glm::vec2& _canvasSize) { return 150.0F * Unit(_canvasSize); }

const char* AdOverlay::Title(const AdNetwork::View& _view) {
  return _view.m_Format == AdNetwork::Format::Rewarded ? "Rewarded video" : "Advertisement";
}

std::string AdOverlay::Caption(const AdNetwork::View& _view) {
  const std::string seconds = std::to_string(WholeSecondsLeft(_view));
  if (_view.m_Format != AdNetwork::Format::Rewarded) return "Closes in " + seconds + " s";
  // Can be seen when a rewarded ad stays open past its end. Before that, 7.3 seconds left gives
  // "Reward in 8 s" with the warning.
  if (_view.m_SecondsLeft <= 0.0F) return "Reward earned";
  return "Reward in " + seconds + " s - closing now skips it";
}

}  // namespace Engine
