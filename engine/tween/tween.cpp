/*
 * Plays a single tween from its delay to its end. Advance adds frame time to m_Elapsed, waits out
 * the delay, lets BeginOnce fix the start values, then hands the played time to ShowAt. ShowAt
 * splits that time into a loop and a time within it for Goto, which eases it into the progress
 * that Apply shows. Complete and Kill both end in Finish, which sets m_Finished once; after that
 * the tween plays no further.
 */
#include "engine/tween/tween.h"

#include <cmath>

namespace Engine {

namespace {
// Bounds the loops ShowAt closes in one update, so that a tiny duration stays cheap in a long
// frame: with loops of 0.001 s, a frame of 1 s closes 64 of them, not about 1000.
constexpr int kMaxLoopsCrossedPerUpdate = 64;
}

Tween::Tween(Handle _target, float _duration)
    : m_Target(_target), m_Duration(std::isfinite(_duration) && _duration > 0.0F ? _duration : 0.0F) {}

Tween& Tween::SetEase(Easing::Type _ease) {
  m_Ease = _ease;
  m_Curve.reset();
  return *this;
}

Tween& Tween::SetEase(KeyedCurve _curve) {
  m_Curve = std::make_shared<const KeyedCurve>(std::move(_curve));
  return *this;
}

Tween& Tween::SetDelay(float _seconds) {
  m_Delay = std::isfinite(_seconds) && _seconds > 0.0F ? _seconds : 0.0F;
  return *this;
}

Tween& Tween::SetClock(Clock _clock) {
  m_Clock = _clock;
  return *this;
}

Tween& Tween::SetLoops(int _count, LoopMode _mode) {
  m_Loops = _count < 0 ? kInfiniteLoops : (_count == 0 ? 1 : _count);
  m_LoopMode = _mode;
  return *this;
}

Tween& Tween::SetId(std::string _id) {
  m_Id = std::move(_id);
  return *this;
}

Tween& Tween::SetLink(const Object& _object) {
  m_Link = _object.GetHandle();
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> _action) {
  m_OnComplete = std::move(_action);
  return *this;
}

double Tween::PlaySpan() const {
  if (m_Loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(m_Duration) * m_Loops;
}

double Tween::GetTotalDuration() const { return m_Delay + PlaySpan(); }

float Tween::Ease(float _progress) const {
  return m_Curve ? m_Curve->Evaluate(_progress) : Easing::Evaluate(m_Ease, _progress);
}

void Tween::Goto(double _time, bool /*_forward*/) {
  Apply(Ease(m_Duration > 0.0F ? static_cast<float>(_time / m_Duration) : 1.0F));
}

void Tween::BeginOnce() {
  if (m_Begun) return;
  m_Begun = true;
  OnBegin();
}

void Tween::ShowAt(double _played, bool _atEnd) {
  if (!_atEnd && m_LoopIndex == 0 && _played < m_Duration) {
    Goto(_played, true);  // the common case: within the first loop
    return;
  }
  // With a duration of 2, five seconds played give loop 2 and local 1, so loops 0 and 1 are closed
  // first. At the end of a two-loop yoyo, loop is 1 and local is 2, so the last Goto receives time
  // 0.
  int loop = 0;
  double local = m_Duration;
  if (_atEnd) {
    loop = m_Loops < 0 ? m_LoopIndex : m_Loops - 1;
  } else if (m_Duration > 0.0F) {
    loop = static_cast<int>(std::floor(_played / m_Duration));
    local = _played - static_cast<double>(loop) * m_Duration;
  }
  if (loop - m_LoopIndex > kMaxLoopsCrossedPerUpdate) m_LoopIndex = loop - kMaxLoopsCrossedPerUpdate;
  while (m_LoopIndex < loop && !m_Finished) {
    // Close the loop that has ended, so that sequences run what lay at its end.
    const bool forward = LoopForward(m_LoopIndex);
    Goto(forward ? m_Duration : 0.0, forward);
    ++m_LoopIndex;
    if (LoopForward(m_LoopIndex)) OnNewLoop(m_LoopMode == LoopMode::Restart);
  }
  if (m_Finished) return;
  const bool forward = LoopForward(loop);
  Goto(forward ? local : m_Duration - local, forward);
}

bool Tween::Advance(double _delta) {
  if (m_Finished) return true;
  if (!LinksAlive()) {
    Finish();
    return true;
  }
  m_Elapsed += _delta;
  if (m_Elapsed + kEpsilon < m_Delay) return false;
  BeginOnce();
  const double played = m_Elapsed - m_Delay;
  const bool endless = m_Loops < 0;
  // Without a duration there are no loops to divide the time into, so such a tween completes when
  // it first plays, even an endless one.
  if (m_Duration <= 0.0F || (!endless && played + kEpsilon >= PlaySpan())) {
    ShowAt(played, true);
    Complete();
    return true;
  }
  ShowAt(played, false);
  return m_Finished;
}

void Tween::Kill(bool _complete) {
  if (m_Finished) return;
  if (_complete && LinksAlive()) {
    // A tween killed during its delay has not begun, so its start values must be fixed before the
    // jump. ShowAt ignores the 0.0 here because _atEnd is set.
    BeginOnce();
    ShowAt(0.0, true);
    Complete();
    return;
  }
  Finish();
}

void Tween::RunCompletionAction() const {
  if (!m_OnComplete || !LinksAlive()) return;
  // A copy: the action may replace this tween's action.
  const std::function<void()> action = m_OnComplete;
  action();
}

void Tween::Complete() {
  if (m_Finished) return;
  // Over before the action runs, so that a Ref to this tween reads empty inside it.
  std::function<void()> action = LinksAlive() ? m_OnComplete : nullptr;
  // Once this has run, a Kill from inside the action returns at once.
  Finish();
  if (action) action();
}

void Tween::Finish() {
  if (m_Finished) return;
  m_Finished = true;
  ReleaseHandle();
  OnFinished();
}

}  // namespace Engine
