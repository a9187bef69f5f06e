#include "platform/window/FramePacer.h"

namespace Platform {

FramePacer::FramePacer(double framesPerSecond) : _period(framesPerSecond > 0.0 ? 1.0 / framesPerSecond : 0.0) {}

double FramePacer::Delay(double now) {
  if (_deadline < 0.0) {
    _deadline = now + _period;
    return 0.0;
  }
  double wait = _deadline - now;
  if (wait > 0.0) {
    _deadline += _period;
    return wait;
  }
  // Late: start now, and count the next period from now.
  _deadline = now + _period;
  return 0.0;
}

}  // namespace Platform
