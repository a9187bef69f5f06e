#pragma once
// TweenHandle: the caller's grip on one running tween. It is a small value (copy it freely); once the
// tween has completed or been killed, every call on it does nothing and IsActive() is false, even if
// the store has reused the tween's slot for another one.
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace Platform {

class TweenHandle {
public:
  TweenHandle() = default;

  // Runs once when the tween reaches its end, or when it is completed with callbacks.
  // Replaces an earlier callback of the same tween.
  TweenHandle& OnComplete(std::function<void()> callback);
  TweenHandle& SetEase(Ease ease);

  // Jumps to the end value now; runs the completion callback only when asked.
  void Complete(bool withCallbacks);
  // Stops where it is; the callback never runs.
  void Kill();
  bool IsActive() const;

  // Seconds of the tween that have passed, and its whole duration (0 for an inactive handle).
  float Elapsed() const;
  float Duration() const;

  explicit operator bool() const { return IsActive(); }
  friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
    return a._index == b._index && a._generation == b._generation;
  }

private:
  friend class TweenStore;
  TweenHandle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;  // 0 never names a live tween
};

}  // namespace Platform
