#pragma once
// InterfaceTour: every screen of one level opened on a headless stage at one window shape, each
// measured by InterfaceCheck: the floor's interface with everything bought (coins, the sound and map
// buttons), each chef's upgrade screen as it first opens (a LOCKED row tapped, so it says what opens
// it) and again with everything on it bought; and the restaurant map of a level list.
// Screens are opened and closed by taps, as a player opens them.
#include <filesystem>
#include <string>
#include <vector>

#include "layout/InterfaceCheck.h"

namespace VelmoraApp {

class InterfaceTour {
public:
  // The faults of every screen, each naming the level, the shape and the screen. A screen that
  // cannot be opened is a fault too. Throws what LevelStage throws for a level that does not load.
  static std::vector<std::string> Run(const std::filesystem::path& level, int width, int height,
                                      const InterfaceCheck::Minimums& minimums);

  // The map of a level list's restaurants, opened from the first one with everything bought, as it
  // opens and again once the next restaurant is bought.
  static std::vector<std::string> RunMap(const std::filesystem::path& levelList, int width, int height,
                                         const InterfaceCheck::Minimums& minimums);

  // Pictures of the floor's interface and of the first chef's upgrade screen of `level` at this
  // shape, and (given a level list) of the list's restaurant map opened from its first restaurant,
  // drawn offscreen into `folder` as <stem>-hud.png, <stem>-chef.png and <stem>-map.png; false (with
  // a line on `err`) when one could not be made.
  static bool Pictures(const std::filesystem::path& level, const std::filesystem::path& levelList, int width, int height,
                       const std::filesystem::path& folder, const std::string& stem, std::ostream& err);
};

}  // namespace VelmoraApp
