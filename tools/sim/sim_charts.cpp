#include "tools/sim/sim_charts.h"

#include <plplot.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/json.h"
#include "tools/sim/balance_summary.h"

namespace Zarvo::Sim {

namespace {

// One timeline's numeric columns by header name, its events by row, and its ladders' last steps.
struct Table {
  std::vector<std::string> m_Names;
  std::vector<std::vector<double>> m_Columns;
  std::vector<std::string> m_Events;
  std::map<std::string, int> m_LadderTops;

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
    for (std::size_t i = 0; i < _table.m_Names.size(); ++i) _table.m_Columns[i].push_back(std::atof(cells[i].c_str()));
    _table.m_Events.push_back(cells.size() > _table.m_Names.size() ? cells[_table.m_Names.size()] : "");
  }
  if (_table.Column("time_s") == nullptr || _table.m_Columns.front().empty()) {
    _error = _path.string() + ": no rows";
    return false;
  }
  // The ladders' lengths come with the run's figures; without them steps are drawn as they are.
  Engine::Json figures;
  std::string ignored;
  if (ReadJson(_path.parent_path() / kFiguresFile, figures, ignored) && figures.contains("ladders"))
    for (const auto& [id, ladder] : figures["ladders"].items())
      if (ladder.is_object()) _table.m_LadderTops[id] = ladder.value("top_step", 0);
  return true;
}

// A quantity over the runs: at each row the lowest and highest value of the runs (the band) and
// their median (the line). x in the chart's time unit; y as drawn (log10 of the value on a log chart).
struct Series {
  std::vector<PLFLT> m_X;
  std::vector<PLFLT> m_Low;
  std::vector<PLFLT> m_Mid;
  std::vector<PLFLT> m_High;
  int m_Colour = 1;
  std::string m_Label;
  int m_Style = 1;  // PLplot's line style: 1 solid, 2 dashed (the second tuning of a comparison)
};

// Minutes for runs under two hours (5 minutes reads as 5, not 0.083), hours beyond.
struct TimeAxis {
  double m_Seconds = 3600.0;
  const char* m_Label = "hours of play";
};

// The first run's events, drawn as ticks along the foot of the chart.
struct Marks {
  std::vector<PLFLT> m_Purchases;
  std::vector<PLFLT> m_Merges;
  std::vector<PLFLT> m_Won;
  std::vector<PLFLT> m_Lost;
};

struct Chart {
  std::string m_Name;
  std::string m_Title;
  std::string m_YLabel;
  bool m_LogY = false;
  std::vector<Series> m_Series;
  const char* m_XLabel = "hours of play";
};

// PLplot's colour map 0, kept for the lines: red, blue, green, magenta, brown, cyan, ...
constexpr int kLineColours[] = {1, 9, 3, 13, 8, 11, 10, 12, 4, 6};
// Light tints of the same colours for the bands, set into free entries of the map.
constexpr int kBandBase = 16;
constexpr int kGrey = 7;

void SetBandColours() {
  PLINT r = 0;
  PLINT g = 0;
  PLINT b = 0;
  for (std::size_t i = 0; i < std::size(kLineColours); ++i) {
    plgcol0(kLineColours[i], &r, &g, &b);
    plscol0(kBandBase + static_cast<PLINT>(i), 255 - (255 - r) / 4, 255 - (255 - g) / 4, 255 - (255 - b) / 4);
  }
}

int BandColour(int _lineColour) {
  for (std::size_t i = 0; i < std::size(kLineColours); ++i)
    if (kLineColours[i] == _lineColour) return kBandBase + static_cast<int>(i);
  return kGrey;
}

void DrawTicks(const std::vector<PLFLT>& _x, double _y0, double _y1, int _colour) {
  plcol0(_colour);
  plwidth(1.0);
  for (const PLFLT x : _x) pljoin(x, _y0, x, _y1);
}

void Draw(const Chart& _chart, const Marks& _marks, const std::string& _device, const std::filesystem::path& _file) {
  double xMax = 0.0;
  double yMin = 0.0;
  double yMax = 1.0;
  bool first = true;
  for (const Series& series : _chart.m_Series)
    for (std::size_t i = 0; i < series.m_X.size(); ++i) {
      xMax = std::max(xMax, static_cast<double>(series.m_X[i]));
      if (first) yMin = yMax = series.m_Low[i];
      first = false;
      yMin = std::min(yMin, static_cast<double>(series.m_Low[i]));
      yMax = std::max(yMax, static_cast<double>(series.m_High[i]));
    }
  if (yMax <= yMin) yMax = yMin + 1.0;
  const double span = yMax - yMin;
  // Room below the lines for the event ticks, above them for the legend.
  const double bottom = yMin - 0.14 * span;
  const double top = yMax + 0.04 * span + 0.06 * span * static_cast<double>(_chart.m_Series.size() + 1);

  plsdev(_device.c_str());
  plsfnam(_file.c_str());
  plsetopt("geometry", "1200x700");
  plscolbg(255, 255, 255);
  plscmap0n(32);  // room for the band tints after the 16 standard colours
  plscol0(15, 0, 0, 0);
  plinit();
  SetBandColours();
  plcol0(15);
  plschr(0.0, 0.9);
  // 2: box, ticks, labels and a grid; 22: the same with a logarithmic y axis.
  plenv(0.0, std::max(xMax, 1e-3), bottom, top, 0, _chart.m_LogY ? 22 : 2);
  pllab(_chart.m_XLabel, _chart.m_YLabel.c_str(), _chart.m_Title.c_str());
  for (const Series& series : _chart.m_Series) {
    if (series.m_X.size() < 2) continue;
    // The band: the highest values forth, the lowest back.
    std::vector<PLFLT> x(series.m_X);
    std::vector<PLFLT> y(series.m_High);
    x.insert(x.end(), series.m_X.rbegin(), series.m_X.rend());
    y.insert(y.end(), series.m_Low.rbegin(), series.m_Low.rend());
    plcol0(BandColour(series.m_Colour));
    plfill(static_cast<PLINT>(x.size()), x.data(), y.data());
  }
  double labelRow = 1.0;
  std::vector<std::string> labelled;
  for (const Series& series : _chart.m_Series) {
    if (series.m_X.empty()) continue;
    plcol0(series.m_Colour);
    plwidth(2.0);
    pllsty(series.m_Style);
    plline(static_cast<PLINT>(series.m_X.size()), series.m_X.data(), series.m_Mid.data());
    pllsty(1);
    if (std::find(labelled.begin(), labelled.end(), series.m_Label) == labelled.end()) {
      labelled.push_back(series.m_Label);
      plptex(0.01 * xMax, top - labelRow * 0.06 * span, 1.0, 0.0, 0.0, series.m_Label.c_str());
      labelRow += 1.0;
    }
  }
  // Four rows of ticks: purchases, merges, duels won, duels lost (of the first run); the legend
  // names their colours.
  const double row = 0.035 * span;
  const double base = bottom + 0.005 * span;
  DrawTicks(_marks.m_Purchases, base + 3 * row, base + 4 * row - 0.006 * span, 3);
  DrawTicks(_marks.m_Merges, base + 2 * row, base + 3 * row - 0.006 * span, 9);
  DrawTicks(_marks.m_Won, base + row, base + 2 * row - 0.006 * span, 1);
  DrawTicks(_marks.m_Lost, base, base + row - 0.006 * span, 8);
  plcol0(15);
  plschr(0.0, 0.7);
  plptex(0.01 * xMax, top - labelRow * 0.06 * span, 1.0, 0.0, 0.0,
         "ticks at the foot, from the top: purchases (green), merges (blue), duels won (red), lost (brown)");
  plend();
}

// The band and median of one column over the runs, row by row (the runs share the row times).
// _share: divide by the ladder's last step and show percent; _log: log10 of the value, with the
// new game's 0 drawn as 1 so that the line starts at the start.
Series Gather(const std::vector<Table>& _tables, const TimeAxis& _axis, const std::string& _column, bool _log,
              bool _share, const std::string& _label, int _colour, bool _holdOverZero = false) {
  Series series{{}, {}, {}, {}, _colour, _label};
  std::size_t rows = std::numeric_limits<std::size_t>::max();
  for (const Table& table : _tables)
    rows = std::min(rows, table.Column(_column) != nullptr ? table.Column(_column)->size() : 0);
  if (_tables.empty() || rows == std::numeric_limits<std::size_t>::max()) return series;
  const std::vector<double>& time = *_tables.front().Column("time_s");
  std::vector<double> values;
  std::vector<double> held(_tables.size(), 0.0);
  for (std::size_t i = 0; i < rows; ++i) {
    values.clear();
    for (std::size_t t = 0; t < _tables.size(); ++t) {
      const Table& table = _tables[t];
      double value = (*table.Column(_column))[i];
      // A duel hides the board: its rate is the one before it.
      if (_holdOverZero) value = value > 0.0 ? (held[t] = value) : held[t];
      if (_share) {
        auto it = table.m_LadderTops.find(_column.substr(5));
        if (it != table.m_LadderTops.end() && it->second > 0) value = 100.0 * value / it->second;
      }
      values.push_back(_log ? std::log10(std::max(value, 1.0)) : value);
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    series.m_X.push_back(time[i] / _axis.m_Seconds);
    series.m_Low.push_back(values.front());
    series.m_High.push_back(values.back());
    series.m_Mid.push_back(n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]));
  }
  return series;
}

