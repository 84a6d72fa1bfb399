/*
 * Turns timeline CSV files into line charts with PLplot. DrawCharts first parses each file into a
 * Table, so one bad file ends the call before anything is drawn. It then picks columns by header
 * name, converts them to Series in drawing units and groups these into Chart values. Draw renders
 * one Chart to one file per call; on a log chart the y values reach it already as log10.
 */
#include "tools/sim/sim_charts.h"

#include <plplot.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Zarvo::Sim {

namespace {

// One timeline's numeric columns, by header name.
struct Table {
  std::vector<std::string> m_Names;
  std::vector<std::vector<double>> m_Columns;

  const std::vector<double>* Column(const std::string& _name) const {
    auto it = std::find(m_Names.begin(), m_Names.end(), _name);
    return it == m_Names.end() ? nullptr : &m_Columns[static_cast<std::size_t>(it - m_Names.begin())];
  }
};

// A trailing empty cell gives no entry: "5,7," splits into two cells, not three. Timeline rows
// without events end this way, which is why ReadTable only asks for the numeric cells.
std::vector<std::string> SplitCsv(const std::string& _line) {
  std::vector<std::string> cells;
  std::stringstream in(_line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  return cells;
}

bool ReadTable(const std::filesystem::path& _path, Table& _table, std::string& _error) {
  std::ifstream in(_path);
  std::string line;
  if (!in || !std::getline(in, line)) {
    _error = "cannot read the timeline " + _path.string();
    return false;
  }
  _table.m_Names = SplitCsv(line);
  _table.m_Names.pop_back();  // the events, text
  _table.m_Columns.assign(_table.m_Names.size(), {});
  int number = 1;
  while (std::getline(in, line)) {
    ++number;
    const std::vector<std::string> cells = SplitCsv(line);
    if (cells.size() < _table.m_Names.size()) {
      _error = _path.string() + " line " + std::to_string(number) + ": too few cells";
      return false;
    }
    // Each row adds one value to every column, so all columns keep the same length as time_s. Text
    // that is no number reads as 0.
    for (std::size_t i = 0; i < _table.m_Names.size(); ++i) _table.m_Columns[i].push_back(std::atof(cells[i].c_str()));
  }
  if (_table.Column("time_s") == nullptr || _table.m_Columns.front().empty()) {
    _error = _path.string() + ": no rows";
    return false;
  }
  return true;
}

// A line of one series: x in hours, y as drawn (log10 of the value on a log chart).
struct Series {
  std::vector<PLFLT> m_X;
  std::vector<PLFLT> m_Y;
  int m_Colour = 1;
  std::string m_Label;
};

struct Chart {
  std::string m_Name;
  std::string m_Title;
  std::string m_YLabel;
  bool m_LogY = false;
  std::vector<Series> m_Series;
};

// PLplot's colour map 0, kept for the lines: red, blue, green, magenta, brown, cyan, ...
constexpr int kLineColours[] = {1, 9, 3, 13, 8, 11, 10, 12, 4, 6};

void Draw(const Chart& _chart, const std::string& _device, const std::filesystem::path& _file) {
  double xMax = 0.0;
  double yMin = 0.0;
  double yMax = 1.0;
  // The first point replaces the default range, so 0 to 1 remains only for a chart without points.
  bool first = true;
  for (const Series& series : _chart.m_Series)
    for (std::size_t i = 0; i < series.m_X.size(); ++i) {
      xMax = std::max(xMax, static_cast<double>(series.m_X[i]));
      if (first) yMin = yMax = series.m_Y[i];
      first = false;
      yMin = std::min(yMin, static_cast<double>(series.m_Y[i]));
      yMax = std::max(yMax, static_cast<double>(series.m_Y[i]));
    }
  // A flat chart still needs some height: level 3 throughout gives 3 to 4, with a margin of 0.05.
  if (yMax <= yMin) yMax = yMin + 1.0;
  const double margin = 0.05 * (yMax - yMin);

  // Device, file, size and colours must be set before plinit, which opens the output with them.
  plsdev(_device.c_str());
  plsfnam(_file.c_str());
  plsetopt("geometry", "1200x700");
  plscolbg(255, 255, 255);
  plscol0(15, 0, 0, 0);
  plinit();
  plcol0(15);
  plschr(0.0, 0.9);
  // Axis style 20 draws logarithmic y ticks but expects y as log10 already; 2 draws a linear box
  // with a grid. The floor of 0.001 keeps the x range from being empty when the only row is at
  // time 0.
  plenv(0.0, std::max(xMax, 1e-3), yMin - margin, yMax + margin, 0, _chart.m_LogY ? 20 : 2);
  pllab("hours of play", _chart.m_YLabel.c_str(), _chart.m_Title.c_str());
  std::vector<std::string> labelled;
  double labelRow = 1.0;
  for (const Series& series : _chart.m_Series) {
    if (series.m_X.empty()) continue;
    plcol0(series.m_Colour);
    plwidth(2.0);
    plline(static_cast<PLINT>(series.m_X.size()), series.m_X.data(), series.m_Y.data());
    // Several timelines repeat the same labels, so each text is written once. Rows step down by a
    // twentieth of the window's height: for y from 0 to 1 the window ends at 1.05 and the first
    // label sits at 1.05 - 0.055 = 0.995.
    if (std::find(labelled.begin(), labelled.end(), series.m_Label) == labelled.end()) {
      labelled.push_back(series.m_Label);
      plptex(0.02 * xMax, yMax + margin - labelRow * 0.05 * (yMax - yMin + 2.0 * margin), 1.0, 0.0, 0.0,
             series.m_Label.c_str());
      labelRow += 1.0;
    }
  }
  plend();
}

}  // namespace

bool DrawCharts(const std::vector<std::filesystem::path>& _timelines, const std::filesystem::path& _out,
                std::string& _error) {
  std::vector<Table> tables;
  for (const auto& path : _timelines) {
    Table table;
    if (!ReadTable(path, table, _error)) return false;
    tables.push_back(std::move(table));
  }
  Chart coins{"coins", "Coins and income per second", "coins, coins per second (log scale)", true, {}};
  Chart level{"level", "Level reached", "level", false, {}};
  Chart steps{"steps", "Upgrade steps", "step", false, {}};
  for (const Table& table : tables) {
    std::vector<PLFLT> hours;
    for (const double seconds : *table.Column("time_s")) hours.push_back(seconds / 3600.0);
    // A column the header lacks is skipped without an error, so renaming one in the timeline loses
    // its line here.
    auto add = [&](Chart& _chart, const std::string& _column, const std::string& _label, int _colour) {
      const std::vector<double>* values = table.Column(_column);
      if (values == nullptr) return;
      Series series{{}, {}, _colour, _label};
      for (std::size_t i = 0; i < values->size(); ++i) {
        // A log chart leaves out what is not above zero (a level's duel pays nothing per second).
        if (_chart.m_LogY && (*values)[i] <= 0.0) continue;
        series.m_X.push_back(hours[i]);
        series.m_Y.push_back(_chart.m_LogY ? std::log10((*values)[i]) : (*values)[i]);
      }
      _chart.m_Series.push_back(std::move(series));
    };
    add(coins, "coins", "coins", kLineColours[0]);
    add(coins, "income_per_s", "income per second", kLineColours[1]);
    add(level, "level", "level", kLineColours[0]);
    add(level, "top_gear_level", "highest gear level", kLineColours[1]);
    // Restarts for each timeline, so an upgrade keeps its colour across runs with the same header;
    // the eleventh step takes the first colour again.
    int colour = 0;
    for (const std::string& name : table.m_Names)
      if (name.rfind("step_", 0) == 0)
        add(steps, name, name.substr(5), kLineColours[colour++ % std::size(kLineColours)]);
  }
  for (const Chart* chart : {&coins, &level, &steps}) {
    Draw(*chart, "pngcairo", _out / (chart->m_Name + ".png"));
    Draw(*chart, "svgcairo", _out / (chart->m_Name + ".svg"));
  }
  return true;
}

}  // namespace Zarvo::Sim
