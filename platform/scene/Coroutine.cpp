/*
 * Runs the routines that components start, from frame allocation to the final destroy. Start puts
 * a routine in a slot and runs it to its first wait; the awaiters record in that slot what it
 * waits for, and ResumeTimed or ResumeEndOfFrame resumes it once the wait is over. Finish empties
 * the slot for reuse and raises its generation, so older handles stop matching. Stop and StopAll
 * do not destroy a routine whose body is on the stack: they mark it, and Resume finishes it once
 * it suspends.
 */
#include "platform/scene/Coroutine.h"

#include <exception>
#include <new>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Time.h"

namespace Platform {

namespace Detail {

namespace {

// Routine frames are pooled by size class (64-byte steps up to 4 KB) on intrusive free lists, so
// starting routines again and again does not reach the heap once the pool has warmed up.
constexpr std::size_t FrameQuantum = 64;
constexpr std::size_t FrameClasses = 64;

struct FreeFrame {
  FreeFrame* next;
};

// Memory only, so a thread's worlds share its lists; they go back to the heap with the thread.
struct FreeFrames {
  FreeFrame* lists[FrameClasses + 1] = {};
  ~FreeFrames() {
    for (FreeFrame*& list : lists) {
      while (FreeFrame* frame = list) {
        list = frame->next;
        ::operator delete(frame);
      }
    }
  }
};
thread_local FreeFrames t_freeFrames;

// Rounds up to whole 64-byte steps: 64 bytes give class 1, 65 give class 2, 4096 give class 64,
// and 4097 give class 65, which bypasses the pool.
std::size_t FrameClass(std::size_t size) { return (size + FrameQuantum - 1) / FrameQuantum; }

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
  const std::size_t cls = FrameClass(size);
  if (cls > FrameClasses) return ::operator new(size);
  if (FreeFrame* frame = t_freeFrames.lists[cls]) {
    t_freeFrames.lists[cls] = frame->next;
    return frame;
  }
  return ::operator new(cls * FrameQuantum);
}

// The size must be the one the frame was allocated with, since it picks the list. The link is
// written over the dead frame's own bytes, so pooling needs no extra memory.
void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
  const std::size_t cls = FrameClass(size);
  if (cls > FrameClasses) {
    ::operator delete(frame);
    return;
  }
  auto* node = static_cast<FreeFrame*>(frame);
  node->next = t_freeFrames.lists[cls];
  t_freeFrames.lists[cls] = node;
}

void SetRoutineWait(RoutineState* routine, WaitKind kind, double seconds) noexcept {
  const std::int64_t frame = Time::frameCount();
  routine->wait = kind;
  routine->poll = nullptr;
  routine->pollContext = nullptr;
  switch (kind) {
    case WaitKind::EndOfFrame:
      // A wait begun inside the end-of-frame pass moves to the next frame; otherwise a routine
      // started there in a later slot would resume in the same pass.
      routine->resumeFrame = RoutineScheduler::Instance().inEndOfFrame() ? frame + 1 : frame;
      break;
    case WaitKind::Seconds:
      routine->resumeFrame = frame + 1;
      routine->wakeTime = Time::timeAsDouble() + seconds;
      break;
    default:
      routine->resumeFrame = frame + 1;
      break;
  }
}

void SetRoutinePoll(RoutineState* routine, bool (*poll)(void*), void* context) noexcept {
  routine->wait = WaitKind::Until;
  routine->poll = poll;
  routine->pollContext = context;
  routine->resumeFrame = Time::frameCount() + 1;
}

void SetRoutineCurrent(RoutineState* routine, std::coroutine_handle<> current) noexcept { routine->current = current; }

RoutineScheduler& RoutineScheduler::Instance() { return InWorld<RoutineScheduler>(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Coroutine routine) {
  if (!routine.Valid()) return {};
  if (owner.IsDestroyed() || !owner.isActiveAndEnabled()) {
    Log::Warning("Coroutine couldn't be started because '" + owner.name() + "' is not active");
    return {};
  }
  std::uint32_t slot;
  if (!_free.empty()) {
    slot = _free.back();
    _free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
    _slots.back().index = slot;
  }
  RoutineState& state = _slots[slot];
  state.root = routine.Release();
  state.current = state.root;
  state.owner = &owner;
  state.wait = WaitKind::None;
  state.active = true;
  state.running = false;
  state.stopRequested = false;
  // The awaiters reach the slot through the promise, so this must be set before the body first
  // runs.
  state.root.promise().routine = &state;
  ++owner._routineCount;
  // Taken before Resume, because the body may end in its first run; Finish then raises the
  // generation and this handle reads as not running.
  RoutineHandle handle(slot, state.generation);
  Resume(state);
  return handle;
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
  if (handle._generation == 0 || handle._slot >= _slots.size()) return false;
  const RoutineState& state = _slots[handle._slot];
  return state.active && !state.stopRequested && state.generation == handle._generation;
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
  if (IsRunning(handle)) {
    RoutineState& state = _slots[handle._slot];
    if (state.running) {
      state.stopRequested = true;  // its body is on the stack: finish when it suspends
    } else {
      Finish(state);
    }
  }
  handle.Reset();
}

void RoutineScheduler::StopAll(Component& owner) {
  for (std::size_t i = 0; i < _slots.size() && owner._routineCount > 0; ++i) {
    RoutineState& state = _slots[i];
    if (!state.active || state.owner != &owner || state.stopRequested) continue;
    if (state.running) {
      state.stopRequested = true;
    } else {
      Finish(state);
    }
  }
}

// The slot is used again after the body returns, and the body may start other routines, so adding
// slots must not move existing ones.
void RoutineScheduler::Resume(RoutineState& state) {
  state.wait = WaitKind::None;
  state.running = true;
  state.current.resume();
  state.running = false;
  if (state.stopRequested) {
    Finish(state);
    return;
  }
  if (state.root.done()) {
    // The error lives in the frame that Finish destroys, so it is copied out first and thrown once
    // the slot is free.
    std::exception_ptr error = state.root.promise().error;
    Finish(state);
    if (error) std::rethrow_exception(error);
  }
}

void RoutineScheduler::Finish(RoutineState& state) {
  Coroutine::Handle root = state.root;
  Component* owner = state.owner;
  state.root = {};
  state.current = {};
  state.owner = nullptr;
  state.wait = WaitKind::None;
  state.poll = nullptr;
  state.pollContext = nullptr;
  state.active = false;
  state.running = false;
  state.stopRequested = false;
  ++state.generation;
  if (owner) --owner->_routineCount;
  _free.push_back(state.index);
  // Destroyed last, through a local copy: destructors of the body's locals may call the scheduler,
  // which by now sees a free slot. Nested bodies go with the root, as their awaiters own them.
  if (root) root.destroy();
}

bool RoutineScheduler::Due(const RoutineState& state, std::int64_t frame, double now) const {
  if (frame < state.resumeFrame) return false;
  switch (state.wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Seconds:
      // The small margin lets a clock that falls short of the wake time through rounding alone
      // still count as due.
      return now + 1e-9 >= state.wakeTime;
    case WaitKind::Until:
      return state.poll(state.pollContext);
    default:
      return false;
  }
}

void RoutineScheduler::ResumeTimed() {
  const std::int64_t frame = Time::frameCount();
  const double now = Time::timeAsDouble();
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    RoutineState& state = _slots[i];
    if (!state.active || state.running || state.stopRequested) continue;
    if (state.owner->IsDestroyed()) continue;
    if (!Due(state, frame, now)) continue;
    Resume(state);
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  const std::int64_t frame = Time::frameCount();
  _inEndOfFrame = true;
  // Resume can throw a routine's error out of this pass; the flag must drop then too, or later
  // end-of-frame waits would slip a frame.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{_inEndOfFrame};
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    RoutineState& state = _slots[i];
    if (!state.active || state.running || state.stopRequested) continue;
    if (state.wait != WaitKind::EndOfFrame || frame < state.resumeFrame) continue;
    if (state.owner->IsDestroyed()) continue;
    Resume(state);
  }
}

void RoutineScheduler::Clear() {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i].active) Finish(_slots[i]);
  }
  _slots.clear();
  _free.clear();
}

}  // namespace Detail

bool RoutineHandle::IsRunning() const { return Detail::RoutineScheduler::Instance().IsRunning(*this); }

}  // namespace Platform
