#pragma once
// Creates an instance of a template for every zone that unlocks through it and keeps them all.
// The subclass hook prepares each instance before listeners hear of it.
#include <string>
#include <utility>
#include <vector>
#include "buyzone/UnlockableObject.h"
#include "platform/core/Event.h"
#include "presenter/UnlockableInstance.h"

namespace VelmoraPresenter {

template <class T>
class UnlockableReferenceList : public VelmoraBuyZone::UnlockableObject {
public:
  UnlockableReferenceList() = default;
  explicit UnlockableReferenceList(Platform::PrefabPtr reference) : _reference(std::move(reference)) {}

  // Raised with each created instance and the GUID of the zone that caused it.
  Platform::Sink<T&, const std::string&> Unlocked() { return _unlocked; }

  // Every instance created so far, in creation order.
  const std::vector<T*>& Data() const { return _data; }

  void Unlock(Platform::Transform& root, bool onLoad, const std::string& guid) override {
    (void)onLoad;
    T& instance = InstantiateUnlockable<T>(_reference, root);
    _data.push_back(&instance);
    OnUnlocked(instance, guid);
    _unlocked.Invoke(instance, guid);
  }

protected:
  virtual void OnUnlocked(T& instance, const std::string& guid) {
    (void)instance;
    (void)guid;
  }

  Platform::PrefabPtr _reference;
  std::vector<T*> _data;
  Platform::Event<T&, const std::string&> _unlocked;
};

}  // namespace VelmoraPresenter
