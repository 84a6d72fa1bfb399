// Arbitrary bytes as the service's answer for each remote section: loading must never crash or
// hang, and what a section loads must be a fixed point: written and loaded again, it gives the
// same text with no warning (every kept value passed its checks).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "game/data/parameter_rules.h"
#include "game/data/remote_section.h"

namespace {

using namespace Zarvo::Data::Remote;

int g_Warnings = 0;

[[noreturn]] void Fail(std::string_view _key, const char* _what) {
  std::fprintf(stderr, "remote sections fuzz, %.*s: %s\n", static_cast<int>(_key.size()), _key.data(), _what);
  std::abort();
}

// What the authored asset might offer: one usable entry per list, so fallbacks have something to take.
template <class T>
T Offered();
template <>
Parameters Offered() {
  return {};
}
template <>
IncrementalData Offered() {
  IncrementalData d;
  d.m_List = {{"Add", 0, 0, {}, {}, 0, {{0, 1}, {50, 2}}}};
  return d;
}
template <>
LevelOrderData Offered() {
  return {{}, {"Level_1", "Level_2"}};
}
template <>
BoostRemoteData Offered() {
  BoostRemoteData d;
  d.m_Data = {{"Boost_Speed", 30.0F, true, {30.0F, 45.0F}}};
  return d;
}
template <>
SlotRemoteData Offered() {
  return {};
}
template <>
ColumnMultiplierRemoteData Offered() {
  return {};
}
template <>
DuelAIRemoteData Offered() {
  DuelAIRemoteData d;
  d.m_Data = {{0, 80}};
  return d;
}

template <class T>
void Check(std::string_view _key, std::string_view _text) {
  const T offered = Offered<T>();
  const T first = RemoteSection::Load(_key, _text, offered);
  const std::string once = Engine::Records::ToText(first);
  g_Warnings = 0;
  const T second = RemoteSection::Load(_key, once, offered);
  if (g_Warnings != 0) Fail(_key, "a loaded section warns when loaded again");
  if (Engine::Records::ToText(second) != once) Fail(_key, "a loaded section does not load back to itself");
}

void CheckParameterRanges(std::string_view _text) {
  const Parameters p = RemoteSection::Load("Parameters", _text, Parameters{});
  p.VisitFields([](const char* _name, const auto& _field) {
    using Field = std::decay_t<decltype(_field)>;
    if constexpr (std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>) {
      const ParameterRule* rule = FindParameterRule(_name);
      if (rule == nullptr) Fail(_name, "a parameter without a row in the safety table");
      if (rule->m_Why != nullptr && !rule->Accepts(static_cast<double>(_field))) Fail(_name, "an unsafe value kept");
    }
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*_argc*/, char*** /*_argv*/) {
  Engine::Log::SetStderrEnabled(false);  // a warning per bad key would drown the fuzzer's output
  Engine::Log::Subscribe([](const std::string&, const std::string&, Engine::Log::Level _level) {
    if (_level == Engine::Log::Level::Warning) ++g_Warnings;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  const std::string_view text(reinterpret_cast<const char*>(_data), _size);
  Check<Parameters>("Parameters", text);
  Check<IncrementalData>("Incremental", text);
  Check<LevelOrderData>("LevelOrder", text);
  Check<BoostRemoteData>("Boost", text);
  Check<SlotRemoteData>("Slot", text);
  Check<ColumnMultiplierRemoteData>("ColumnMultiplier", text);
  Check<DuelAIRemoteData>("DuelAI", text);
  CheckParameterRanges(text);
  return 0;
}
