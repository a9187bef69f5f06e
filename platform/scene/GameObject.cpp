/*
 * Holds an object's own state and passes activation and attachment on to the current Scene, which
 * runs the resulting callbacks.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace Platform {

GameObject::GameObject(Private, std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
  return Scene::Current().CreateObject(std::move(name), parent, active);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  Scene::Current().Activate(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Owner, listener count and list are set before OnAttached, which may run Awake at once.
  raw->_gameObject = this;
  if (raw->_hearsTriggerStay) ++_stayListeners;
  _components.push_back(std::move(component));
  Scene::Current().OnAttached(*raw);
  return raw;
}

void GameObject::DontDestroyOnLoad() {
  _transform.root()._gameObject->_dontDestroyOnLoad = true;
}

bool GameObject::SurvivesSceneLoad() const {
  // Climbs to the present root, so a marked object moved under another one no longer counts by its
  // own mark.
  const Transform* t = &_transform;
  while (t->parent()) t = t->parent();
  return t->gameObject()._dontDestroyOnLoad;
}

}  // namespace Platform
