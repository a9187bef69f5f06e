#pragma once
// Where saves live: $XDG_DATA_HOME/velmora, else ~/.local/share/velmora. A relative XDG_DATA_HOME is
// ignored, as the XDG rules say. Empty when neither variable gives an absolute place.
#include <string>

namespace VelmoraApp {

std::string DefaultDataDirectory(const char* xdgDataHome, const char* home);
// The same from the process environment.
std::string DefaultDataDirectory();

}  // namespace VelmoraApp
