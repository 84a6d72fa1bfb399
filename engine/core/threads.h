#pragma once

namespace Engine {

// False where the program runs without threads (the browser build, which then needs no
// cross-origin isolation from the page's server): work that would go to a thread is done on the
// main thread, between frames.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace Engine
