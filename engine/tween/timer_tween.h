#pragma once

#include "engine/tween/tween.h"

namespace Engine {

// A tween that animates nothing: its completion action is a delayed call.
class TimerTween final : public Tween {
 public:
  explicit TimerTween(float _seconds) : Tween(Handle{}, _seconds) {}

 protected:
  void Apply(float /*_eased*/) override {}
};

}  // namespace Engine
