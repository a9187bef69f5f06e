#include "platform/window/FramePacer.h"

namespace Platform {

FramePacer::FramePacer(double framesPerSecond) : _period(framesPerSecond > 0.0 ? 1.0 / framesPerSecond : 0.0) {}

double FramePacer::Delay(double now) {
  if (!_started) {
    _started = true;
    _deadline = now + _period;
    return 0.0;
  }
  double wait = _deadline - now;
  if (wait > _period) {
    // The clock stepped back (a monotonic clock should not, but a suspended machine or a
    // virtual one can): never wait longer than a frame; count from now.
    _deadline = now + _period;
    return _period;
  }
  if (wait > 0.0) {
    _deadline += _period;
    return wait;
  }
  // Late: start now, and count the next period from now.
  _deadline = now + _period;
  return 0.0;
}

}  // namespace Platform
