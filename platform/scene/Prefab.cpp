#include "platform/scene/Prefab.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Platform {

namespace {

// Builds the copy inactive, places it, lets the template fill it, then switches it on so that every
// component's Awake and OnEnable run now, parents before children.
template <class Place>
GameObject* Build(const Prefab& prefab, Transform* parent, Place place) {
  GameObject* root = GameObject::Create(Scene::Current().TakeName(prefab.name), parent, false);
  root->SetLayer(prefab.layer);
  root->transform().SetLocalScale(prefab.localScale);
  place(root->transform());
  if (prefab.build) prefab.build(*root);
  if (prefab.activeSelf && !root->IsDestroyed()) root->SetActive(true);
  return root;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, [&](Transform& t) {
    t.SetLocalPosition(prefab.localPosition);
    t.SetLocalRotation(prefab.localRotation);
  });
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, Vector3 worldPosition, Quaternion worldRotation) {
  return Build(prefab, parent, [&](Transform& t) {
    t.SetPosition(worldPosition);
    t.SetRotation(worldRotation);
  });
}

}  // namespace Platform
