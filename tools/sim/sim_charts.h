#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Zarvo::Sim {

// Draws the charts of one or more timelines into _out as PNG and SVG: "coins.*" (coins and income per
// second, log scale), "level.*" and "steps.*" (every upgrade's step). Several timelines show as the
// spread of their runs (one line each). False with a reason when a timeline cannot be read.
bool DrawCharts(const std::vector<std::filesystem::path>& _timelines, const std::filesystem::path& _out,
                std::string& _error);

}  // namespace Zarvo::Sim
