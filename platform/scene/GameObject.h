#pragma once
// GameObject: a named node of the scene with one Transform and any number of components.
// The scene owns every object; create them with GameObject::Create (or Instantiate a Prefab) and remove
// them with Destroy().
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace Platform {

class Component;

class GameObject final : public Object {
public:
  // Created active unless told otherwise. A new object is a root of the scene unless a parent is given
  // (it then keeps its local placement of zero under that parent).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool active = true);
  ~GameObject() override;

  const std::string& name() const override { return _name; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  const std::string& Layer() const { return _layer; }
  void SetLayer(std::string layer) { _layer = std::move(layer); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  // Adds a component built from the arguments. On an object active in the hierarchy its Awake and
  // (if enabled) OnEnable run before this returns. Throws InvalidOperationException on a destroyed object.
  template <class T, class... A> T* AddComponent(A&&... args);

  // Lookups see live components only (not those marked for destruction).
  template <class T> T* GetComponent() const;
  template <class T> void GetComponents(std::vector<T*>& out) const;
  // Self first, then the children depth first; inactive objects are skipped unless asked.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  int componentCount() const { return static_cast<int>(_components.size()); }
  Component* GetComponentAt(int index) const { return _components[static_cast<std::size_t>(index)].get(); }
  // Whether any component of the object listens for trigger stays (the trigger pass passes over the
  // objects that have none without touching their components).
  bool hearsTriggerStay() const { return _stayListeners > 0; }

  // The object's tree (from its root) survives scene loads.
  void DontDestroyOnLoad();
  bool SurvivesSceneLoad() const;

private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  struct Private {};

public:
  GameObject(Private, std::string name);  // use Create

private:
  Component* Attach(std::unique_ptr<Component> component);
  template <class T> T* FindInChildren(bool includeInactive) const;
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
  static bool IsLiveComponent(const Component& c);

  std::string _name;
  std::string _layer = "Default";
  std::string _tag = "Untagged";
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _dontDestroyOnLoad = false;
  Transform _transform;
  std::vector<std::unique_ptr<Component>, Detail::PoolAllocator<std::unique_ptr<Component>>> _components;
  int _stayListeners = 0;  // components in _components whose class listens for trigger stays
};

}  // namespace Platform

#include "platform/scene/Component.h"

namespace Platform {

inline bool GameObject::IsLiveComponent(const Component& c) { return !c.IsDestroyed(); }

template <class T, class... A> T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from Component");
  if (IsDestroyed()) throw InvalidOperationException("Cannot add a component to a destroyed object");
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = component.get();
  raw->_classId = Detail::ComponentClassId<T>();
  // Only a class that leaves Update (LateUpdate) alone names Component's own member through T; any
  // override, however declared, answers no, and the step is called as usual.
  raw->_runsUpdate = !requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
  raw->_runsLateUpdate = !requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
  raw->_hearsTriggerStay =
      !requires { requires std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>; };
  Attach(std::move(component));
  return raw;
}

template <class T> T* GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, Transform>) {
    return const_cast<Transform*>(&_transform);
  } else {
    for (const auto& c : _components) {
      if (!IsLiveComponent(*c)) continue;
      if (T* found = ComponentCast<T>(c.get())) return found;
    }
    return nullptr;
  }
}

template <class T> void GameObject::GetComponents(std::vector<T*>& out) const {
  out.clear();
  for (const auto& c : _components) {
    if (!IsLiveComponent(*c)) continue;
    if (T* found = ComponentCast<T>(c.get())) out.push_back(found);
  }
}

template <class T> T* GameObject::FindInChildren(bool includeInactive) const {
  if (IsDestroyed() || (!includeInactive && !_activeInHierarchy)) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (int i = 0; i < _transform.childCount(); ++i) {
    if (T* found = _transform.GetChild(i)->gameObject().FindInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (IsDestroyed() || (!includeInactive && !_activeInHierarchy)) return;
  for (const auto& c : _components) {
    if (!IsLiveComponent(*c)) continue;
    if (T* found = ComponentCast<T>(c.get())) out.push_back(found);
  }
  for (int i = 0; i < _transform.childCount(); ++i) {
    _transform.GetChild(i)->gameObject().CollectInChildren<T>(out, includeInactive);
  }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return FindInChildren<T>(includeInactive);
}

template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  CollectInChildren<T>(out, includeInactive);
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = &_transform; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (go.IsDestroyed() || (!includeInactive && !go._activeInHierarchy)) continue;
    if (T* found = go.GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace Platform
