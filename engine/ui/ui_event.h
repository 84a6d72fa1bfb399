#pragma once

#include "engine/input/gesture_signal.h"

namespace Engine::UI {

// A control's event (a click, a new value): listeners with an owner are dropped once it dies; an
// invocation calls the listeners connected when it began.
template <class... Args>
using UIEvent = GestureSignal<Args...>;

}  // namespace Engine::UI
