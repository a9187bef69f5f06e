#pragma once
// The boot scene: the level loader, the play-time analytics and the start-up components (all kept
// across level loads), and the BootLoader that opens the right level at once.
#include <memory>
#include "levels/LevelsDataBase.h"

namespace VelmoraLevels {

class BootScene {
public:
  static constexpr const char* ScenePath = "Boot";

  // Builds the boot scene in place of whatever is open; the level scene replaces it before this
  // returns. The database is kept for the level selection screens of every level.
  static void Build(std::shared_ptr<const Data::LevelsDataBase> levels);
  // Registers the scene loader of the game: level files of the content directory.
  static void Install();
  // The database the game started with (set by Build), or the content's own when Build was not run.
  static std::shared_ptr<const Data::LevelsDataBase> Levels();
};

}  // namespace VelmoraLevels
