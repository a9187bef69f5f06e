/*
 * Turns the command line into one game request per seed, has the run pool play them as processes
 * or threads, then reads each trace back and writes the combined report as JSON and SVG. Requests,
 * outcomes and run folders are tied together by index: entry i belongs to seed firstSeed + i
 * throughout. A run that fails is named on the error stream and left out of the statistics while
 * the others still count. Usage errors end with 2 before any folder is touched; a failed run, an
 * unprepared folder or an unwritten report gives 1.
 */
#include "balance/BalanceCommand.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <optional>
#include <fstream>
#include <ostream>
#include <sstream>
#include <thread>

#include "balance/BalanceReport.h"
#include "balance/ReportChart.h"
#include "balance/RunPool.h"
#include "balance/Minutes.h"

namespace VelmoraApp::Balance {
namespace {

namespace fs = std::filesystem;

constexpr int MaxRuns = 100000;
constexpr int MaxJobs = 1024;

struct Settings {
  int runs = 20;
  double minutes = 30.0;
  // 0 stands for "not given": the option's range starts at 1, so it cannot be typed, and
  // RunBalanceCommand replaces it with the number of cores.
  int jobs = 0;
  std::string level;
  std::string out = "balance";
  unsigned firstSeed = 1;
  std::string pace = "machine";
};

// A default as --help shows it: 30, not 30.000000.
template <typename T>
std::string Text(T value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string Stem(const Settings& s) { return s.level.empty() ? std::string("start") : fs::path(s.level).stem().string(); }

// Used both to prepare a run and to read it back, so the two must agree. With the default folder,
// level cafe.json and seed 3 this is balance/runs/cafe/seed-3; without a level it is
// balance/runs/start/seed-3.
fs::path RunFolder(const Settings& s, unsigned seed) {
  return fs::path(s.out) / "runs" / Stem(s) / ("seed-" + std::to_string(seed));
}

// The minutes as the game's --minutes reads them: plain decimal digits, never an exponent.
std::string MinutesText(double minutes) {
  char text[64];
  // Without a precision, to_chars gives the shortest digits that read back as the same double: 0.5
  // stays "0.5", and 100000 is written out, not as 1e+05.
  const auto result = std::to_chars(text, text + sizeof text, minutes, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

ProcessRequest Request(const Settings& s, unsigned seed) {
  const fs::path folder = RunFolder(s, seed);
  // A fresh device for every run: what an earlier balancing run left there goes.
  fs::remove_all(folder);
  // The folder must stand before the run starts: opening the output and error files there creates
  // the files but not their folder.
  fs::create_directories(folder);
  ProcessRequest r;
  // The program's own name is not among these; the process pool puts it in front when it starts
  // the child.
  r.arguments = {"--headless", "--bot", "--pace", s.pace, "--mute", "--minutes", MinutesText(s.minutes), "--seed", std::to_string(seed),
                 "--data-dir", (folder / "data").string(), "--report", "json", "--trace", (folder / "trace.jsonl").string()};
  // With no level the option is left out altogether, so the game picks its own first level.
  if (!s.level.empty()) {
    r.arguments.push_back("--level");
    r.arguments.push_back(s.level);
  }
  r.stdoutFile = (folder / "report.json").string();
  r.stderrFile = (folder / "log.txt").string();
  return r;
}

bool WriteFile(const fs::path& file, const std::string& text, std::ostream& err) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  // Closed before the check because buffered text may reach the disk only now; a full disk would
  // otherwise go unnoticed. A failed open also leaves the stream in error and ends up here.
  stream.close();
  if (!stream) {
    err << "Cannot write " << file.string() << "\n";
    return false;
  }
  return true;
}

std::string Summary(const BalanceReport& r, const std::string& pace) {
  std::ostringstream text;
  text << r.level << ": " << r.runs.size() << " runs of " << r.minutes << " min at a " << pace << "'s pace; every zone bought in "
       << r.fullyBoughtMinute.count << " runs";
  // With a count of 0 the median is 0 as well, which would read as "bought at minute 0".
  if (r.fullyBoughtMinute.count > 0) {
    text << " at minute " << r.fullyBoughtMinute.median << " (median; " << r.fullyBoughtMinute.low << " to "
         << r.fullyBoughtMinute.high << ")";
  }
  text << "; angry " << r.angryShare.median * 100.0 << " % (median; up to " << r.angryShare.high * 100.0 << " %)";
  text << "; dead ends in " << r.deadEndRuns << " runs; runaways in " << r.runawayRuns << " runs";
  if (!r.failedSeeds.empty()) text << "; " << r.failedSeeds.size() << " runs failed";
  return text.str();
}

}  // namespace

int RunBalanceCommand(int argc, const char* const* argv, const std::string& program, const GameInProcess& game,
                      std::ostream& out, std::ostream& err) {
  Settings s;
  CLI::App app{"Plays seeded headless bot games in parallel and writes the balancing report.", "velmora balance"};
  // The help text takes its default from s.runs before parsing can change it. The empty
  // description keeps the range check's own wording out of the help.
  app.add_option("--runs", s.runs, "Number of games (seeds first-seed, first-seed + 1, ...; default " + Text(s.runs) + ")")
      ->check(CLI::Range(1, MaxRuns).description(""))->type_name("N");
  // Taken as text so that ReadMinutes alone decides what counts as a number; s.minutes keeps its
  // default unless the option was given.
  std::string minutes;
  app.add_option("--minutes", minutes, "Game minutes per run (a decimal number; default " + Text(s.minutes) + "); also the target time of a runaway");
  app.add_option("--jobs", s.jobs, "Games at a time (default: one per core)")->check(CLI::Range(1, MaxJobs).description(""))->type_name("N");
  app.add_option("--level", s.level, "Level file to play (default: the game's first level, as a new player)");
  app.add_option("--out", s.out, "Folder of the report (default: balance)");
  app.add_option("--first-seed", s.firstSeed, "Seed of the first run (default " + Text(s.firstSeed) + ")");
  app.add_option("--pace", s.pace, "The bot's pace in every run: machine or person (default machine)")
      ->check(CLI::IsMember({"machine", "person"}));
  bool threads = false;
  app.add_flag("--threads", threads,
               "Play the games on threads of this command, each in an engine world of its own, instead of as "
               "processes (the same games; killing the command ends them without their reports)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError, with exit code 0; the library's other codes
    // all become 2.
    const int code = app.exit(e, out, err);
    return code == 0 ? 0 : 2;
  }
  if (app.count("--minutes") > 0) {
    const std::optional<double> read = ReadMinutes(minutes);
    if (!read) {
      err << MinutesError(minutes) << "\n";
      return 2;
    }
    s.minutes = *read;
  }
  // hardware_concurrency may answer 0 when the number of cores is unknown, hence the floor of 1.
  if (s.jobs == 0) s.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (!s.level.empty() && !fs::is_regular_file(s.level)) {
    err << "--level: no level file " << s.level << " (" << fs::absolute(s.level).string() << ")\n";
    return 2;
  }
  // Every run gets the same file whatever folder it starts in.
  if (!s.level.empty()) s.level = fs::absolute(s.level).lexically_normal().string();

  std::vector<ProcessRequest> requests;
  try {
    fs::create_directories(s.out);
    // First seed 5 with 3 runs gives seeds 5, 6 and 7. All folders are emptied before the first
    // game starts, so one that cannot be prepared stops the command before any play.
    for (int i = 0; i < s.runs; ++i) requests.push_back(Request(s, s.firstSeed + static_cast<unsigned>(i)));
  } catch (const fs::filesystem_error& e) {
    err << "Cannot prepare the run folders: " << e.what() << "\n";
    return 1;
  }
  // Both ways of playing store each outcome at its request's index, whatever order the games
  // finish in.
  const std::vector<ProcessOutcome> outcomes =
      threads ? RunInThreads(game, requests, s.jobs) : RunProcesses(program, requests, s.jobs);

  std::vector<RunInput> inputs;
  std::vector<unsigned> failed;
  for (int i = 0; i < s.runs; ++i) {
    const unsigned seed = s.firstSeed + static_cast<unsigned>(i);
    const fs::path folder = RunFolder(s, seed);
    const ProcessOutcome& outcome = outcomes[static_cast<std::size_t>(i)];
    if (outcome.exitCode != 0) {
      // When run as a process, a program that cannot be executed shows as code 127, not as "did
      // not start", because the child had already been forked.
      err << "seed " << seed << ": the game " << (!outcome.started ? "did not start" : outcome.signal ? "was killed by signal " + std::to_string(outcome.signal) : "ended with code " + std::to_string(outcome.exitCode))
          << " (see " << (folder / "log.txt").string() << ")\n";
      failed.push_back(seed);
      continue;
    }
    std::ifstream trace(folder / "trace.jsonl");
    // An exception here fails only this seed, even though its game ended with code 0; the loop
    // goes on to the next.
    try {
      RunInput input{seed, PlayTrace::Read(trace)};
      if (input.trace.samples.empty()) throw std::runtime_error("the trace has no samples");
      // The level played is the file asked for (the game refuses a level that does not load).
      const std::string& opened = input.trace.samples.front().level;
      // Only file names are compared, so a trace that gives the same file under another folder
      // still matches.
      if (!s.level.empty() && fs::path(opened).filename() != fs::path(s.level).filename()) {
        throw std::runtime_error("the game opened " + opened + " instead of " + s.level + " (see " +
                                 (folder / "log.txt").string() + ")");
      }
      inputs.push_back(std::move(input));
    } catch (const std::exception& e) {
      err << "seed " << seed << ": " << (folder / "trace.jsonl").string() << ": " << e.what() << "\n";
      failed.push_back(seed);
    }
  }

  BalanceReport report;
  try {
    // The minutes serve as the runaway target too: at 30, a run is a runaway when every zone is
    // bought before minute 10.
    report = BuildReport(inputs, s.minutes);
  } catch (const std::exception& e) {
    err << "Cannot build the report: " << e.what() << "\n";
    return 1;
  }
  // BuildReport sees only the usable runs, so the failed seeds are added here, before the JSON and
  // the summary are made from the report.
  report.failedSeeds = failed;
  if (!WriteFile(fs::path(s.out) / "report.json", report.ToJson() + "\n", err) ||
      !WriteFile(fs::path(s.out) / "report.svg", ChartSvg(report), err)) {
    return 1;
  }
  out << Summary(report, s.pace) << "\n";
  return failed.empty() ? 0 : 1;
}

}  // namespace VelmoraApp::Balance
