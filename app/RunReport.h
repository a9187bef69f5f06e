#pragma once
// RunReport: the results of one run, printed by --report json as one JSON object on one line:
//   {"level":"content/levels/restaurant1.json","game_seconds":60.0,"wall_seconds":0.4,
//    "first_frame_seconds":0.02,"frames":3600,
//    "coins":"1234","guests_served":12,"guests_angry":1,"zones_bought":5,"zones_total":14,
//    "tutorial_complete":true,"restaurants_owned":1,"guests_seated_by_host":0}
#include <string>

namespace VelmoraApp {

struct RunReport {
  std::string level;          // scene path of the open level
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double firstFrameSeconds = 0.0;  // from the start of the run to the end of its first frame (shown, in a window)
  long long frames = 0;
  std::string coins = "0";    // the wallet in plain decimal digits (money has no upper bound)
  int guestsServed = 0;       // guests that ate and paid
  int guestsAngry = 0;        // guests that gave up waiting
  int zonesBought = 0;        // of the open level
  int zonesTotal = 0;
  bool tutorialComplete = false;
  int restaurantsOwned = 0;
  int guestsSeatedByHost = 0;  // of the guests seated in this run, those the host seated

  std::string ToJsonLine() const;
};

}  // namespace VelmoraApp
