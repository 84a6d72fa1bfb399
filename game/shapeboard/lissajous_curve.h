#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/render/line.h"
#include "engine/render/trail.h"

namespace Zarvo::Game {

class Income;

// One curve of the curve board. A main curve moves its ball on a Lissajous figure round where the
// ball started; an inside curve's ball takes its x from the main curve of its column and its y
// from the main curve of its row, so its trail draws the figure the two make together. Unlocked
// inside curves earn m_PerEarningTour coins at every earning of the board.
class LissajousCurve : public Engine::Component {
 public:
  // A trail lasts 10 s of motion; a curve standing still (speed 0) or nearly so would keep its
  // points for ever, so no trail lasts longer than this.
  static constexpr float kMaxTrailSeconds = 30.0F;

  std::string m_Id;
  std::int64_t m_PerEarningTour = 0;
  float m_TimeSpeed = 1.0F;
  float m_Multiplier = 1.0F;
  glm::vec4 m_Color{1.0F};
  float m_FrequencyX = 1.0F;
  float m_AmplitudeX = 1.0F;
  float m_PosOffsetX = 0.0F;
  float m_FrequencyY = 1.0F;
  float m_AmplitudeY = 1.0F;
  float m_PosOffsetY = 0.0F;
  Engine::Ref<Engine::SceneObject> m_Ball;
  Engine::Ref<Engine::Trail> m_Trail;
  // Guide line 0 runs up a column, guide line 1 along a row; both in world space.
  std::vector<Engine::Ref<Engine::Line>> m_Lines;
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<Income> m_Income;
  Engine::Ref<Engine::FeedbackSequence> m_LockedFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_UnLockedFeedbacks;
  bool m_isMain = true;
  bool m_isUnLocked = false;
  float m_Time = 0.0F;
  glm::vec2 m_Matrix{0.0F};  // column (x) and row (y) on the board
  glm::vec3 m_StartPos{0.0F};
  Engine::Ref<LissajousCurve> m_HorizontalCurve;  // an inside curve's column
  Engine::Ref<LissajousCurve> m_VerticalCurve;    // an inside curve's row

  // The remote colour intensity that the glow of balls and trails is multiplied by.
  static float ColorIntensity();

  void Setup(const std::string& _id, float _timeSpeed, const glm::vec4& _color, bool _isMain, std::int64_t _earning);
  void Locked();
  void UnLocked();
  // An unlocked curve clears its trail and credits its earning through its popup.
  void EarnCurrency();

  // Where a main curve puts its ball at motion time _t (game time times the speed).
  glm::vec3 MainBallPosition(float _t) const;
  // The ball's world position, or the curve's own without a ball.
  glm::vec3 BallPosition() const;
  // Seconds of trail for a curve of this speed (10 s of motion, bounded).
  static float TrailSeconds(float _timeSpeed);
  Engine::Line* GetLine(std::size_t _index) const;

 protected:
  void OnStart() override;
  void OnFixedUpdate() override;

 private:
  void SetGlow(const glm::vec4& _color, float _timeSpeed);
};

}  // namespace Zarvo::Game
