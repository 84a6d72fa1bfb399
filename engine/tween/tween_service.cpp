/*
 * Creates, owns and advances the tweens of a world. The factory methods put each new tween in
 * m_Added, where a sequence may still claim it through Adopt; OnAfterUpdate moves the rest into
 * m_Tweens and advances them. The kill methods only finish tweens and leave them in their list, so
 * a tween's memory stays valid while its action runs. The sweep at the end of OnAfterUpdate is
 * what removes finished tweens from m_Tweens.
 */
#include "engine/tween/tween_service.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/tween/timer_tween.h"

namespace Engine {

TweenService& TweenService::Of(World& _world) {
  if (auto* service = _world.GetService<TweenService>()) return *service;
  return _world.AddService<TweenService>();
}

TransformTween& TweenService::TweenTransform(SceneObject& _target, TransformTween::Kind _kind, const glm::vec3& _to,
                                             float _duration) {
  return Add(std::make_unique<TransformTween>(_target, _kind, _to, _duration));
}

TransformTween& TweenService::LocalMove(SceneObject& _target, const glm::vec3& _to, float _duration) {
  return TweenTransform(_target, TransformTween::Kind::LocalMove, _to, _duration);
}

TransformTween& TweenService::Move(SceneObject& _target, const glm::vec3& _to, float _duration) {
  return TweenTransform(_target, TransformTween::Kind::Move, _to, _duration);
}

TransformTween& TweenService::LocalRotate(SceneObject& _target, const glm::vec3& _eulerTo, float _duration) {
  return TweenTransform(_target, TransformTween::Kind::LocalRotate, _eulerTo, _duration);
}

TransformTween& TweenService::LocalRotateBy(SceneObject& _target, const glm::vec3& _degrees, float _duration) {
  return TweenTransform(_target, TransformTween::Kind::LocalRotateBy, _degrees, _duration);
}

TransformTween& TweenService::Scale(SceneObject& _target, const glm::vec3& _to, float _duration) {
  return TweenTransform(_target, TransformTween::Kind::LocalScale, _to, _duration);
}

TweenSequence& TweenService::Sequence() { return Add(std::make_unique<TweenSequence>(*this)); }

Tween& TweenService::DelayedCall(float _seconds, std::function<void()> _action, Tween::Clock _clock) {
  Tween& timer = Add(std::make_unique<TimerTween>(_seconds));
  // The call is the timer's completion action, so killing the timer drops it, while killing it
  // with _complete runs it early.
  timer.SetEase(Easing::Type::Linear).SetClock(_clock).OnComplete(std::move(_action));
  return timer;
}

std::unique_ptr<Tween> TweenService::Adopt(Tween& _tween) {
  auto it = std::find_if(m_Added.begin(), m_Added.end(), [&](const auto& _t) { return _t.get() == &_tween; });
  // Only tweens still in m_Added qualify, since those in m_Tweens already belong to the update
  // loop. On refusal both lists are left as they were.
  if (it == m_Added.end() || _tween.HasBegun() || !_tween.IsActive()) return nullptr;
  std::unique_ptr<Tween> owned = std::move(*it);
  // The emptied slot must go, because the other loops dereference every entry without a null
  // check.
  m_Added.erase(it);
  return owned;
}

int TweenService::Kill(const Object& _target, bool _complete) {
  // The handle is copied first because a completion action may destroy the target while the loop
  // still compares against it.
  const Handle target = _target.GetHandle();
  int count = 0;
  // The lists may grow while completion actions run; indices stay valid, new tweens are left alone.
  for (auto* list : {&m_Tweens, &m_Added}) {
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n; ++i) {
      Tween& tween = *(*list)[i];
      if (!tween.IsActive()) continue;
      // Parts are counted one by one: a sequence with two active parts on the target adds 2 and
      // goes on playing, as it has a different target itself.
      count += tween.KillNested(target, _complete);
      if (tween.GetTarget() == target) {
        ++count;
        tween.Kill(_complete);
      }
    }
  }
  return count;
}

int TweenService::KillById(std::string_view _id, bool _complete) {
  int count = 0;
  for (auto* list : {&m_Tweens, &m_Added}) {
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n; ++i) {
      Tween& tween = *(*list)[i];
      // Only top-level tweens are compared; the ids of parts inside a sequence are not looked at.
      if (!tween.IsActive() || tween.GetId() != _id) continue;
      ++count;
      tween.Kill(_complete);
    }
  }
  return count;
}

int TweenService::KillAll(bool _complete) {
  int count = 0;
  for (auto* list : {&m_Tweens, &m_Added}) {
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n; ++i) {
      Tween& tween = *(*list)[i];
      if (!tween.IsActive()) continue;
      // A sequence counts as one here, and its parts end with it through OnFinished.
      ++count;
      tween.Kill(_complete);
    }
  }
  return count;
}

bool TweenService::IsTweening(const Object& _target) const {
  bool found = false;
  ForEachTopLevel([&](const Tween& _t) { found = found || (_t.IsActive() && _t.GetTarget() == _target.GetHandle()); });
  return found;
}

std::size_t TweenService::ActiveCount() const {
  std::size_t count = 0;
  ForEachTopLevel([&](const Tween& _t) { count += _t.IsActive() ? 1 : 0; });
  return count;
}

WaitUntil TweenService::WaitFor(Tween& _tween) {
  // The condition holds a Ref rather than a plain reference, because the tween may already have
  // been erased when the routine next asks.
  return WaitUntil{[ref = Ref<Tween>(&_tween)] { return !ref; }};
}

void TweenService::OnAfterUpdate(World& _world) {
  const Time& time = _world.GetTime();
  const double gameDelta = time.DeltaTime();
  const double realDelta = time.UnscaledDeltaTime();
  // New tweens move over before the loop, so they take their first step in this update and receive
  // the whole frame's delta.
  if (!m_Added.empty()) {
    m_Tweens.reserve(m_Tweens.size() + m_Added.size());
    for (auto& t : m_Added) m_Tweens.push_back(std::move(t));
    m_Added.clear();
  }
  // Actions may make tweens (they wait in m_Added) and kill any tween; m_Tweens keeps its size.
  bool anyOver = false;
  const std::size_t count = m_Tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *m_Tweens[i];
    // The clock is chosen per top-level tween, so the parts of a sequence follow the clock of the
    // sequence.
    if (tween.Advance(tween.GetClock() == Tween::Clock::Real ? realDelta : gameDelta)) anyOver = true;
  }
  // Advance also returns true for a tween killed before its turn, so those are swept here too. One
  // killed by a later tween's action, after its own turn, may stay until the next update.
  if (anyOver) std::erase_if(m_Tweens, [](const std::unique_ptr<Tween>& _t) { return !_t->IsActive(); });
}

}  // namespace Engine
