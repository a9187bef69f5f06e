// The parts of WindowEvents that the desktop's SDL events and the browser's events share: the sizes,
// window points to screen space, and the finger slots.
#include "platform/window/WindowEvents.h"

#include <algorithm>

namespace Platform {

void WindowEvents::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  _windowWidth = std::max(1, windowWidth);
  _windowHeight = std::max(1, windowHeight);
  _drawableWidth = std::max(1, drawableWidth);
  _drawableHeight = std::max(1, drawableHeight);
}

Vector2 WindowEvents::ToScreen(float windowX, float windowY) const {
  const float sx = static_cast<float>(_drawableWidth) / static_cast<float>(_windowWidth);
  const float sy = static_cast<float>(_drawableHeight) / static_cast<float>(_windowHeight);
  return {windowX * sx, static_cast<float>(_drawableHeight) - windowY * sy};
}

int WindowEvents::FingerSlot(std::int64_t fingerId) {
  for (int i = 1; i < 10; ++i) {
    if (_fingerUsed[i] && _fingers[i] == fingerId) return i;
  }
  for (int i = 1; i < 10; ++i) {
    if (!_fingerUsed[i]) {
      _fingerUsed[i] = true;
      _fingers[i] = fingerId;
      return i;
    }
  }
  return -1;  // more fingers than the touch list holds: ignored
}

void WindowEvents::ReleaseFinger(std::int64_t fingerId) {
  for (int i = 1; i < 10; ++i) {
    if (_fingerUsed[i] && _fingers[i] == fingerId) _fingerUsed[i] = false;
  }
}

}  // namespace Platform
