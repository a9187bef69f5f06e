/*
 * Runs a countdown in which a time left of exactly zero means idle.
 */
#include "model/Timer.h"

namespace VelmoraModel::Utils {

void Timer::Start(float time) {
  _totalTime = time;
  _timeLeft = time;
  _started.Invoke();
}

void Timer::Tick(float tick) {
  if (_timeLeft == 0) return;
  _timeLeft -= tick;
  _updated.Invoke();
  if (_timeLeft > 0) return;
  // Clamped before Completed is raised, so a handler that calls Start keeps its new time.
  _timeLeft = 0;
  _completed.Invoke();
}

void Timer::Stop() {
  _timeLeft = 0;
  _stopped.Invoke();
}

}  // namespace VelmoraModel::Utils
