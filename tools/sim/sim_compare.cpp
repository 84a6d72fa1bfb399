/*
 * Prepares the sides of a comparison and reports their results. A side's path is turned into run
 * flags, and the finished summaries go into one JSON object and a printed table. Sides and
 * summaries are matched by index, so both vectors must keep the same order.
 */
#include "tools/sim/sim_compare.h"

#include <system_error>

#include "engine/core/json.h"
#include "tools/sim/duel_record.h"

namespace Zarvo::Sim {

namespace {

// Each cell is a space plus at least seven characters, so 12.34 becomes four blanks and 12.3; a
// value that is not a number fills the same width, which keeps the columns aligned.
std::string Values(const Engine::Json& _target) {
  std::string text;
  for (const Engine::Json& value : _target["values"]) {
    char cell[24];
    if (value.is_number())
      std::snprintf(cell, sizeof cell, " %7.1f", value.get<double>());
    else
      std::snprintf(cell, sizeof cell, " %7s", "none");
    text += cell;
  }
  return text;
}

}  // namespace

std::vector<std::string> CompareSide::Flags(std::string& _error) const {
  std::error_code ec;
  // The error_code overloads answer false for a missing path instead of throwing, so it ends in
  // the error text below.
  if (std::filesystem::is_directory(m_Path, ec)) return {"--content-dir", m_Path.string()};
  if (std::filesystem::is_regular_file(m_Path, ec)) return {"--remote-config", m_Path.string()};
  _error = "--compare: " + m_Path.string() + " is neither a content folder nor a remote configuration file";
  return {};
}

std::string CompareSide::Label() const {
  std::error_code ec;
  // A path with a trailing slash has an empty filename: "content/" gets its name from the parent
  // path, "content".
  const std::string name = m_Path.filename().empty() ? m_Path.parent_path().filename().string() : m_Path.filename().string();
  return m_Name + " (" + name + ")";
}

Engine::Json Comparison(const std::vector<CompareSide>& _sides, const std::vector<Engine::Json>& _summaries) {
  Engine::Json out = Engine::Json::object();
  for (std::size_t i = 0; i < _sides.size() && i < _summaries.size(); ++i)
    out[_sides[i].m_Name] = {{"source", _sides[i].m_Path.string()}, {"summary", _summaries[i]}};
  return out;
}

void PrintComparison(std::FILE* _out, const std::vector<CompareSide>& _sides, const std::vector<Engine::Json>& _summaries) {
  if (_sides.size() != 2 || _summaries.size() != 2) return;
  std::fprintf(_out, "comparison, the same seeds on both sides:\n");
  for (const CompareSide& side : _sides) std::fprintf(_out, "  %s: %s\n", side.m_Name.c_str(), side.m_Path.c_str());
  const Engine::Json& a = _summaries[0]["targets"];
  const Engine::Json& b = _summaries[1]["targets"];
  // Targets pair by position and the printed name is A's, so both summaries must list them in the
  // same order; a surplus on either side is left out.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    std::fprintf(_out, "  %-56s A%s  %s\n", a[i]["name"].get<std::string>().c_str(), Values(a[i]).c_str(),
                 a[i]["in_range"].get<bool>() ? "in " : "OUT");
    std::fprintf(_out, "  %-56s B%s  %s\n", "", Values(b[i]).c_str(), b[i]["in_range"].get<bool>() ? "in " : "OUT");
  }
  for (std::size_t i = 0; i < 2; ++i)
    if (_summaries[i].contains("duels")) {
      std::fprintf(_out, "%s ", _sides[i].m_Name.c_str());
      DuelRecord::Print(_out, _summaries[i]["duels"]);
    }
}

}  // namespace Zarvo::Sim
