/*
 * Registers the options for working on the game on the same CLI11 app as the player's options. It
 * only binds them to fields of AppOptions; ParseCommandLine checks the values after the parse.
 */
#include "DeveloperOptions.h"

#include <CLI/CLI.hpp>

#include "AppOptions.h"

namespace VelmoraApp {

// CLI11 keeps references to the fields, so options must stay alive and in place until the parse is
// over.
void AddDeveloperOptions(CLI::App& app, AppOptions& options) {
  const std::string group = "Developer";
  app.add_flag("--test-canvas", options.testCanvas,
               "Show the test canvas: type an amount (e.g. 250, 1.5k), press Add, and it is in the wallet")
      ->group(group);
  app.add_option("--sound-trace", options.soundTrace,
                 "Write each sound effect the window plays, with its game time, to this JSON-lines file")
      ->type_name("FILE")
      ->group(group);
  app.add_option("--capture-food-icons", options.captureFoodIcons,
                 "Write the icon of every dish of the game's restaurants into this folder as PNG files (drawn "
                 "offscreen, no save touched), then stop")
      ->type_name("DIR")
      ->group(group);
  app.add_flag("--no-music", options.noMusic, "Play the sound effects without the music (the sound button still mutes both)")
      ->group(group);
  app.add_option("--probe", options.probe,
                 "Write where the tutorial wants the next tap to this JSON-lines file (window only)")
      ->type_name("FILE")
      ->group(group);
  // Only the text is stored here; ReadWindowSize later turns it into the window and headless
  // sizes.
  app.add_option("--window-size", options.windowSize,
                 "Open the window (or draw the headless frame) at this size, e.g. 390x844")
      ->type_name("WxH")
      ->group(group);
}

}  // namespace VelmoraApp
