#pragma once
// The shared step of the unlock references: copy a template under a root and take its component T.
#include <string>
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace VelmoraPresenter {

template <class T>
T& InstantiateUnlockable(const Platform::PrefabPtr& source, Platform::Transform& root) {
  if (!source) throw Platform::NullReferenceException("The unlockable template is not set");
  Platform::GameObject* copy = Platform::Instantiate(*source, &root);
  T* instance = copy->GetComponentInChildren<T>(true);
  if (!instance) {
    throw Platform::InvalidOperationException("The unlockable template '" + source->name +
                                              "' carries no component of the expected type");
  }
  return *instance;
}

}  // namespace VelmoraPresenter
