#pragma once

#include <cstdint>

namespace Engine {

// The standard easing curves: each maps progress t in [0, 1] to an eased value that starts at 0
// and ends at exactly 1 (the back and elastic curves overshoot in between).
class Easing {
 public:
  enum class Type : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
  };
  static constexpr Type kDefault = Type::OutQuad;
  static constexpr int kTypeCount = static_cast<int>(Type::InOutBounce) + 1;

  // t is clamped to [0, 1]; the ends map to exactly 0 and 1.
  static float Evaluate(Type _type, float _t);
};

}  // namespace Engine
