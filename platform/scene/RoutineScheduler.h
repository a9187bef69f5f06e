#pragma once
// The engine's side of routines: which are running, what each waits for, and resuming them in the
// routine step and at the end of the frame. Game code uses Component::StartCoroutine instead.
#include <coroutine>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/scene/Coroutine.h"

namespace Platform {
class Component;
}

namespace Platform::Detail {

struct RoutineState {
  Coroutine::Handle root;
  std::coroutine_handle<> current;  // the innermost running body (nested routines)
  Component* owner = nullptr;
  WaitKind wait = WaitKind::None;
  std::int64_t resumeFrame = 0;
  double wakeTime = 0.0;
  bool (*poll)(void*) = nullptr;
  void* pollContext = nullptr;
  std::uint32_t index = 0;       // slot number
  std::uint32_t generation = 1;
  bool active = false;
  bool running = false;
  bool stopRequested = false;
};

class RoutineScheduler {
public:
  static RoutineScheduler& Instance();

  RoutineHandle Start(Component& owner, Coroutine routine);
  void Stop(RoutineHandle& handle);
  void StopAll(Component& owner);
  bool IsRunning(const RoutineHandle& handle) const;

  void ResumeTimed();       // the routine step after Update: next-frame, seconds and polled waits
  void ResumeEndOfFrame();  // end-of-frame waits
  void Clear();             // stops everything (engine shutdown)

  bool inEndOfFrame() const { return _inEndOfFrame; }

private:
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  bool Due(const RoutineState& state, std::int64_t frame, double now) const;

  std::deque<RoutineState> _slots;  // stable addresses: promises point at their state
  std::vector<std::uint32_t> _free;
  bool _inEndOfFrame = false;
};

}  // namespace Platform::Detail
