#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <random>

#include "balance/TraceOptions.h"

namespace VelmoraApp {
namespace {

std::uint32_t FreshSeed() {
  std::random_device device;
  return device();
}

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv, const std::string& defaultDataDir,
                                   std::ostream& out, std::ostream& err) {
  CommandLineResult result;
  AppOptions& o = result.options;
  double minutes = 0.0;

  CLI::App app{"Velmora: seat the guests, keep the belt full, buy the next restaurant.", "velmora"};
  app.add_option("--data-dir", o.dataDir, "Where saves and analytics live (default " +
                                               (defaultDataDir.empty() ? std::string("none: HOME is not set") : defaultDataDir) +
                                               ")");
  app.add_option("--seed", o.seed, "Seed of the game's random draws (default: a new one every start)");
  app.add_flag("--headless", o.headless, "No window: fixed 1/60 s steps as fast as possible");
  app.add_option("--minutes", minutes, "Stop after this many minutes of game time")->check(CLI::PositiveNumber);
  app.add_option("--screenshot", o.screenshot, "Draw the last frame into this PNG file");
  app.add_flag("--mute", o.mute, "Start with the sound off (M toggles it in the window)");
  app.add_flag("--bot", o.bot, "Let the built-in player play (it taps like a person would)");
  app.add_option("--pace", o.pace,
                 "The bot's pace: machine (decides within frames) or person (looks every 2-5 s, reacts in 1-4 s, "
                 "plays sessions of about 6 minutes with breaks)")
      ->check(CLI::IsMember({"machine", "person"}));
  app.add_option("--report", o.report, "Print the results as one line at the end")->check(CLI::IsMember({"json"}));

  AddTraceOptions(app, o);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    result.exitCode = app.exit(e, out, err);
    return result;
  }

  o.seedGiven = app.count("--seed") > 0;
  if (!o.seedGiven) o.seed = FreshSeed();
  if (app.count("--minutes") > 0) o.minutes = minutes;
  if (app.count("--screenshot") > 0 && o.screenshot.empty()) {
    err << "--screenshot: the file name is empty\n";
    result.exitCode = 2;
    return result;
  }
  if (app.count("--data-dir") > 0 && o.dataDir.empty()) {
    err << "--data-dir: the directory name is empty\n";
    result.exitCode = 2;
    return result;
  }
  if (o.dataDir.empty()) o.dataDir = defaultDataDir;
  if (o.dataDir.empty()) {
    err << "No place for saves: neither XDG_DATA_HOME nor HOME is an absolute path; give --data-dir DIR\n";
    result.exitCode = 2;
    return result;
  }
  result.run = true;
  return result;
}

}  // namespace VelmoraApp
