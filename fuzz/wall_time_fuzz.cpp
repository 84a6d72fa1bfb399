// Arbitrary bytes as a stored time of day (the save's last-run time, the --now flag): reading
// must never crash, a refusal has a one-line reason, and what reads writes back to a text that
// reads as the same moment and offset.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/wall_time.h"

namespace {

[[noreturn]] void Fail(const char* _what) {
  std::fprintf(stderr, "wall time fuzz: %s\n", _what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  const std::string_view text(reinterpret_cast<const char*>(_data), _size);
  std::string error;
  const auto time = Engine::WallTime::Parse(text, error);
  if (!time) {
    if (error.empty() || error.find('\n') != std::string::npos) Fail("a refusal without a one-line reason");
    return 0;
  }
  const std::string written = time->ToIso8601();
  const auto again = Engine::WallTime::Parse(written, error);
  if (!again) Fail("a written time does not read back");
  // The written form keeps whole seconds.
  if (again->m_Offset != time->m_Offset) Fail("the offset changed on the way back");
  if (time->m_Utc - again->m_Utc >= std::chrono::seconds(1) || again->m_Utc > time->m_Utc)
    Fail("the moment changed on the way back");
  if (again->ToIso8601() != written) Fail("a written time does not write back to itself");
  (void)time->ToUtcIso8601();
  (void)time->ToUtcStamp();
  return 0;
}
