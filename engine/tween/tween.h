#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/block_pool.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/keyed_curve.h"

namespace Engine {

class TweenSequence;

// A value animated over time. A tween fixes its start values when it first plays (after its
// delay), then shows eased progress from 0 to 1 at each update; loops and sequences are built on
// that. Tweens are owned by the TweenService (or by the sequence they joined); hold them through a
// Ref<Tween>, which reads empty once the tween has completed or been killed.
//
// A tween stops silently, without its completion action, as soon as its target or its link has
// been destroyed: a dead object is never touched.
class Tween : public Object {
 public:
  enum class Clock : std::uint8_t { Game, Real };
  enum class LoopMode : std::uint8_t { Restart, Yoyo };
  static constexpr int kInfiniteLoops = -1;

  ~Tween() override = default;

  // Tweens are made and dropped by the dozen every second.
  static void* operator new(std::size_t _size) { return BlockPool::Allocate(_size); }
  static void operator delete(void* _tween, std::size_t _size) noexcept { BlockPool::Release(_tween, _size); }

  // Chainable settings, meant right after the tween is made.
  Tween& SetEase(Easing::Type _ease);
  Tween& SetEase(KeyedCurve _curve);
  Tween& SetDelay(float _seconds);
  Tween& SetClock(Clock _clock);
  Tween& SetLoops(int _count, LoopMode _mode = LoopMode::Restart);
  Tween& SetId(std::string _id);
  // Also stop silently when this object is destroyed (the owner of the completion action, say).
  Tween& SetLink(const Object& _object);
  Tween& OnComplete(std::function<void()> _action);

  // Ends the tween now; with _complete it first jumps to its end and runs its completion action.
  void Kill(bool _complete = false);

  bool IsActive() const { return !m_Finished; }
  bool HasBegun() const { return m_Begun; }
  float GetDuration() const { return m_Duration; }
  float GetDelay() const { return m_Delay; }
  int GetLoops() const { return m_Loops; }
  Clock GetClock() const { return m_Clock; }
  // Delay plus every loop; infinite for endless loops.
  double GetTotalDuration() const;
  Handle GetTarget() const { return m_Target; }
  const std::string& GetId() const { return m_Id; }

 protected:
  Tween(Handle _target, float _duration);

  // Fixes the start values; runs once, when the tween first plays.
  virtual void OnBegin() {}
  // Shows eased progress: 0 is the start and exactly 1 the end (overshooting eases leave [0, 1]).
  virtual void Apply(float _eased) = 0;
  // Shows the tween at a time within one loop; sequences drive their parts from here.
  virtual void Goto(double _time, bool _forward);
  // A new loop begins; _restart is true when it starts over from the beginning.
  virtual void OnNewLoop(bool /*_restart*/) {}
  // Kills the nested parts that animate _target; returns how many.
  virtual int KillNested(Handle /*_target*/, bool /*_complete*/) { return 0; }
  // The whole tween is over; sequences finish their parts.
  virtual void OnFinished() {}

  float Ease(float _progress) const;
  void SetDuration(float _duration) { m_Duration = _duration; }

 private:
  friend class TweenService;
  friend class TweenSequence;

  static constexpr double kEpsilon = 1e-5;  // float frame deltas must not leave a tween a frame short

  bool LinksAlive() const {
    return (m_Target.m_Index == 0 || ObjectRegistry::Resolve(m_Target) != nullptr) &&
           (m_Link.m_Index == 0 || ObjectRegistry::Resolve(m_Link) != nullptr);
  }
  // Loops only, without the delay.
  double PlaySpan() const;
  // Adds _delta seconds; true when the tween is over (completed, killed, or its target gone).
  bool Advance(double _delta);
  void BeginOnce();
  // Shows the tween _played seconds after its delay (or at its very end).
  void ShowAt(double _played, bool _atEnd);
  bool LoopForward(int _loop) const { return m_LoopMode == LoopMode::Restart || _loop % 2 == 0; }
  // Runs the completion action without ending the tween (a part of a looping sequence).
  void RunCompletionAction() const;
  // Ends the tween at its end: over first, then the completion action.
  void Complete();
  // Ends the tween without its action.
  void Finish();

  Handle m_Target;
  Handle m_Link;
  TweenSequence* m_Parent = nullptr;  // the sequence that owns this tween, if any
  std::shared_ptr<const KeyedCurve> m_Curve;
  std::function<void()> m_OnComplete;
  std::string m_Id;
  double m_Elapsed = 0.0;  // since the tween was made, delay included
  float m_Duration = 0.0F;
  float m_Delay = 0.0F;
  int m_Loops = 1;
  int m_LoopIndex = 0;
  Easing::Type m_Ease = Easing::kDefault;
  Clock m_Clock = Clock::Game;
  LoopMode m_LoopMode = LoopMode::Restart;
  bool m_Begun = false;
  bool m_Finished = false;
};

}  // namespace Engine
