#pragma once
// Creates one instance of a template per unlock, announces it, then lets a subclass prepare it.
// Listeners therefore see the instance before the subclass hook has run.
#include <string>
#include <utility>
#include "buyzone/UnlockableObject.h"
#include "platform/core/Event.h"
#include "presenter/UnlockableInstance.h"

namespace VelmoraPresenter {

template <class T>
class UnlockableReference : public VelmoraBuyZone::UnlockableObject {
public:
  UnlockableReference() = default;
  explicit UnlockableReference(Platform::PrefabPtr tmpl) : _template(std::move(tmpl)) {}

  // Raised with each created instance.
  Platform::Sink<T&> Unlocked() { return _unlocked; }

  const Platform::PrefabPtr& Template() const { return _template; }

  void Unlock(Platform::Transform& root, bool onLoad, const std::string& guid) override {
    (void)onLoad;
    (void)guid;
    T& instance = InstantiateUnlockable<T>(_template, root);
    _unlocked.Invoke(instance);
    OnUnlocked(instance);
  }

protected:
  virtual void OnUnlocked(T& instance) { (void)instance; }

  Platform::PrefabPtr _template;
  Platform::Event<T&> _unlocked;
};

}  // namespace VelmoraPresenter
