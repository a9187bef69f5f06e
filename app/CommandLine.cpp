#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <optional>
#include <ostream>
#include <random>

#include "DeveloperOptions.h"
#include "balance/TraceOptions.h"

namespace VelmoraApp {
namespace {

std::uint32_t FreshSeed() {
  std::random_device device;
  return device();
}

}  // namespace

std::optional<double> ReadMinutes(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "0" : text.substr(point + 1);
  const auto digitsOnly = [](const std::string& part) {
    return !part.empty() && part.size() <= 20 && part.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digitsOnly(whole) || !digitsOnly(fraction)) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!(value > 0.0) || value > MaxMinutes) return std::nullopt;
  return value;
}

std::string MinutesError(const std::string& text) {
  return "--minutes: expected a decimal number of minutes above 0 and at most " +
         std::to_string(static_cast<int>(MaxMinutes)) + " (such as 1 or 0.5), got '" + text.substr(0, 40) +
         (text.size() > 40 ? "...'" : "'");
}

namespace {

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv, const std::string& defaultDataDir,
                                   std::ostream& out, std::ostream& err) {
  CommandLineResult result;
  AppOptions& o = result.options;
  std::string minutes;

  CLI::App app{"Velmora: seat the guests, keep the belt full, buy the next restaurant.", "velmora"};
  app.add_option("--data-dir", o.dataDir, "Where saves and analytics live (default " +
                                               (defaultDataDir.empty() ? std::string("none: HOME is not set") : defaultDataDir) +
                                               "); analytics are a file there, analytics.jsonl, and nothing is ever sent anywhere");
  app.add_option("--seed", o.seed, "Seed of the game's random draws (default: a new one every start)");
  app.add_flag("--headless", o.headless, "No window: fixed 1/60 s steps as fast as possible");
  app.add_option("--minutes", minutes, "Stop after this many minutes of game time (a decimal number, at most " +
                                           std::to_string(static_cast<int>(MaxMinutes)) + ")");
  app.add_option("--screenshot", o.screenshot, "Draw the last frame into this PNG file");
  app.add_flag("--mute", o.mute, "Start with the sound off (M toggles it in the window)");
  app.add_flag("--bot", o.bot, "Let the built-in player play (it taps like a person would)");
  app.add_option("--report", o.report, "Print the results as one line at the end")->check(CLI::IsMember({"json"}));

  AddTraceOptions(app, o.trace, o.level);
  AddDeveloperOptions(app, o);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    result.exitCode = app.exit(e, out, err);
    return result;
  }

  o.seedGiven = app.count("--seed") > 0;
  if (!o.seedGiven) o.seed = FreshSeed();
  if (app.count("--minutes") > 0) {
    o.minutes = ReadMinutes(minutes);
    if (!o.minutes) {
      err << MinutesError(minutes) << "\n";
      result.exitCode = 2;
      return result;
    }
  }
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
