// zarvo-sim: the game played headless by a bot for hours of game time, as a CSV timeline and charts.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "game/scenes/flag_values.h"
#include "engine/core/json.h"
#include "tools/sim/balance_bot.h"
#include "tools/sim/balance_summary.h"
#include "tools/sim/duel_record.h"
#include "tools/sim/sim_compare.h"
#include "tools/sim/sim_charts.h"
#include "tools/sim/sim_run.h"

namespace {

using Zarvo::Game::FlagValues::CheckCount;
using Zarvo::Game::FlagValues::CheckSeconds;
using Zarvo::Game::FlagValues::CheckSeed;

// The validator keeps its own copy of the check. By CLI11's convention an empty string accepts the
// text and anything else is the error message, which is also how the Check functions answer.
CLI::Validator Checked(std::function<std::string(const std::string&)> _check) {
  return CLI::Validator([check = std::move(_check)](std::string& _text) { return check(_text); }, "");
}

std::string CheckHours(const std::string& _text) {
  std::string reason = CheckSeconds(_text);
  // stod throws on text that is no number, so it runs only after CheckSeconds has accepted the
  // text.
  if (reason.empty() && std::stod(_text) <= 0.0) reason = "must be more than 0";
  return reason;
}

// The file each run of --runs writes its standard error to; the parent shows each line once.
constexpr const char* kRunErrorsFile = "stderr.txt";

// Prints the lines of the runs' error files that were not printed before: the same content warning
// from every run shows once.
void PrintOnce(const std::vector<std::filesystem::path>& _outs, std::vector<std::string>& _printed) {
  // A file that could not be opened yields no lines and is passed over. _printed belongs to the
  // caller, so a line shown for one batch of runs stays silent in the next.
  for (const auto& out : _outs) {
    std::ifstream in(out / kRunErrorsFile);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || std::find(_printed.begin(), _printed.end(), line) != _printed.end()) continue;
      _printed.push_back(line);
      std::fprintf(stderr, "%s\n", line.c_str());
    }
  }
}

