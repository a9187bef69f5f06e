/*
 * Picks the default save folder from two environment values, the first absolute one winning; the
 * overload without parameters supplies them.
 */
#include "DataDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace VelmoraApp {
namespace {

// Null, as getenv gives for an unset variable, counts as not absolute.
bool IsAbsolute(const char* path) { return path && *path && std::filesystem::path(path).is_absolute(); }

}  // namespace

std::string DefaultDataDirectory(const char* xdgDataHome, const char* home) {
  if (IsAbsolute(xdgDataHome)) return (std::filesystem::path(xdgDataHome) / "velmora").string();
  if (IsAbsolute(home)) return (std::filesystem::path(home) / ".local" / "share" / "velmora").string();
  return {};
}

std::string DefaultDataDirectory() { return DefaultDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace VelmoraApp
