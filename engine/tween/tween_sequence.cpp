/*
 * Lays tweens and actions on one timeline and shows it at the time the base class asks for. Place
 * and InsertCallback fill m_Parts and stretch the duration, but only until the sequence begins.
 * From then on Tween's Advance and ShowAt deal with the sequence's own delay and loops and call
 * Goto, which works out a local time for each part. m_Done keeps a part or action from running
 * twice in one loop, until OnNewLoop clears it.
 */
#include "engine/tween/tween_sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_service.h"

namespace Engine {

TweenSequence::TweenSequence(TweenService& _service) : Tween(Handle{}, 0.0F), m_Service(&_service) {}

bool TweenSequence::CanChange() const {
  if (HasBegun() || !IsActive()) {
    Log::Warning("A tween sequence cannot change once it has started playing");
    return false;
  }
  return true;
}

void TweenSequence::Extend(double _end) {
  if (_end > GetDuration()) SetDuration(static_cast<float>(_end));
}

void TweenSequence::Place(Tween& _tween, double _start) {
  if (!CanChange()) return;
  // Walks up through the owners, so that neither this sequence nor one that contains it can become
  // its own part; such a ring would own itself and recurse without end.
  for (const TweenSequence* s = this; s != nullptr; s = s->m_Parent) {
    if (s == &_tween) {
      Log::Warning("A tween sequence cannot hold itself");
      return;
    }
  }
  std::unique_ptr<Tween> owned = m_Service->Adopt(_tween);
  if (!owned) {
    Log::Warning("Only a tween made in this frame, not yet playing nor in another sequence, can join a sequence");
    return;
  }
  // An endless part would make the total duration infinite, and nothing could be appended after
  // it.
  if (owned->m_Loops < 0) owned->m_Loops = 1;
  owned->m_Parent = this;
  const double start = std::max(0.0, _start);
  m_LastStart = start;
  // Appending to a 2 s timeline a tween with a 0.5 s delay and two loops of 1 s starts it at 2 and
  // extends the timeline to 4.5. The length is read only here, so a part's delay, loops and
  // contents must be set before it joins.
  Extend(start + owned->GetTotalDuration());
  m_Parts.push_back(Part{std::move(owned), {}, start, false});
}

TweenSequence& TweenSequence::Append(Tween& _tween) {
  Place(_tween, GetDuration());
  return *this;
}

TweenSequence& TweenSequence::Join(Tween& _tween) {
  Place(_tween, m_LastStart);
  return *this;
}

TweenSequence& TweenSequence::Insert(float _time, Tween& _tween) {
  Place(_tween, std::isfinite(_time) ? _time : 0.0);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float _seconds) {
  if (CanChange() && std::isfinite(_seconds) && _seconds > 0.0F) Extend(GetDuration() + static_cast<double>(_seconds));
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> _action) {
  return InsertCallback(GetDuration(), std::move(_action));
}

TweenSequence& TweenSequence::InsertCallback(float _time, std::function<void()> _action) {
  if (!CanChange()) return *this;
  const double start = std::isfinite(_time) ? std::max(0.0F, _time) : 0.0;
  Extend(start);
  m_Parts.push_back(Part{nullptr, std::move(_action), start, false});
  return *this;
}

void TweenSequence::Goto(double _time, bool _forward) {
  if (_forward) {
    // Index loop: an action may kill this sequence, never add parts (it has begun).
    for (std::size_t i = 0; i < m_Parts.size() && IsActive(); ++i) {
      Part& part = m_Parts[i];
      if (part.m_Done || _time + kEpsilon < part.m_Start) continue;
      if (!part.m_Tween) {
        part.m_Done = true;
        if (part.m_Action) {
          const std::function<void()> action = part.m_Action;
          action();
        }
        continue;
      }
      Tween& tween = *part.m_Tween;
      if (!tween.IsActive() || !tween.LinksAlive()) {
        tween.Finish();
        part.m_Done = true;
        continue;
      }
      const double local = _time - part.m_Start - tween.m_Delay;
      // The part's own delay is spent inside its slot: with a start of 2 and a delay of 0.5, time
      // 2.3 gives about -0.2 and the part keeps waiting.
      if (local + kEpsilon < 0.0) continue;
      tween.BeginOnce();
      const double span = tween.PlaySpan();
      if (local + kEpsilon >= span || tween.m_Duration <= 0.0F) {
        tween.ShowAt(span, true);
        // The part is marked done but not finished, because a finished tween could not play again
        // in the sequence's next loop. Its completion action therefore runs in each loop that
        // reaches its end.
        part.m_Done = true;
        tween.RunCompletionAction();
      } else {
        tween.ShowAt(local, false);
      }
    }
    return;
  }
  // Backwards (a yoyo loop): parts in reverse order; actions do not run.
  for (std::size_t i = m_Parts.size(); i-- > 0;) {
    Part& part = m_Parts[i];
    if (!part.m_Tween) continue;
    Tween& tween = *part.m_Tween;
    // A part that has not begun has no start values to go back to.
    if (!tween.m_Begun || !tween.IsActive()) continue;
    if (!tween.LinksAlive()) {
      tween.Finish();
      continue;
    }
    const double local = std::clamp(_time - part.m_Start - tween.m_Delay, 0.0, tween.PlaySpan());
    tween.ShowAt(local, false);
  }
}

void TweenSequence::OnNewLoop(bool _restart) {
  if (_restart) {
    // Rewind: every part that has played goes back to its start, the latest first.
    for (std::size_t i = m_Parts.size(); i-- > 0;) {
      Part& part = m_Parts[i];
      if (part.m_Tween && part.m_Tween->m_Begun && part.m_Tween->IsActive() && part.m_Tween->LinksAlive()) {
        // ShowAt only moves m_LoopIndex forward, so it is reset first. Going from the latest part
        // to the earliest matters when several parts animate the same value: the earliest one
        // writes last, and its start value stands.
        part.m_Tween->m_LoopIndex = 0;
        part.m_Tween->ShowAt(0.0, false);
      }
    }
  }
  for (Part& part : m_Parts) {
    part.m_Done = false;
    if (part.m_Tween) part.m_Tween->m_LoopIndex = 0;
  }
}

int TweenSequence::KillNested(Handle _target, bool _complete) {
  int count = 0;
  for (Part& part : m_Parts) {
    if (!part.m_Tween || !part.m_Tween->IsActive()) continue;
    Tween& tween = *part.m_Tween;
    count += tween.KillNested(_target, _complete);
    if (tween.GetTarget() != _target) continue;
    ++count;
    // A part already done in this loop has run its completion action, so it is not run a second
    // time. The sequence itself plays on with its length unchanged.
    if (_complete && !part.m_Done && tween.LinksAlive()) {
      tween.BeginOnce();
      tween.ShowAt(0.0, true);
      tween.RunCompletionAction();
    }
    part.m_Done = true;
    tween.Finish();
  }
  return count;
}

void TweenSequence::OnFinished() {
  // Finishing the parts runs none of their completion actions; a nested sequence passes the call
  // on to its own parts.
  for (Part& part : m_Parts)
    if (part.m_Tween) part.m_Tween->Finish();
}

}  // namespace Engine
