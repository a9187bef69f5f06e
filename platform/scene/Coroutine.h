#pragma once
// Timed routines on C++20 coroutines. A routine is a member function returning Coroutine:
//
//   Coroutine Blink() {
//     while (true) {
//       co_await WaitForSeconds{0.5f};   // seconds of game time
//       Toggle();
//       co_await NextFrame{};            // the next frame's routine step
//       co_await WaitForEndOfFrame{};    // after the after-update steps of this frame
//       co_await WaitUntil{[this] { return _ready; }};  // polled in each routine step
//       co_await Other();                // runs another routine body to its end first
//     }
//   }
//
// Started with Component::StartCoroutine; owned by that component and stopped when it is disabled or
// destroyed or its object deactivated. Routine frames come from a pool, and waiting never allocates.
// This is the only header the game includes for coroutines.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace Platform {

struct NextFrame {};
struct WaitForSeconds {
  float seconds = 0.0f;
};
struct WaitForEndOfFrame {};
template <class F>
struct WaitUntil {
  F predicate;
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;
template <class F>
struct WaitWhile {
  F predicate;
};
template <class F>
WaitWhile(F) -> WaitWhile<F>;

namespace Detail {
enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, EndOfFrame, Until };
struct RoutineState;
class RoutineScheduler;
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;
void SetRoutineWait(RoutineState* routine, WaitKind kind, double seconds) noexcept;
void SetRoutinePoll(RoutineState* routine, bool (*poll)(void*), void* context) noexcept;
void SetRoutineCurrent(RoutineState* routine, std::coroutine_handle<> current) noexcept;
}  // namespace Detail

class Coroutine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Detail::RoutineState* routine = nullptr;
    Handle parent;  // the routine body awaiting this one, when nested
    std::exception_ptr error;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) noexcept {
        promise_type& p = self.promise();
        if (p.parent) {
          Detail::SetRoutineCurrent(p.routine, p.parent);
          return p.parent;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    static void* operator new(std::size_t size) { return Detail::AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { Detail::FreeRoutineFrame(frame, size); }

    struct WaitAwaiter {
      Detail::WaitKind kind;
      double seconds;
      bool await_ready() noexcept { return false; }
      void await_suspend(Handle self) noexcept { Detail::SetRoutineWait(self.promise().routine, kind, seconds); }
      void await_resume() noexcept {}
    };
    WaitAwaiter await_transform(NextFrame) noexcept { return {Detail::WaitKind::NextFrame, 0.0}; }
    WaitAwaiter await_transform(WaitForSeconds w) noexcept { return {Detail::WaitKind::Seconds, w.seconds}; }
    WaitAwaiter await_transform(WaitForEndOfFrame) noexcept { return {Detail::WaitKind::EndOfFrame, 0.0}; }

    template <class F, bool Expected>
    struct PollAwaiter {
      F predicate;
      static bool Poll(void* context) { return static_cast<bool>((*static_cast<F*>(context))()) == Expected; }
      bool await_ready() { return static_cast<bool>(predicate()) == Expected; }
      void await_suspend(Handle self) noexcept { Detail::SetRoutinePoll(self.promise().routine, &Poll, &predicate); }
      void await_resume() noexcept {}
    };
    template <class F>
    PollAwaiter<F, true> await_transform(WaitUntil<F> w) {
      return {std::move(w.predicate)};
    }
    template <class F>
    PollAwaiter<F, false> await_transform(WaitWhile<F> w) {
      return {std::move(w.predicate)};
    }

    // Owns the nested body's frame for as long as the awaiting body waits on it.
    struct NestedAwaiter {
      Handle child;
      explicit NestedAwaiter(Handle h) : child(h) {}
      NestedAwaiter(const NestedAwaiter&) = delete;
      NestedAwaiter& operator=(const NestedAwaiter&) = delete;
      NestedAwaiter(NestedAwaiter&& other) noexcept : child(std::exchange(other.child, nullptr)) {}
      ~NestedAwaiter() {
        if (child) child.destroy();
      }
      bool await_ready() noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(Handle self) noexcept {
        promise_type& c = child.promise();
        c.routine = self.promise().routine;
        c.parent = self;
        Detail::SetRoutineCurrent(c.routine, child);
        return child;
      }
      void await_resume() {
        if (child && child.promise().error) std::rethrow_exception(child.promise().error);
      }
    };
    NestedAwaiter await_transform(Coroutine child) noexcept { return NestedAwaiter(child.Release()); }
  };

  Coroutine() = default;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  Coroutine(Coroutine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
  }
  ~Coroutine() {
    if (_handle) _handle.destroy();
  }

  bool Valid() const { return static_cast<bool>(_handle); }
  Handle Release() { return std::exchange(_handle, nullptr); }

private:
  explicit Coroutine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

// Names a started routine; stopping through it is safe after the routine has ended.
class RoutineHandle {
public:
  RoutineHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Reset() { *this = RoutineHandle(); }

private:
  friend class Detail::RoutineScheduler;
  RoutineHandle(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;  // 0: no routine
};

}  // namespace Platform