Marks MarksOf(const Table& _table, const TimeAxis& _axis) {
  Marks marks;
  const std::vector<double>& time = *_table.Column("time_s");
  for (std::size_t i = 0; i < _table.m_Events.size() && i < time.size(); ++i) {
    std::stringstream words(_table.m_Events[i]);
    std::string word;
    const PLFLT x = time[i] / _axis.m_Seconds;
    while (words >> word) {
      if (word.rfind("buy:", 0) == 0) marks.m_Purchases.push_back(x);
      else if (word.rfind("merge:", 0) == 0) marks.m_Merges.push_back(x);
      else if (word == "duel:won") marks.m_Won.push_back(x);
      else if (word == "duel:lost") marks.m_Lost.push_back(x);
    }
  }
  return marks;
}

}  // namespace

bool DrawCharts(const std::vector<std::filesystem::path>& _timelines, const std::filesystem::path& _out,
                std::string& _error) {
  return DrawCharts(std::vector<ChartRuns>{{"", _timelines}}, _out, _error);
}

bool DrawCharts(const std::vector<ChartRuns>& _sides, const std::filesystem::path& _out, std::string& _error) {
  std::vector<std::vector<Table>> sides;
  double longest = 0.0;
  for (const ChartRuns& runs : _sides) {
    std::vector<Table>& tables = sides.emplace_back();
    for (const auto& path : runs.m_Timelines) {
      Table table;
      if (!ReadTable(path, table, _error)) return false;
      longest = std::max(longest, table.Column("time_s")->back());
      tables.push_back(std::move(table));
    }
    if (tables.empty()) {
      _error = "no timeline for " + (runs.m_Label.empty() ? std::string("the charts") : runs.m_Label);
      return false;
    }
  }
  const TimeAxis axis = longest < 2.0 * 3600.0 ? TimeAxis{60.0, "minutes of play"} : TimeAxis{};
  const bool several = sides.front().size() > 1;
  const bool compared = sides.size() > 1;
  // The sides' names go with the legend's lines: a title with them would not fit.
  std::string spread = several ? (compared ? " (median of the runs, range shaded; A solid, B dashed)"
                                           : " (median of the runs, their range shaded)")
                               : (compared ? " (A solid, B dashed)" : "");
  Chart coins{"coins", "Coins and income per second" + spread, "coins, coins per second (log scale)", true, {}, axis.m_Label};
  Chart level{"level", "Level reached" + spread, "level", false, {}, axis.m_Label};
  Chart steps{"steps", "Upgrade steps" + spread, "step, percent of the ladder", false, {}, axis.m_Label};
  for (std::size_t side = 0; side < sides.size(); ++side) {
    const std::vector<Table>& tables = sides[side];
    const std::string prefix = compared ? _sides[side].m_Label + ": " : "";
    const auto add = [&](Chart& _chart, Series _series) {
      _series.m_Style = side == 0 ? 1 : 2;
      _series.m_Label = prefix + _series.m_Label;
      _chart.m_Series.push_back(std::move(_series));
    };
    add(coins, Gather(tables, axis, "coins", true, false, "coins", kLineColours[0]));
    add(coins, Gather(tables, axis, "board_rate_per_s", true, false,
                      "income per second (the board's own, held over duels)", kLineColours[1], true));
    add(level, Gather(tables, axis, "level", false, false, "level", kLineColours[0]));
    add(level,
        Gather(tables, axis, "top_gear_level", false, false, "highest gear level (held over duels)", kLineColours[1], true));
    int colour = 0;
    for (const std::string& name : tables.front().m_Names)
      if (name.rfind("step_", 0) == 0)
        add(steps, Gather(tables, axis, name, false, true, name.substr(5),
                          kLineColours[colour++ % std::size(kLineColours)]));
  }
  const Marks marks = MarksOf(sides.front().front(), axis);
  for (const Chart* chart : {&coins, &level, &steps}) {
    Draw(*chart, marks, "pngcairo", _out / (chart->m_Name + ".png"));
    Draw(*chart, marks, "svgcairo", _out / (chart->m_Name + ".svg"));
  }
  return true;
}

}  // namespace Zarvo::Sim
