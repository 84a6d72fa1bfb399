#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Zarvo::Sim {

// Draws the charts of one or more timelines into _out as PNG and SVG: "coins.*" (coins and the
// board's own income per second, log scale, from the new game's 0), "level.*" (level and highest
// gear level) and "steps.*" (every upgrade's step in percent of its ladder). Several runs show as
// their median with the range between the lowest and highest run shaded; every chart has a grid
// and, along its foot, ticks for the first run's purchases, merges and duels won and lost. False
// with a reason when a timeline cannot be read.
bool DrawCharts(const std::vector<std::filesystem::path>& _timelines, const std::filesystem::path& _out,
                std::string& _error);

// The runs of one tuning, named for the charts ("A (content)").
struct ChartRuns {
  std::string m_Label;
  std::vector<std::filesystem::path> m_Timelines;
};
// The same charts with two tunings overlaid: the first side's lines solid, the second's dashed, each
// legend entry led by the side's letter. Runs under two hours are drawn against minutes.
bool DrawCharts(const std::vector<ChartRuns>& _sides, const std::filesystem::path& _out, std::string& _error);

}  // namespace Zarvo::Sim
