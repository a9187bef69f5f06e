#pragma once
// FloorGenerator: level files of any size for measuring how the frame grows with the floor. One chef
// at the west end of a straight belt, `chairs` chairs along its two long sides (1.2 m apart, facing
// the belt), five waiting slots, everything bought from the start. The chef's second recipe is never
// unlocked, so guests who want only that dish stay seated and the floor holds still while measured.
#include <string>

namespace VelmoraProofBench {

struct GeneratedFloor {
  std::string text;       // the level file
  int chairs = 0;
  int beltCapacity = 0;   // two slots per chair
};

class FloorGenerator {
public:
  static constexpr const char* UncookedItemID = "gen-never";

  static GeneratedFloor Make(int chairs);
};

}  // namespace VelmoraProofBench
