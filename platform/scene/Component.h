#pragma once
// Component: behaviour attached to a GameObject. Derive and override the steps you need.
//
// Lifecycle: Awake when added to an object active in the hierarchy (or when the object first becomes
// active); OnEnable / OnDisable as the object or the component is switched; Start once before the first
// Update; Update every frame; LateUpdate after the update phase; OnDestroy when destroyed. Steps of a
// component marked for destruction are skipped for the rest of the frame.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Coroutine.h"
#include "platform/scene/Object.h"

namespace Platform {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
  Component() = default;
  ~Component() override;

  const std::string& name() const override;
  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return _enableDelivered; }
  // The number AddComponent gave the component's concrete class (0: not made by AddComponent); what
  // ComponentCast keeps its answers by.
  std::uint32_t classId() const { return _classId; }

  // Lookups, forwarded to the object.
  template <class T> T* GetComponent() const;
  template <class T> void GetComponents(std::vector<T*>& out) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  // Starts a routine owned by this component; its body runs at once up to the first wait.
  // A component that is not active and enabled cannot start routines (logs, returns an empty handle).
  RoutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(RoutineHandle& handle);
  void StopAllCoroutines();

protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }

private:
  friend class GameObject;
  friend class Scene;
  friend struct ComponentMessages;

  GameObject* _gameObject = nullptr;
  std::uint32_t _classId = 0;
  bool _runsUpdate = true;       // false when the class keeps Component's empty Update
  bool _runsLateUpdate = true;   // the same for LateUpdate
  bool _hearsTriggerStay = true; // false when the class keeps Component's empty OnTriggerStay
  int _updateSlot = -1;          // index in the scene's list of Update steps while enabled
  int _lateUpdateSlot = -1;      // the same for LateUpdate
  int _routineCount = 0;         // routines owned right now
  bool _enabled = true;
  bool _awoken = false;
  bool _enableDelivered = false; // OnEnable ran and OnDisable has not yet
  bool _started = false;
  bool _inStartQueue = false;
  bool _destroyCalled = false;   // OnDestroy ran
  friend class Detail::RoutineScheduler;
};

// The engine's areas deliver messages to components through this door (triggers, focus, quit).
struct ComponentMessages {
  static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
  static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
  // Whether TriggerStay can do anything: every overlapping pair is told every frame, so the many
  // components that keep the empty default are passed over.
  static bool HearsTriggerStay(const Component& c) { return c._hearsTriggerStay; }
  static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
};

}  // namespace Platform

#include "platform/scene/GameObject.h"

namespace Platform {

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> void Component::GetComponents(std::vector<T*>& out) const { _gameObject->GetComponents<T>(out); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  _gameObject->GetComponentsInChildren<T>(out, includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace Platform
