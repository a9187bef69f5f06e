#pragma once
// Game: the one place that starts Velmora on a running engine. The window, the headless run and the
// scenario tests all come through here, so they play the same game.
//
//   Platform::Runtime::Start(config);     // engine, store and area systems
//   Velmora::Game::Start();               // the boot scene opens the remembered (or first) level
//   ... Engine::Step(dt) ...
//   Platform::Runtime::Stop();
#include <memory>

#include "levels/LevelsDataBase.h"

namespace Velmora {

class Game {
public:
  // Installs the game's scene loader and default templates on the current engine run. Every run
  // needs it (engine shutdown forgets them); calling it twice in one run is harmless.
  static void Install();
  // Install, then builds the boot scene with the content's level database; the level scene replaces
  // it before this returns. Faults of the level files reach the caller (a LevelFileException).
  static void Start();
  // The same with a database of the caller's (tests, the balance runs of one level).
  static void Start(std::shared_ptr<const VelmoraLevels::Data::LevelsDataBase> levels);
};

}  // namespace Velmora
