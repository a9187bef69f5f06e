#pragma once
// A waiting guest's patience: counts game time (not while the world is paused), shows it on its view,
// and reports when it runs out.
#include <functional>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "view/ITimeoutEvents.h"
#include "view/TimeoutView.h"

namespace VelmoraPresenter {

class GuestTimeout : public Platform::Component, public VelmoraView::ITimeoutEvents {
public:
  GuestTimeout() = default;
  explicit GuestTimeout(VelmoraView::TimeoutView* view);

  Platform::Sink<> Completed() { return _completed; }
  Platform::Sink<> TimeoutCompleted() override { return _completed; }

  // Starts the countdown; +infinity starts nothing. "Timeout process already running" while one runs.
  void Run(float seconds, std::function<void()> onComplete);
  // Stops a running countdown and hides its view; nothing when none runs.
  void Stop();
  bool IsRunning() const { return static_cast<bool>(_process); }
  // Seconds counted so far by the running countdown.
  float Elapsed() const { return _elapsed; }

protected:
  void Start() override;

private:
  Platform::Coroutine Timeout(float seconds);
  void SetView(float normalizedValue);

  Platform::Ref<VelmoraView::TimeoutView> _view;
  Platform::RoutineHandle _process;
  std::function<void()> _onComplete;
  float _elapsed = 0.0f;
  Platform::Event<> _completed;
};

}  // namespace VelmoraPresenter
