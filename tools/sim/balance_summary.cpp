/*
 * Judges runs' figures against a fixed table of pacing ranges. Summarize collects each run's value
 * for a target and marks the target in range when no run misses it; the JSON object it builds is
 * what SummaryText lays out for the disk and PrintSummary prints as a table. WriteJson picks the
 * layout by the presence of a "targets" key, so plain figures and summaries go through one writer.
 * SummaryText and PrintSummary index their keys directly, so they need an object of the shape
 * Summarize gives.
 */
#include "tools/sim/balance_summary.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/core/json.h"

namespace Zarvo::Sim {

namespace {

constexpr double kOpen = std::numeric_limits<double>::quiet_NaN();

struct Target {
  const char* m_Id;    // the figure's key in a run's figures
  const char* m_Name;  // as printed
  double m_Min;        // NaN: no lower bound
  double m_Max;        // NaN: no upper bound
  // A run without the figure (the ladder never topped) meets the target when it played this many
  // minutes; NaN: a missing figure is out of range.
  double m_MissingInAfter;
};

// docs/balance.md explains each one.
constexpr Target kTargets[] = {
    {"level_1_minutes", "level 1 ends, minutes of play", 3.0, 8.0, kOpen},
    {"levels_2_to_20_average_minutes", "levels 2 to 20, average minutes each", 2.0, 8.0, kOpen},
    {"shortest_level_after_first_seconds", "shortest level after the first, seconds", 30.0, kOpen, kOpen},
    {"first_ladder_top_minutes", "first ladder at its top, minutes", 120.0, kOpen, 120.0},
    {"coins_to_cheapest_median_first_hour", "coins on hand / cheapest useful price, 1st hour median", kOpen, 5.0,
     kOpen},
    {"largest_income_growth_in_5_minutes", "income growth in 5 minutes after minute 10, at most", kOpen, 4.0, kOpen},
    {"next_map_minutes", "next map's price on hand, minutes", 45.0, 120.0, kOpen},
    {"away_3h_minutes_of_income", "3 h away after 1 h pay, minutes of income", 10.0, 30.0, kOpen},
};

// An open bound becomes null, not a NaN number: RangeText asks is_number, which a NaN held in
// memory would still pass.
Engine::Json Bound(double _value) { return std::isnan(_value) ? Engine::Json(nullptr) : Engine::Json(_value); }

bool InRange(const Target& _target, const Engine::Json& _run) {
  const Engine::Json* value = _run.contains(_target.m_Id) ? &_run[_target.m_Id] : nullptr;
  // A null or non-number counts as missing too. For the ladder target, a run of 180 played minutes
  // without the figure passes and one of 60 fails; for a target whose m_MissingInAfter is NaN, a
  // missing figure fails whatever the run's length.
  if (value == nullptr || !value->is_number()) {
    const double played = _run.value("played_minutes", 0.0);
    return !std::isnan(_target.m_MissingInAfter) && played >= _target.m_MissingInAfter;
  }
  const double number = value->get<double>();
  // Both ends belong to the range: with 3 to 8, a value of 8.0 is in and 8.1 is out. The isnan
  // tests are needed because a comparison with NaN is false, which would make an open bound fail.
  return (std::isnan(_target.m_Min) || number >= _target.m_Min) && (std::isnan(_target.m_Max) || number <= _target.m_Max);
}

std::string RangeText(const Engine::Json& _target) {
  char text[48];
  const bool low = _target["min"].is_number();
  const bool high = _target["max"].is_number();
  // The last branch reads max without a test, so a row of kTargets must have at least one bound.
  if (low && high)
    std::snprintf(text, sizeof text, "%g to %g", _target["min"].get<double>(), _target["max"].get<double>());
  else if (low)
    std::snprintf(text, sizeof text, "%g or more", _target["min"].get<double>());
  else
    std::snprintf(text, sizeof text, "%g or less", _target["max"].get<double>());
  return text;
}

}  // namespace

bool WriteJson(const std::filesystem::path& _file, const Engine::Json& _json) {
  std::ofstream out(_file, std::ios::binary | std::ios::trunc);
  out << (_json.contains("targets") ? SummaryText(_json) : _json.dump(2) + "\n");
  // A failed open leaves the stream in its failed state, so this one test reports it as well.
  return static_cast<bool>(out);
}

bool ReadJson(const std::filesystem::path& _file, Engine::Json& _json, std::string& _error) {
  std::ifstream in(_file, std::ios::binary);
  if (!in) {
    _error = "cannot read " + _file.string();
    return false;
  }
  // With exceptions turned off a syntax error gives a discarded value, tested below. _json is
  // overwritten even when the result is false.
  _json = Engine::Json::parse(in, nullptr, false);
  if (_json.is_discarded() || !_json.is_object()) {
    _error = _file.string() + " is not a JSON object";
    return false;
  }
  return true;
}

Engine::Json Summarize(const std::vector<Engine::Json>& _runs) {
  Engine::Json summary;
  // Policy and hours are taken from the first run alone, so the runs are expected to share them.
  summary["policy"] = _runs.empty() ? "" : _runs.front().value("policy", "");
  summary["hours"] = _runs.empty() ? 0.0 : _runs.front().value("hours", 0.0);
  Engine::Json seeds = Engine::Json::array();
  for (const Engine::Json& run : _runs) seeds.push_back(run.value("seed", 0));
  summary["seeds"] = seeds;
  Engine::Json targets = Engine::Json::array();
  bool all = !_runs.empty();
  for (const Target& target : kTargets) {
    Engine::Json values = Engine::Json::array();
    // No runs means not in range, rather than a pass for want of a counterexample.
    bool in = !_runs.empty();
    for (const Engine::Json& run : _runs) {
      // A missing figure keeps its place as null, so that values[i] still belongs to seeds[i].
      values.push_back(run.contains(target.m_Id) ? run[target.m_Id] : Engine::Json(nullptr));
      in = InRange(target, run) && in;
    }
    all = all && in;
    targets.push_back({{"id", target.m_Id},
                       {"name", target.m_Name},
                       {"min", Bound(target.m_Min)},
                       {"max", Bound(target.m_Max)},
                       {"values", values},
                       {"in_range", in}});
  }
  summary["targets"] = targets;
  summary["all_in_range"] = all;
  return summary;
}

std::string SummaryText(const Engine::Json& _summary) {
  std::ostringstream out;
  out << "{\n";
  for (const auto& [key, value] : _summary.items()) {
    // Held back for the end: the targets come last, which is why each line printed here can end in
    // a comma.
    if (key == "targets") continue;
    out << "  \"" << key << "\": " << value.dump() << ",\n";
  }
  out << "  \"targets\": [\n";
  const Engine::Json& targets = _summary["targets"];
  for (std::size_t i = 0; i < targets.size(); ++i)
    out << "    " << targets[i].dump() << (i + 1 < targets.size() ? ",\n" : "\n");
  out << "  ]\n}\n";
  return out.str();
}

void PrintSummary(std::FILE* _out, const Engine::Json& _summary) {
  const Engine::Json& seeds = _summary["seeds"];
  std::fprintf(_out, "balance summary: policy %s, %zu run%s (seed%s", _summary.value("policy", "").c_str(),
               seeds.size(), seeds.size() == 1 ? "" : "s", seeds.size() == 1 ? "" : "s");
  for (const auto& seed : seeds) std::fprintf(_out, " %s", seed.dump().c_str());
  std::fprintf(_out, "), %g h each\n", _summary.value("hours", 0.0));
  int in = 0;
  for (const Engine::Json& target : _summary["targets"]) {
    std::string values;
    for (const Engine::Json& value : target["values"]) {
      char cell[24];
      if (value.is_number())
        std::snprintf(cell, sizeof cell, " %7.1f", value.get<double>());
      else
        std::snprintf(cell, sizeof cell, " %7s", "none");
      values += cell;
    }
    const bool ok = target["in_range"].get<bool>();
    in += ok ? 1 : 0;
    std::fprintf(_out, "  %-56s %-12s%s  %s\n", target["name"].get<std::string>().c_str(), RangeText(target).c_str(),
                 values.c_str(), ok ? "in" : "OUT");
  }
  std::fprintf(_out, "  %d of %zu targets in range\n", in, _summary["targets"].size());
}

}  // namespace Zarvo::Sim
