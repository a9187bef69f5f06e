/*
 * Forwards calls on a handle to the store, looking the record up again each time because slots
 * move and are reused.
 */
#include "platform/tween/TweenHandle.h"

#include <utility>

#include "platform/tween/TweenStore.h"

namespace Platform {

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  // On an inactive handle the callback is dropped without running.
  if (auto* record = TweenStore::Instance().Find(*this)) record->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  // Progress is kept as time, so a new curve applies to the whole elapsed share and the value may
  // jump at the next step.
  if (auto* record = TweenStore::Instance().Find(*this)) record->ease = ease;
  return *this;
}

void TweenHandle::Complete(bool withCallbacks) { TweenStore::Instance().Complete(*this, withCallbacks); }

void TweenHandle::Kill() { TweenStore::Instance().Kill(*this); }

bool TweenHandle::IsActive() const { return TweenStore::Instance().Find(*this) != nullptr; }

float TweenHandle::Elapsed() const {
  const auto* record = TweenStore::Instance().Find(*this);
  return record ? record->elapsed : 0.0f;
}

float TweenHandle::Duration() const {
  const auto* record = TweenStore::Instance().Find(*this);
  return record ? record->duration : 0.0f;
}

}  // namespace Platform
