#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL_events.h>

#include "engine/core/service.h"

namespace Engine {

class World;

// Keys that went down, by name ("A", "W", "Space"): a key pressed at any time before a frame's
// input step reads as down for exactly that frame. Fed by the window's key events and by the input
// script's "key NAME" step. Names compare without regard to case.
class KeyboardInput final : public Service {
 public:
  static KeyboardInput& Of(World& _world);

  // Queues a key press for the next frame's input step.
  void Press(std::string_view _key);
  // Queues SDL's key presses (not their repeats); false for any other event.
  bool HandleSdlEvent(const SDL_Event& _event);
  bool GetKeyDown(std::string_view _key) const;
  // Told of every press of the window's keys as it is queued (a recorder; a script's keys are its own).
  void SetPressObserver(std::function<void(const std::string&)> _observer) { m_PressObserver = std::move(_observer); }

  void OnInput(World& _world) override;

 private:
  static std::string Normalise(std::string_view _key);

  std::function<void(const std::string&)> m_PressObserver;
  std::vector<std::string> m_Pending;
  std::vector<std::string> m_Down;  // this frame's presses
};

}  // namespace Engine
