/*
 * Counts time down through Tick, with a zero _timeLeft doubling as the idle state.
 */
#include "model/Timer.h"

namespace VelmoraModel::Utils {

void Timer::Start(float time) {
  _totalTime = time;
  _timeLeft = time;
  Started.Invoke();
}

void Timer::Tick(float tick) {
  if (_timeLeft == 0) return;
  _timeLeft -= tick;
  Updated.Invoke();
  if (_timeLeft > 0) return;
  // Set before Completed is raised, so a handler that calls Start keeps its new time.
  _timeLeft = 0;
  Completed.Invoke();
}

void Timer::Stop() {
  _timeLeft = 0;
  Stopped.Invoke();
}

}  // namespace VelmoraModel::Utils
