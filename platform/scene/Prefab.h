#pragma once
// Prefab: a named description of an object tree. `build` fills the root (adds components, creates
// children) while the tree is still inactive; Instantiate then activates it, so Awake and OnEnable of
// every component run before Instantiate returns, parents before children.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace Platform {

class GameObject;
class Transform;

struct Prefab {
  std::string name = "Prefab";
  Vector3 localPosition{0.0f};
  Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale{1.0f};
  std::string layer = "Default";
  bool activeSelf = true;  // the copy's root stays inactive when false (nothing awakes yet)
  std::function<void(GameObject& root)> build;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

// A copy under `parent` (a scene root when null) at the template's local placement.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// A copy placed at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, Transform* parent, Vector3 worldPosition, Quaternion worldRotation);

// Instantiate and return the root's component T (nullptr when the root has none).
template <class T>
T* InstantiateAs(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace Platform

#include "platform/scene/GameObject.h"

template <class T>
T* Platform::InstantiateAs(const Prefab& prefab, Transform* parent) {
  GameObject* root = Instantiate(prefab, parent);
  return root ? root->GetComponent<T>() : nullptr;
}
