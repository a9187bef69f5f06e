#pragma once
// FramePacer: keeps frames at a steady rate when the display does not (no vsync, or vsync refused).
// Each frame has a deadline one period after the last; the pacer says how long to sleep to reach it.
// A frame that ran late moves the deadlines on instead of rushing to catch up, and a clock that steps
// back never makes it wait longer than one period.
namespace Platform {

class FramePacer {
public:
  explicit FramePacer(double framesPerSecond = 60.0);

  // Seconds to wait at time `now` (seconds on a steady clock) before starting the next frame; the
  // next deadline is set from the one reached.
  double Delay(double now);
  double period() const { return _period; }

private:
  double _period;
  double _deadline = 0.0;
  bool _started = false;  // the first frame sets the first deadline
};

}  // namespace Platform
