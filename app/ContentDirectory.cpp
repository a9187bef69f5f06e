/*
 * Finds the folder the game reads its content from. ThisProgramsContentPlaces gathers the
 * candidates from the process and the build, and FindContentDirectory picks among them using only
 * what it is handed and the file system.
 */
#include "ContentDirectory.h"

#include <cstdlib>
#include <system_error>

#ifndef VELMORA_INSTALLED_CONTENT
#define VELMORA_INSTALLED_CONTENT "../share/games/velmora"
#endif
#ifndef VELMORA_FORMER_INSTALLED_CONTENT
#define VELMORA_FORMER_INSTALLED_CONTENT "../share/velmora"
#endif
#ifndef VELMORA_BUILD_DIR
#define VELMORA_BUILD_DIR ""
#endif
#ifndef VELMORA_SOURCE_CONTENT
#define VELMORA_SOURCE_CONTENT ""
#endif

namespace VelmoraApp {
namespace {

namespace fs = std::filesystem;

// The empty check matters: an empty path joined with levels.json would name a file in the working
// directory. A file system error counts as no levels instead of throwing.
bool HoldsLevels(const fs::path& dir) {
  std::error_code ec;
  return !dir.empty() && fs::is_regular_file(dir / "levels.json", ec);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

}  // namespace

fs::path FindContentDirectory(const ContentPlaces& places) {
  // Taken as given, without looking for levels.json, so a set variable ends the search.
  if (!places.fromEnvironment.empty()) return places.fromEnvironment;
  if (!places.executableDir.empty()) {
    for (const fs::path& relative : {places.installedRelative, places.formerInstalledRelative}) {
      if (relative.empty()) continue;
      // From /usr/games, "../share/games/velmora" becomes /usr/share/games/velmora.
      const fs::path installed = (places.executableDir / relative).lexically_normal();
      if (HoldsLevels(installed)) return installed;
    }
  }
  if (SameFolder(places.executableDir, places.buildDir) && HoldsLevels(places.sourceContent)) return places.sourceContent;
  return {};
}

ContentPlaces ThisProgramsContentPlaces() {
  ContentPlaces places;
  if (const char* env = std::getenv("VELMORA_CONTENT"); env && *env) places.fromEnvironment = env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read the folder stays empty, which rules out the installed places and
  // the source tree.
  if (!ec) places.executableDir = exe.parent_path();
  places.installedRelative = VELMORA_INSTALLED_CONTENT;
  places.formerInstalledRelative = VELMORA_FORMER_INSTALLED_CONTENT;
  places.buildDir = VELMORA_BUILD_DIR;
  places.sourceContent = VELMORA_SOURCE_CONTENT;
  return places;
}

}  // namespace VelmoraApp
