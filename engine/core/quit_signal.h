#pragma once

namespace Engine {

// SIGINT, SIGTERM and SIGHUP (the terminal closed) as a quit request: the frame loops poll it and
// end as a player's quit does (the world's quit hooks, the save among them, run). The handler only
// sets a flag.
class QuitSignal {
 public:
  // Installs the handlers for the three signals (again is harmless).
  static void Install();
  static bool Requested();
  // Forgets a request (tests, or a loop that has handled it).
  static void Clear();
  // What a handler does; also for tests that cannot send themselves a signal.
  static void Raise();
};

}  // namespace Engine
