#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

class TweenService;

// Tweens and actions laid out on one timeline. A tween joins a sequence in the frame it was made
// (before it has played); the sequence then owns it and drives it, and the tween's own clock no
// longer counts. Endless loops of a part are played once.
class TweenSequence final : public Tween {
 public:
  explicit TweenSequence(TweenService& _service);

  // After everything laid out so far.
  TweenSequence& Append(Tween& _tween);
  // At the same time as the part appended (or inserted) last.
  TweenSequence& Join(Tween& _tween);
  TweenSequence& Insert(float _time, Tween& _tween);
  TweenSequence& AppendInterval(float _seconds);
  TweenSequence& AppendCallback(std::function<void()> _action);
  TweenSequence& InsertCallback(float _time, std::function<void()> _action);

  std::size_t GetPartCount() const { return m_Parts.size(); }

 protected:
  void Apply(float /*_eased*/) override {}
  void Goto(double _time, bool _forward) override;
  void OnNewLoop(bool _restart) override;
  int KillNested(Handle _target, bool _complete) override;
  void OnFinished() override;

 private:
  struct Part {
    std::unique_ptr<Tween> m_Tween;  // empty for an action
    std::function<void()> m_Action;
    double m_Start = 0.0;
    bool m_Done = false;  // reached its end (or ran) in the current loop
  };
  bool CanChange() const;
  void Place(Tween& _tween, double _start);
  void Extend(double _end);

  TweenService* m_Service;  // owns every tween, this one included
  std::vector<Part> m_Parts;
  double m_LastStart = 0.0;
};

}  // namespace Engine
