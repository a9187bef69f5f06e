#pragma once
// The read side of a countdown: its events and its two times.
#include "platform/core/Event.h"

namespace VelmoraModel::Utils {

class ITimer {
public:
  virtual ~ITimer() = default;

  Platform::Event<> Started;
  Platform::Event<> Stopped;
  Platform::Event<> Completed;
  Platform::Event<> Updated;

  // The duration of the current countdown; 0 until first started.
  virtual float TotalTime() const = 0;
  // Seconds left; 0 means idle.
  virtual float TimeLeft() const = 0;
};

}  // namespace VelmoraModel::Utils
