#pragma once

#include "engine/core/component.h"

namespace Zarvo::Game {

// The only object of "LoaderScene": brings the game back to its boot state by loading the boot
// scene alone, on the frame after it starts.
class Loader : public Engine::Component {
 protected:
  void OnStart() override;
};

}  // namespace Zarvo::Game
