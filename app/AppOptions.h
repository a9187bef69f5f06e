#pragma once
// AppOptions: what the command line asks of one start of the game.
#include <cstdint>
#include <optional>
#include <string>

namespace VelmoraApp {

struct AppOptions {
  std::string dataDir;                 // always set after parsing: given, or the default
  std::uint32_t seed = 0;
  bool seedGiven = false;              // without --seed every start draws a new one
  bool headless = false;               // null renderer, fixed 1/60 s steps as fast as possible
  std::optional<double> minutes;       // stop after this much game time
  std::string screenshot;              // draw the last frame into this PNG
  bool mute = false;
  bool bot = false;                    // the built-in player taps for you
  std::string pace = "machine";        // the bot's pace: "machine" or "person" (bot/Bot.h)
  std::string report;                  // "json": one line of results at the end
  // Balancing runs (balance/TraceOptions.h).
  std::string trace;                   // write the run's trace to this file
  std::string level;                   // open this level file at the start
  int windowWidth = 540;               // the 1080 x 1920 reference layout at half size
  int windowHeight = 960;
  int headlessWidth = 1080;            // the headless frame (and its screenshot)
  int headlessHeight = 1920;
  // Developer options (DeveloperOptions.h).
  bool testCanvas = false;             // show the test canvas over each level
  std::string soundTrace;              // write the window's sound effects to this file
  std::string captureFoodIcons;        // write the dish icons into this folder, then stop
  bool noMusic = false;                // the effects without the music loop
  std::string windowSize;              // "WxH": sets the window and headless sizes above
  std::string probe;                   // write where the tutorial wants the next tap to this file
};

}  // namespace VelmoraApp
