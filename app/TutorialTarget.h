#pragma once
// TutorialTarget: where the tutorial's current stage wants the next tap, found from the very object
// or button the stage is about: the zone under its arrow, the scripted guest and then the chair it
// must sit on, the chef once an upgrade is affordable, the highlighted button of the upgrade screen
// (or its close button while the stage has nothing there); while a stage waits for coins, what the
// floor always asks: a waiting guest to select, then a chair lit for it. A developer's and a test's view of the
// tutorial (the page's probe, the window's --probe file); the game never reads it.
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace VelmoraApp {

class ScreenTargets;

struct TutorialTarget {
  std::string stage;            // the current stage's name, empty when none runs
  bool complete = false;        // the tutorial is done (or was before this start)
  const char* what = nullptr;   // "zone", "guest", "chair", "chef", "button", "close", "point",
                                // "waiting-guest", "free-chair"
  std::optional<Platform::Vector2> tap;  // screen pixels, origin bottom left; none while the stage waits

  static TutorialTarget Find(ScreenTargets& targets);
};

}  // namespace VelmoraApp
