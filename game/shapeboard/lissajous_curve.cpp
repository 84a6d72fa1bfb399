/*
 * Moves the ball of one curve and colours its trail. A main curve computes its ball's path from
 * game time, while an inside curve takes x from its horizontal main curve and y from its vertical
 * one. The look is set once at start, and an inside curve derives it from both of its main curves.
 * Payment depends on the curve's own unlocked flag, but the motion of an inside ball depends on
 * the flags of its main curves.
 */
#include "game/shapeboard/lissajous_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/drawable.h"
#include "game/data/remote_parameters.h"
#include "game/gearboard/board_context.h"
#include "game/shapeboard/color_mix.h"
#include "game/gearboard/income.h"

namespace Zarvo::Game {

namespace {
constexpr float kTrailMotionSeconds = 10.0F;
constexpr float kMainDepth = 1.0F;
constexpr float kInsideDepth = 0.0F;
}  // namespace

float LissajousCurve::ColorIntensity() { return BoardContext::Parameters().m_ColorIntensity; }

void LissajousCurve::Setup(const std::string& _id, float _timeSpeed, const glm::vec4& _color, bool _isMain,
                           std::int64_t _earning) {
  m_Id = _id;
  m_TimeSpeed = _timeSpeed;
  if (Engine::Trail* trail = m_Trail.Get()) trail->m_Color = _color;
  m_isMain = _isMain;
  m_PerEarningTour = _earning;
}

void LissajousCurve::Locked() {
  m_isUnLocked = false;
  if (Engine::FeedbackSequence* feedback = m_LockedFeedbacks.Get()) feedback->Play();
}

void LissajousCurve::UnLocked() {
  m_isUnLocked = true;
  if (Engine::FeedbackSequence* feedback = m_UnLockedFeedbacks.Get()) feedback->Play();
}

void LissajousCurve::EarnCurrency() {
  if (!m_isUnLocked) return;
  if (Engine::Trail* trail = m_Trail.Get()) trail->Clear();
  if (Income* income = m_Income.Get()) income->SetCoins(m_PerEarningTour);
}

glm::vec3 LissajousCurve::MainBallPosition(float _t) const {
  // At _t = 0 the cosine is 1 and the sine 0: with a start x of 1, multiplier 2, amplitude 3 and
  // no offsets, the ball is at x = 7 and at its start height.
  return {m_StartPos.x + m_Multiplier * m_AmplitudeX * std::cos(_t * m_FrequencyX) + m_PosOffsetX,
          m_StartPos.y + m_Multiplier * m_AmplitudeY * std::sin(_t * m_FrequencyY) + m_PosOffsetY, kMainDepth};
}

// Without a ball, the curve's own position stands in, so lines and inside curves still have a
// point to use.
glm::vec3 LissajousCurve::BallPosition() const {
  const Engine::SceneObject* ball = m_Ball.Get();
  return ball != nullptr ? ball->GetTransform().GetPosition() : GetTransform().GetPosition();
}

// Faster curves get shorter trails, whichever way they run: speeds 4 and -4 both give 2.5 seconds,
// as long as that is under the cap. The threshold is the speed at which the quotient would reach
// the cap.
float LissajousCurve::TrailSeconds(float _timeSpeed) {
  const float speed = std::abs(_timeSpeed);
  if (!(speed > kTrailMotionSeconds / kMaxTrailSeconds)) return kMaxTrailSeconds;  // 0 and NaN included
  return kTrailMotionSeconds / speed;
}

Engine::Line* LissajousCurve::GetLine(std::size_t _index) const {
  return _index < m_Lines.size() ? m_Lines[_index].Get() : nullptr;
}

void LissajousCurve::SetGlow(const glm::vec4& _color, float _timeSpeed) {
  const Data::Remote::Parameters& parameters = BoardContext::Parameters();
  const glm::vec4 glow = _color * ColorIntensity();
  if (Engine::Trail* trail = m_Trail.Get()) {
    if (parameters.m_TrailTracker) trail->m_Time = TrailSeconds(_timeSpeed);
    if (parameters.m_CurveInnerColor) trail->m_Color = _color;
    trail->m_EmissionColor = glow;
  }
  // The ball shares the trail's material.
  if (Engine::SceneObject* ball = m_Ball.Get())
    if (auto* look = ball->GetComponent<Engine::Drawable>(); look != nullptr && look != m_Trail.Get()) {
      // Only red, green and blue are replaced; the ball keeps its own alpha.
      look->m_Color = glm::vec4(glm::vec3(_color), look->m_Color.a);
      look->m_EmissionColor = glow;
    }
}

void LissajousCurve::OnStart() {
  // Taken before the first movement, because a main ball's path is laid out around this point.
  m_StartPos = BallPosition();
  if (m_isMain) {
    SetGlow(m_Color, m_TimeSpeed);
    return;
  }
  const LissajousCurve* horizontal = m_HorizontalCurve.Get();
  const LissajousCurve* vertical = m_VerticalCurve.Get();
  if (horizontal == nullptr || vertical == nullptr) {
    SetGlow(m_Color, m_TimeSpeed);
    return;
  }
  // The smaller of the two speeds sets the trail: main curves at 1 and 2 give the trail length for
  // 1.
  SetGlow(CombineColors({horizontal->m_Color, vertical->m_Color}),
          std::min(horizontal->m_TimeSpeed, vertical->m_TimeSpeed));
}

void LissajousCurve::OnFixedUpdate() {
  Engine::SceneObject* ball = m_Ball.Get();
  if (ball == nullptr) return;
  if (m_isMain) {
    // Computed from total game time and not added up per step, so curves of equal speed stay in
    // phase and no error builds up.
    m_Time = static_cast<float>(GetWorld().GetTime().GameTime()) * m_TimeSpeed;
    ball->GetTransform().SetPosition(MainBallPosition(m_Time));
    return;
  }
  const LissajousCurve* horizontal = m_HorizontalCurve.Get();
  const LissajousCurve* vertical = m_VerticalCurve.Get();
  // The ball rests where it is until both main curves are unlocked.
  if (vertical == nullptr || !vertical->m_isUnLocked || horizontal == nullptr || !horizontal->m_isUnLocked) return;
  ball->GetTransform().SetPosition({horizontal->BallPosition().x, vertical->BallPosition().y, kInsideDepth});
}

}  // namespace Zarvo::Game
