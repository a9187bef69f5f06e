/*
 * Counts a wait in a coroutine, frame by frame, and ends it either in Stop, which drops the
 * callback, or by running out, which calls the callback and then raises the completed event.
 */
#include "presenter/GuestTimeout.h"

#include <cmath>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/scene/Time.h"
#include "services/PauseManager.h"

namespace VelmoraPresenter {

GuestTimeout::GuestTimeout(VelmoraView::TimeoutView* view) : _view(view) {}

void GuestTimeout::Start() { SetView(0.0f); }

void GuestTimeout::Run(float seconds, std::function<void()> onComplete) {
  if (_process) throw Platform::InvalidOperationException("Timeout process already running");
  if (std::isinf(seconds) && seconds > 0.0f) return;
  _onComplete = std::move(onComplete);
  _elapsed = 0.0f;
  _process = StartCoroutine(Timeout(seconds));
}

void GuestTimeout::Stop() {
  if (!_process) return;
  StopCoroutine(_process);
  _process.Reset();
  _onComplete = nullptr;
  SetView(0.0f);
}

Platform::Coroutine GuestTimeout::Timeout(float seconds) {
  _elapsed = 0.0f;
  // Zero or less skips the loop, so nothing is divided by it; at 5 of 20 seconds the view gets
  // 0.25.
  while (_elapsed < seconds) {
    co_await Platform::NextFrame{};
    if (!PauseManagerUtil::PauseManager::IsPaused()) {
      _elapsed += Platform::Time::deltaTime();
      SetView(_elapsed / seconds);
    }
  }
  std::function<void()> onComplete = std::move(_onComplete);
  _onComplete = nullptr;
  if (onComplete) onComplete();
  _completed.Invoke();
  SetView(0.0f);
  // Reset last, so the callback and the event handlers still find the countdown running and a Run
  // from them throws.
  _process.Reset();
}

void GuestTimeout::SetView(float normalizedValue) {
  if (_view) _view->SetTimeout(normalizedValue);
}

}  // namespace VelmoraPresenter
