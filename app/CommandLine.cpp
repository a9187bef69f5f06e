/*
 * Turns argv into an AppOptions, or into an exit code when the program should stop at once. CLI11
 * fills the fields through references; seed, minutes and window size arrive as text and are read
 * after the parse by functions of their own. File names and the data directory are checked next,
 * and the output files last, because they are judged against the settled data directory. The first
 * failure is reported on the error stream and returns exit code 2; run turns true only when
 * everything has passed.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <ostream>
#include <random>
#include <utility>

#include "DeveloperOptions.h"
#include "OutputFiles.h"
#include "balance/TraceOptions.h"

#ifndef VELMORA_VERSION
// Used when the build defines no version: --version then prints "velmora unknown".
#define VELMORA_VERSION "unknown"
#endif

namespace VelmoraApp {
namespace {

// Screenshots are PNG images; a name promising another kind of file is refused rather than filled
// with PNG data.
bool NamesAPng(const std::string& file) {
  // Without this, size() - 4 would wrap around for a shorter name and substr would throw.
  if (file.size() < 4) return false;
  std::string extension = file.substr(file.size() - 4);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  // Lowering lets "shot.PNG" pass.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".png";
}

// Decimal digits only: CLI11 would also take "0x10" as 16, "010" as 8 and " 5" or "+5" as 5.
std::optional<std::uint32_t> ReadSeed(const std::string& text) {
  // 4294967295 has ten digits, so the length limit keeps stoull from overflowing; leading zeros
  // count towards it. A ten-digit text such as 4294967296 gets past here and is refused by the
  // range check below.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const unsigned long long value = std::stoull(text);
  if (value > 4294967295ull) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::uint32_t FreshSeed() {
  std::random_device device;
  return device();
}

// "390x844" into the window's and the headless frame's size.
bool ReadWindowSize(AppOptions& o) {
  // Works on the text CLI11 stored in windowSize and writes the four sizes only once both numbers
  // are valid, so a refused text leaves the defaults in place.
  const std::string& text = o.windowSize;
  const std::size_t x = text.find('x');
  // For "390x844" the x is at 3 with three digits after it. Both sides must have one to four
  // characters, which also keeps stoi within range; "x844" and "390x" fail here.
  if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 4 || text.size() - x - 1 > 4) return false;
  // Everything but the first x must be a digit, so signs, spaces and a second x are refused.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != x && (text[i] < '0' || text[i] > '9')) return false;
  }
  const int width = std::stoi(text.substr(0, x));
  const int height = std::stoi(text.substr(x + 1));
  if (width < 1 || height < 1 || width > 8192 || height > 8192) return false;
  // The window and the headless frame share the size, so one option serves both kinds of run.
  o.windowWidth = o.headlessWidth = width;
  o.windowHeight = o.headlessHeight = height;
  return true;
}

}  // namespace


CommandLineResult ParseCommandLine(int argc, const char* const* argv, const std::string& defaultDataDir,
                                   std::ostream& out, std::ostream& err) {
  CommandLineResult result;
  // The options are registered on references into result, so the parse writes straight into what
  // is returned.
  AppOptions& o = result.options;
  std::string minutes;

  CLI::App app{"Velmora: seat the guests, keep the belt full, buy the next restaurant.", "velmora"};
  app.add_option("--data-dir", o.dataDir,
                 "Where saves and analytics live (default $XDG_DATA_HOME/velmora, else ~/.local/share/velmora); "
                 "analytics are a file there, analytics.jsonl, and nothing is ever sent anywhere")
      ->type_name("DIR");
  // Kept as text, because a numeric option would let CLI11 accept the other notations ReadSeed
  // refuses.
  std::string seed;
  app.add_option("--seed", seed, "Seed of the game's random draws (default: a new one every start)")->type_name("N");
  app.add_flag("--headless", o.headless, "No window: fixed 1/60 s steps as fast as possible");
  app.add_option("--minutes", minutes, "Stop after this many minutes of game time (a decimal number, at most " +
                                           std::to_string(static_cast<int>(MaxMinutes)) + ")")
      ->type_name("M");
  app.add_option("--screenshot", o.screenshot, "Draw the last frame into this PNG file (drawn offscreen when headless)")
      ->type_name("FILE");
  app.add_flag("--mute", o.mute, "Start with the sound off (the sound button and M turn it on)");
  app.add_flag("--bot", o.bot, "Let the built-in player play (it taps like a person would)");
  // The membership check runs during the parse, so another pace ends as a usage error, and without
  // the option "machine" stays. The emptied description keeps the list of choices from being added
  // to PACE in the help.
  app.add_option("--pace", o.pace,
                 "The bot's pace: machine (decides within frames) or person (looks every 2-5 s, reacts in 1-4 s, "
                 "plays sessions of about 6 minutes with breaks)")
      ->check(CLI::IsMember({"machine", "person"}).description(""))
      ->type_name("PACE");
  app.add_option("--report", o.report, "Print the results as one JSON line at the end")
      ->check(CLI::IsMember({"json"}).description(""))
      ->type_name("json");

  AddTraceOptions(app, o.trace, o.level);
  AddDeveloperOptions(app, o);
  app.set_version_flag("--version", std::string("velmora ") + VELMORA_VERSION, "Print the version and stop");
  app.footer("Command:\n  velmora balance [OPTIONS]    Play seeded bot games in parallel and write a balancing report\n"
             "                               (velmora balance --help lists its options)");

  try {
    // CLI11 reports --help and --version by throwing too, so they also leave through the catch,
    // with run still false.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version are 0; every usage error is 2, as for the balance command.
    result.exitCode = app.exit(e, out, err) == 0 ? 0 : 2;
    return result;
  }

  // Counting the option, rather than testing the text, tells an empty value from an absent option.
  o.seedGiven = app.count("--seed") > 0;
  if (o.seedGiven) {
    const std::optional<std::uint32_t> read = ReadSeed(seed);
    if (!read) {
      // At most 40 characters of the bad value are echoed, with dots when it was cut.
      err << "--seed: expected a whole number from 0 to 4294967295 in decimal digits, got '" << seed.substr(0, 40)
          << (seed.size() > 40 ? "...'" : "'") << "\n";
      result.exitCode = 2;
      return result;
    }
    o.seed = *read;
  }
  // Drawn here so that the options carry the seed in use: the engine and the bot are both started
  // from it.
  if (!o.seedGiven) o.seed = FreshSeed();
  if (app.count("--minutes") > 0) {
    o.minutes = ReadMinutes(minutes);
    // Tests whether a number was read, not its value.
    if (!o.minutes) {
      err << MinutesError(minutes) << "\n";
      result.exitCode = 2;
      return result;
    }
  }
  if (app.count("--window-size") > 0 && !ReadWindowSize(o)) {
    err << "--window-size: expected WIDTHxHEIGHT, each a whole number from 1 to 8192 (e.g. 390x844), got '"
        << o.windowSize.substr(0, 40) << "'\n";
    result.exitCode = 2;
    return result;
  }
  // Must be refused here: later code takes an empty name to mean that no screenshot was asked for.
  if (app.count("--screenshot") > 0 && o.screenshot.empty()) {
    err << "--screenshot: the file name is empty\n";
    result.exitCode = 2;
    return result;
  }
  if (app.count("--screenshot") > 0 && !NamesAPng(o.screenshot)) {
    err << "--screenshot: " << o.screenshot << " does not end in .png; screenshots are written as PNG images only\n";
    result.exitCode = 2;
    return result;
  }
  if (app.count("--capture-food-icons") > 0 && o.captureFoodIcons.empty()) {
    err << "--capture-food-icons: the folder name is empty\n";
    result.exitCode = 2;
    return result;
  }
  // Comes before the default is filled in; afterwards an explicitly empty directory would look
  // like one not given.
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
  const std::pair<const char*, const std::string*> outputs[] = {
      {"--trace", &o.trace}, {"--sound-trace", &o.soundTrace}, {"--screenshot", &o.screenshot}, {"--probe", &o.probe}};
  for (const auto& [option, file] : outputs) {
    // An empty answer means the file may be used; otherwise the answer is the message to print.
    // The data directory must be final by now, since the names are compared with it.
    const std::string refused = RefuseOutputFile(option, *file, o.dataDir);
    if (refused.empty()) continue;
    err << refused << "\n";
    result.exitCode = 2;
    return result;
  }
  result.run = true;
  return result;
}

}  // namespace VelmoraApp
