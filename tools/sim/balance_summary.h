#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"

namespace Zarvo::Sim {

// Each run's figures, beside its timeline.
constexpr const char* kFiguresFile = "figures.json";
// The pacing targets checked against every run's figures, in the output folder.
constexpr const char* kSummaryFile = "summary.json";

bool WriteJson(const std::filesystem::path& _file, const Engine::Json& _json);
bool ReadJson(const std::filesystem::path& _file, Engine::Json& _json, std::string& _error);

// The summary of runs' figures: for each target its range, every run's value and whether all of
// them are in range. Written one target a line, so that a line can be read on its own.
Engine::Json Summarize(const std::vector<Engine::Json>& _runs);
std::string SummaryText(const Engine::Json& _summary);
// The table printed after a run: each target, its range, the runs' values, in or out.
void PrintSummary(std::FILE* _out, const Engine::Json& _summary);

}  // namespace Zarvo::Sim
