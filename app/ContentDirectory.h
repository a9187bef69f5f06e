#pragma once
// Where the game's content (level database, level files, icon) lives, looked for in this order:
//   1. VELMORA_CONTENT, when set;
//   2. the installed place beside the executable (<prefix>/share/games/velmora for <prefix>/bin/velmora
//      or <prefix>/games/velmora, as Debian's games keep theirs: never inside <prefix>/share/velmora,
//      which for the prefix ~/.local is the player's save);
//   3. where earlier versions installed it (<prefix>/share/velmora), for an install not yet renewed;
//   4. the source tree the game was built from, only for the executable still in its build folder.
// The working directory is never looked at: a folder named "content" where the player happens to
// start the game must not replace the game's own levels.
#include <filesystem>
#include <string>

namespace VelmoraApp {

struct ContentPlaces {
  std::string fromEnvironment;         // VELMORA_CONTENT, empty when unset
  std::filesystem::path executableDir;  // the folder of the running executable
  std::filesystem::path installedRelative;  // from the executable's folder to the installed content
  std::filesystem::path formerInstalledRelative;  // the same, to where earlier versions installed it
  std::filesystem::path buildDir;       // the folder the executable was built into
  std::filesystem::path sourceContent;  // the source tree's content folder
};

// The content folder; empty when none of the places holds a level database (levels.json).
std::filesystem::path FindContentDirectory(const ContentPlaces& places);

// The places of this process: its environment, /proc/self/exe and what the build compiled in.
ContentPlaces ThisProgramsContentPlaces();

}  // namespace VelmoraApp
