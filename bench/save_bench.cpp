/*
 * Times four stages of handling one large save: records to JSON text, text back to records, the
 * JSON parse on its own, and the write to disk. All of them start from the same builder, which
 * uses no random numbers, so their figures describe the same data and can be compared. The
 * benchmarks that begin from text make it once before the timed loop, which keeps the cost of
 * serialising out of their results.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/data/save_file.h"

namespace {

using Zarvo::Data::SaveFile;
using Zarvo::Data::Local::GameData;

// A late-game save: 10 maps of 50 slots (with their row multipliers and group unlockers),
// 20 boosts, 40 merge records, 50 upgrade entries.
GameData LargeSave() {
  GameData d;
  d.m_CurrentLevelIndex = 140;
  d.m_LastLoginTime = "2024-03-05 07:08:09";
  d.m_CurrentRankTime = 1234.5678F;
  // Too large for 32 bits, yet below 2^53, so it would stay exact even if held as a double.
  d.m_Currencies.m_Coin.m_Value = 98'765'432'109'876;
  for (int m = 0; m < 10; ++m) {
    auto& map = d.m_MapLocalData.m_Data.emplace_back();
    map.m_Id = "Map_" + std::to_string(m);
    // The remainders make values repeat as in real play: slot 13 gets 13 % 4 = 1 and "Gear_1",
    // just like slot 1.
    for (int s = 0; s < 50; ++s)
      map.m_SlotData.push_back(
          {{}, "Slot_" + std::to_string(s), s % 4, s % 3 == 0 ? "" : "Gear_" + std::to_string(s % 12)});
    for (int r = 0; r < 10; ++r) map.m_LineMultiplierData.push_back({{}, "LineMultiplier_" + std::to_string(r), r % 4});
    for (int g = 0; g < 5; ++g) map.m_GroupUnlockerData.push_back({{}, "GroupUnlocker_" + std::to_string(g), g % 3});
  }
  for (int b = 0; b < 20; ++b) d.m_BoostData.m_Data.push_back({{}, "Boost_" + std::to_string(b), b * 7, b * 3});
  for (int g = 0; g < 40; ++g) d.m_BoostMergeData.m_Data.push_back({{}, "Gear_" + std::to_string(g), g % 2 == 0});
  for (int u = 0; u < 50; ++u) d.m_IncrementalData.m_Data.push_back({{}, "Upgrade_" + std::to_string(u), u * 2});
  return d;
}

void BM_SaveSerialise(benchmark::State& _state) {
  const GameData data = LargeSave();
  std::size_t bytes = 0;
  for (auto _ : _state) {
    // Report and text are made anew in each pass, so building and freeing them is part of the
    // measured time.
    Engine::Records::Report report;
    std::string text = SaveFile::Serialise(data, report);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  _state.counters["file_bytes"] = static_cast<double>(bytes);
  // The library divides this total by the elapsed time to give a rate, so it must cover all
  // iterations, not one.
  _state.SetBytesProcessed(static_cast<std::int64_t>(_state.iterations() * bytes));
}
BENCHMARK(BM_SaveSerialise)->Unit(benchmark::kMicrosecond);

void BM_SaveParse(benchmark::State& _state) {
  Engine::Records::Report ignored;
  const std::string text = SaveFile::Serialise(LargeSave(), ignored);
  for (auto _ : _state) {
    // A fresh target in each pass means no parse starts from records filled by the one before.
    GameData data;
    Engine::Records::Report report;
    std::string error;
    benchmark::DoNotOptimize(SaveFile::Parse(text, data, report, error));
    benchmark::DoNotOptimize(data);
  }
  _state.counters["file_bytes"] = static_cast<double>(text.size());
  _state.SetBytesProcessed(static_cast<std::int64_t>(_state.iterations() * text.size()));
}
BENCHMARK(BM_SaveParse)->Unit(benchmark::kMicrosecond);

// The JSON parse alone, without filling the records: the part of BM_SaveParse the JSON library
// takes.
void BM_SaveParseJsonOnly(benchmark::State& _state) {
  Engine::Records::Report ignored;
  const std::string text = SaveFile::Serialise(LargeSave(), ignored);
  for (auto _ : _state) {
    Engine::Json json;
    std::string error;
    benchmark::DoNotOptimize(Engine::ParseJson(text, json, error));
    benchmark::DoNotOptimize(json);
  }
}
BENCHMARK(BM_SaveParseJsonOnly)->Unit(benchmark::kMicrosecond);

// The whole durable write to a temporary folder: backup copy, temporary file, flushes, renames.
// Bound by the disk's flush time, so far from the serialise figure on real storage.
void BM_SaveToDisk(benchmark::State& _state) {
  Engine::Log::SetStderrLevel(Engine::Log::Level::Error);
  // The process id keeps two benchmark runs on one machine out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("zarvo-save-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Engine::Records::Report ignored;
  const std::string text = SaveFile::Serialise(LargeSave(), ignored);
  // One object serves all passes: the first save finds an empty folder, the later ones find the
  // previous save in place.
  SaveFile file(dir / "data.json");
  for (auto _ : _state) benchmark::DoNotOptimize(file.Save(text));
  std::error_code ec;
  // The error_code form reports a failed removal through ec instead of throwing, so a leftover
  // folder does not stop the run.
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
