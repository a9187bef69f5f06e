/*
 * Replaces the world's surface size whole; a zero or negative side throws before anything changes.
 */
#include "platform/scene/Screen.h"

#include "platform/core/Exceptions.h"

namespace Platform {

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("Screen size must be positive");
  Size() = State{width, height};
}

}  // namespace Platform
