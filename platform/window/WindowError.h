#pragma once
// WindowError: the window cannot be opened (no display, no OpenGL 3.3). The message is one line fit to
// show the player as it is.
#include <stdexcept>

namespace Platform {

class WindowError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace Platform
