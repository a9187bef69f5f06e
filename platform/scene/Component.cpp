/*
 * Links a component to the rest of the scene: its name and transform come from the owning object,
 * enable switches go to the current scene, and routines go to the scheduler.
 */
#include "platform/scene/Component.h"

#include <atomic>

#include "platform/scene/ComponentCast.h"

#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"

namespace Platform {

Component::~Component() = default;

std::uint32_t Detail::NextComponentClassId() {
  // Class ids are the program's, shared by every world and thread.
  static std::atomic<std::uint32_t> last{0};
  // Adding 1 makes the first id 1 and leaves 0 to mean no id; relaxed order is enough, since only
  // uniqueness matters.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

const std::string& Component::name() const { return _gameObject->Name(); }

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  // The new value is already stored, but the scene hears of it only for a live component on an
  // active object.
  if (IsDestroyed() || !_gameObject->ActiveInHierarchy()) return;
  if (value) {
    Scene::Current().EnableComponent(*this);
  } else {
    Scene::Current().DisableComponent(*this);
  }
}

RoutineHandle Component::StartCoroutine(Coroutine routine) {
  return Detail::RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) { Detail::RoutineScheduler::Instance().Stop(handle); }

void Component::StopAllCoroutines() {
  if (_routineCount > 0) Detail::RoutineScheduler::Instance().StopAll(*this);
}

}  // namespace Platform
