#pragma once

namespace Engine {

class GestureInput;

// Something that feeds pointer events to the gesture input once per frame, before the frame's
// gestures are recognised (an input script, a test's recorder).
class PointerSource {
 public:
  virtual ~PointerSource() = default;
  virtual void Poll(double _realTime, GestureInput& _input) = 0;
};

}  // namespace Engine
