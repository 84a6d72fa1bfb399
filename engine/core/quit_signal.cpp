#include "engine/core/quit_signal.h"

#include <atomic>
#include <csignal>

namespace Engine {

namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> g_Requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnQuitSignal(int /*_signal*/) { g_Requested.store(true); }

}  // namespace

void QuitSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // The terminal closed: the player is gone as surely as after a quit, and the save must run.
  sigaction(SIGHUP, &action, nullptr);
}

bool QuitSignal::Requested() { return g_Requested.load(); }
void QuitSignal::Clear() { g_Requested.store(false); }
void QuitSignal::Raise() { g_Requested.store(true); }

}  // namespace Engine
