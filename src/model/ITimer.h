#pragma once
// The read side of a countdown: its events and its two times.
#include "platform/core/Event.h"

namespace VelmoraModel::Utils {

class ITimer {
public:
  virtual ~ITimer() = default;

  Platform::Sink<> Started() { return _started; }
  Platform::Sink<> Stopped() { return _stopped; }
  Platform::Sink<> Completed() { return _completed; }
  Platform::Sink<> Updated() { return _updated; }

  // The duration of the current countdown; 0 until first started.
  virtual float TotalTime() const = 0;
  // Seconds left; 0 means idle.
  virtual float TimeLeft() const = 0;

protected:
  Platform::Event<> _started;
  Platform::Event<> _stopped;
  Platform::Event<> _completed;
  Platform::Event<> _updated;
};

}  // namespace VelmoraModel::Utils
