// Arbitrary bytes as an input script (--input FILE): reading must never crash or hang; every bad
// line is one error line that names its line; the commands kept are in order of time, with finite
// times and numbers and the argument counts of their word.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"

namespace {

using Engine::InputScript;

[[noreturn]] void Fail(const char* _what) {
  std::fprintf(stderr, "input script fuzz: %s\n", _what);
  std::abort();
}

const std::vector<InputScript::CommandForm>& Forms() {
  static const std::vector<InputScript::CommandForm> forms{
      {"tap", 2, 2, true, {}},
      {"drag", 4, 5, true, {}},
      {"down", 2, 3, true, {}},
      {"press", 1, 1, false, {}},
  };
  return forms;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*_argc*/, char*** /*_argv*/) {
  Engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  const std::string_view text(reinterpret_cast<const char*>(_data), _size);
  const InputScript::Result result = InputScript::Parse(text, Forms(), "fuzz");
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (const std::string& error : result.m_Errors) {
    if (error.empty() || error.find('\n') != std::string::npos) Fail("an error is not one line");
    if (error.find("line ") == std::string::npos) Fail("an error does not name its line");
  }
  double last = -INFINITY;
  for (const InputScript::Command& command : result.m_Commands) {
    if (!std::isfinite(command.m_Time)) Fail("a command kept a time that is not a number");
    if (command.m_Time < last) Fail("commands out of order of time");
    last = command.m_Time;
    if (command.m_Line < 1 || command.m_Line > lines) Fail("a command names a line the script lacks");
    const auto form = std::find_if(Forms().begin(), Forms().end(),
                                   [&](const InputScript::CommandForm& _s) { return _s.m_Name == command.m_Name; });
    if (form == Forms().end()) Fail("a command of no known word was kept");
    const std::size_t count = command.m_Arguments.size();
    if (count < form->m_MinArguments || count > form->m_MaxArguments) Fail("a command kept a wrong argument count");
    if (form->m_Numeric)
      for (std::size_t i = 0; i < count; ++i)
        if (!std::isfinite(command.Number(i))) Fail("a numeric command kept an argument that is not a number");
  }
  // The player's own table reads it the same way, without crashing.
  Engine::InputScriptPlayer player;
  (void)player.Load(text, "fuzz");
  return 0;
}
