#pragma once
// A countdown advanced by explicit ticks. Overshoot past zero is dropped.
#include "model/ITimer.h"

namespace VelmoraModel::Utils {

class Timer : public ITimer {
public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  float TotalTime() const override { return _totalTime; }
  float TimeLeft() const override { return _timeLeft; }

  // Sets both times to `time`, then raises Started. Start(0) leaves the timer idle.
  void Start(float time);
  // Advances by `tick` seconds: Updated on every tick of a running timer, then Completed when it
  // reached zero. An idle timer ignores ticks.
  void Tick(float tick);
  // Idles the timer and raises Stopped (not Completed); TotalTime stays.
  void Stop();

private:
  float _totalTime = 0;
  float _timeLeft = 0;
};

}  // namespace VelmoraModel::Utils