// Each seed's run in a process of its own (this program again, with --runs 1); 0 when all were clean,
// else the worst status.
int RunInParallel(const std::vector<std::string>& _args, const std::vector<std::uint64_t>& _seeds,
                  const std::vector<std::filesystem::path>& _outs, std::vector<std::string>& _printed) {
  std::vector<pid_t> children;
  int worst = 0;
  for (std::size_t i = 0; i < _seeds.size(); ++i) {
    std::vector<std::string> args = _args;
    // The caller has already taken --runs, --seed, --out and --no-progress out of _args, so none
    // is given twice. --runs 1 keeps the child from starting children itself, and --one-of-runs
    // makes it return before the summary.
    args.insert(args.end(), {"--runs", "1", "--seed", std::to_string(_seeds[i]), "--out", _outs[i].string(),
                             "--no-progress", "--one-of-runs"});
    // These pointers lead into the strings of args, so args must not change from here to execv;
    // the null ends the list as execv demands.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::error_code ec;
    std::filesystem::create_directories(_outs[i], ec);
    // Close-on-exec applies to this descriptor but not to the copy dup2 makes, so the new program
    // holds the file as its standard error alone. If the open fails, the child goes on writing to
    // the parent's standard error.
    const int errors = open((_outs[i] / kRunErrorsFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t child = fork();
    if (child == 0) {
      if (errors >= 0) dup2(errors, STDERR_FILENO);
      // The link names the running program itself, whatever argv[0] or the PATH says. execv
      // returns only on failure, so the two lines after it are the failure path.
      execv("/proc/self/exe", argv.data());
      std::fprintf(stderr, "zarvo-sim: cannot start a run\n");
      // _exit, not exit: the child must not flush stdio buffers copied from the parent or run the
      // parent's exit handlers.
      _exit(2);
    }
    if (child < 0) {
      std::fprintf(stderr, "zarvo-sim: cannot start a run for seed %llu\n", static_cast<unsigned long long>(_seeds[i]));
      worst = 2;
      if (errors >= 0) close(errors);
      // No further runs are started, but those already under way are still waited for below.
      break;
    }
    // The child has its own copy; without this the parent would hold one open file for each run.
    if (errors >= 0) close(errors);
    children.push_back(child);
  }
  std::size_t done = 0;
  for (const pid_t child : children) {
    int status = 0;
    // Waits in the order of starting, so the count can stand still while a later run has already
    // finished.
    waitpid(child, &status, 0);
    // A run ended by a signal has no exit code and counts as 2, the status on which main stops.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
    if (code > worst) worst = code;
    std::fprintf(stderr, "\rzarvo-sim: %zu of %zu runs done", ++done, children.size());
  }
  // Leaves the progress line, which \r kept rewriting, before the warnings are printed.
  std::fputc('\n', stderr);
  PrintOnce(_outs, _printed);
  return worst;
}

// The balance summary of runs' figures with their duels beside the targets; false when a run left
// no figures.
bool SummarizeRuns(const std::vector<std::filesystem::path>& _timelines, const std::filesystem::path& _out,
                   Engine::Json& _summary) {
  std::vector<Engine::Json> figures;
  for (const auto& timeline : _timelines) {
    Engine::Json one;
    std::string error;
    // The figures lie in the same folder as the run's timeline, so the timeline's path is enough
    // to find them.
    if (!Zarvo::Sim::ReadJson(timeline.parent_path() / Zarvo::Sim::kFiguresFile, one, error)) {
      std::fprintf(stderr, "zarvo-sim: %s\n", error.c_str());
      return false;
    }
    figures.push_back(std::move(one));
  }
  _summary = Zarvo::Sim::Summarize(figures);
  // Added before WriteJson so that the file has the duels as well; SummaryText writes them on a
  // line of their own ahead of the targets.
  _summary["duels"] = Zarvo::Sim::DuelRecord::Summarize(figures);
  if (!Zarvo::Sim::WriteJson(_out / Zarvo::Sim::kSummaryFile, _summary)) {
    std::fprintf(stderr, "zarvo-sim: cannot write %s\n", (_out / Zarvo::Sim::kSummaryFile).c_str());
    return false;
  }
  return true;
}

}  // namespace

// Reads the flags, then either compares two tunings or plays one, in this process for a single
// seed and in child processes for several. Status 2 ends the program without a summary; any other
// nonzero status from a run is kept, the remaining output is still made, and the status is
// returned at the end.
int main(int argc, char** argv) {
  Zarvo::Sim::RunOptions run;
  std::filesystem::path out = "sim-out";
  std::int64_t runs = 1;
  bool noProgress = false;
  bool noCharts = false;
  CLI::App cli{"zarvo-sim: the game played headless by a bot; a CSV timeline and charts per run"};
  cli.add_option("--hours", run.m_Hours, "hours of game time to play (default 1)")
      ->check(Checked([](const std::string& _text) { return CheckHours(_text); }));
  cli.add_option("--seed", run.m_Seed, "seed of the game's random generator (default 1; the first of --runs)")
      ->check(Checked([](const std::string& _text) { return CheckSeed(_text); }));
  std::vector<std::string> policies;
  // The accepted names come from the bot's own table, so a policy added there is accepted here
  // too.
  for (const auto& [name, policy] : Zarvo::Sim::BalanceBot::kPolicies) policies.emplace_back(name);
  cli.add_option("--policy", run.m_Policy, "how the bot plays: greedy or player (see docs/balance.md)")
      ->check(CLI::IsMember(policies));
  cli.add_option("--ads", run.m_Ads, "how often an ad is there: always, never or fill=P, as the game's --ads");
  cli.add_option("--remote-config", run.m_RemoteConfig, "JSON file of remote configuration sections")
      ->check(CLI::ExistingFile);
  cli.add_option("--content-dir", run.m_ContentDir, "folder of the game's content")->check(CLI::ExistingDirectory);
  cli.add_option("--data-dir", run.m_DataDir, "the game's data folder (default: a fresh temporary one)");
  cli.add_option("--out", out, "folder of the timeline and charts (default sim-out)");
  cli.add_option("--runs", runs, "play this many seeds (seed, seed + 1, ...) in parallel processes")
      ->check(Checked([](const std::string& _text) { return CheckCount(_text, 1); }));
  cli.add_option("--row-seconds", run.m_RowSeconds, "seconds of game time between timeline rows (default 10)")
      ->check(Checked([](const std::string& _text) { return CheckHours(_text); }));
  cli.add_flag("--no-progress", noProgress, "no progress bar on standard error");
  cli.add_flag("--no-charts", noCharts, "write the timeline only");
  bool noFlush = false;
  cli.add_flag("--no-flush", noFlush,
               "saves skip the flush to the disk: faster runs; a crash of the machine may lose the data folder");
  // A run started by --runs: its figures only; the parent summarises and draws all runs.
  bool oneOfRuns = false;
  // An empty group name hides the flag from the help text.
  cli.add_flag("--one-of-runs", oneOfRuns)->group("");
  std::vector<std::filesystem::path> compare;
  cli.add_option("--compare", compare,
                 "play two tunings on the same seeds (each a content folder or a remote configuration file) and "
                 "write both summaries and charts of both")
      ->expected(2);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Asking for help is an exception in CLI11 too; cli.exit prints the text and gives the success
    // code.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "zarvo-sim: %s\n", e.what());
    return 2;
  }
  // Each side of a comparison brings its own content folder or configuration, which one of these
  // flags would contradict.
  if (!compare.empty() && (!run.m_ContentDir.empty() || !run.m_RemoteConfig.empty() || !run.m_DataDir.empty())) {
    std::fprintf(stderr, "zarvo-sim: --compare names both tunings; it takes no --content-dir, --remote-config or "
                         "--data-dir\n");
    return 2;
  }
  if (runs > 1 && !run.m_DataDir.empty()) {
    std::fprintf(stderr, "zarvo-sim: --data-dir takes one run; several runs each get a temporary folder\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  // A folder that already exists is no error; the second test catches a path that is something
  // other than a folder.
  if (ec || !std::filesystem::is_directory(out)) {
    std::fprintf(stderr, "zarvo-sim: cannot use the output folder %s\n", out.c_str());
    return 2;
  }
  // The bar is drawn only on a terminal, so a redirected standard error does not fill up with it.
  run.m_Progress = !noProgress && isatty(STDERR_FILENO) != 0;
  run.m_FlushSaves = !noFlush;

  // The flags every run of --runs or --compare is started with: these, less the ones each run gets
  // its own value of.
  std::vector<std::string> args(argv, argv + 1);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Given as two words, "--seed 7", the value has to be skipped as well; "--seed=7" is a single
    // word and is caught by its prefix below.
    if (arg == "--runs" || arg == "--seed" || arg == "--out") {
      ++i;
    } else if (arg == "--compare") {
      // Skips both tunings. A child that still saw --compare would start a comparison of its own.
      i += 2;
    } else if (arg.rfind("--runs=", 0) != 0 && arg.rfind("--seed=", 0) != 0 && arg.rfind("--out=", 0) != 0 &&
               arg != "--no-progress") {
      args.push_back(arg);
    }
  }
  // Shared by both sides of a comparison, so a warning that A's runs gave is not repeated for B's.
  std::vector<std::string> printed;
  // Seeds seed, seed + 1, ... of one tuning into _dir/seed-N.
  const auto playRuns = [&](const std::vector<std::string>& _flags, const std::filesystem::path& _dir,
                            std::vector<std::filesystem::path>& _timelines) {
    std::vector<std::string> all = args;
    all.insert(all.end(), _flags.begin(), _flags.end());
    std::vector<std::uint64_t> seeds;
    std::vector<std::filesystem::path> outs;
    for (std::int64_t i = 0; i < runs; ++i) {
      // With --seed 5 --runs 3 the seeds are 5, 6 and 7, in the folders seed-5, seed-6 and seed-7.
      seeds.push_back(run.m_Seed + static_cast<std::uint64_t>(i));
      outs.push_back(_dir / ("seed-" + std::to_string(seeds.back())));
      // The child writes under this same name, set where a single run gets its m_Csv; the two must
      // stay equal.
      _timelines.push_back(outs.back() / "timeline.csv");
    }
    return RunInParallel(all, seeds, outs, printed);
  };

  if (!compare.empty()) {
    std::vector<Zarvo::Sim::CompareSide> sides = {{"A", compare[0], out / "A"}, {"B", compare[1], out / "B"}};
    std::vector<Zarvo::Sim::ChartRuns> charts;
    std::vector<Engine::Json> summaries;
    int status = 0;
    std::vector<std::vector<std::string>> flags;
    // Both sides' flags are worked out before anything is played, so a mistake in the second
    // tuning shows at once and not after all of A's runs. An empty list is the sign of an error.
    for (const Zarvo::Sim::CompareSide& side : sides) {
      std::string error;
      flags.push_back(side.Flags(error));
      if (flags.back().empty()) {
        std::fprintf(stderr, "zarvo-sim: %s\n", error.c_str());
        return 2;
      }
    }
    // The sides play one after the other; only the seeds within a side run in parallel. charts and
    // summaries grow in step with sides, so the same index means the same side in all three.
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const Zarvo::Sim::CompareSide& side = sides[i];
      Zarvo::Sim::ChartRuns& chart = charts.emplace_back();
      chart.m_Label = side.Label();
      status = std::max(status, playRuns(flags[i], side.m_Out, chart.m_Timelines));
      // Leaves at once, so B is not played when A failed this way; a lower status is carried on to
      // the end.
      if (status == 2) return status;
      if (!SummarizeRuns(chart.m_Timelines, side.m_Out, summaries.emplace_back())) return 2;
    }
    if (!Zarvo::Sim::WriteJson(out / "compare.json", Zarvo::Sim::Comparison(sides, summaries))) {
      std::fprintf(stderr, "zarvo-sim: cannot write %s\n", (out / "compare.json").c_str());
      return 2;
    }
    Zarvo::Sim::PrintComparison(stdout, sides, summaries);
    if (noCharts) return status;
    std::string error;
    if (!Zarvo::Sim::DrawCharts(charts, out, error)) {
      std::fprintf(stderr, "zarvo-sim: charts: %s\n", error.c_str());
      return 2;
    }
    return status;
  }

  std::vector<std::filesystem::path> timelines;
  int status = 0;
  // A single run needs no child process here, and its files go straight into the output folder
  // instead of a seed folder. A comparison uses children even for one seed.
  if (runs == 1) {
    run.m_Csv = out / "timeline.csv";
    timelines.push_back(run.m_Csv);
    status = Zarvo::Sim::RunOnce(run, argv[0]);
  } else {
    status = playRuns({}, out, timelines);
  }
  // A child stops here: its parent reads the figures of all the runs and makes the one summary and
  // the charts.
  if (status == 2 || oneOfRuns) return status;
  Engine::Json summary;
  if (!SummarizeRuns(timelines, out, summary)) return 2;
  Zarvo::Sim::PrintSummary(stdout, summary);
  Zarvo::Sim::DuelRecord::Print(stdout, summary["duels"]);
  if (noCharts) return status;
  std::string error;
  if (!Zarvo::Sim::DrawCharts(timelines, out, error)) {
    std::fprintf(stderr, "zarvo-sim: charts: %s\n", error.c_str());
    return 2;
  }
  return status;
}
