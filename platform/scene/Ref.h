#pragma once
// Ref<T>: a reference to a scene object (or to an interface a component implements) that reads as
// empty once its target has been destroyed. Copying is cheap and never allocates.
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/scene/Object.h"

namespace Platform {

template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Bind(target); }  // NOLINT: implicit on purpose, like a pointer
  Ref(const Ref& other) : _ptr(other._ptr), _life(other._life) { Detail::Acquire(_life); }
  Ref(Ref&& other) noexcept : _ptr(other._ptr), _life(other._life) {
    other._ptr = nullptr;
    other._life = nullptr;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _ptr(other.Get()), _life(other.Get() ? other.lifeline() : nullptr) {
    Detail::Acquire(_life);
  }
  ~Ref() { Detail::Release(_life); }

  Ref& operator=(const Ref& other) {
    if (this != &other) {
      Detail::Acquire(other._life);
      Detail::Release(_life);
      _ptr = other._ptr;
      _life = other._life;
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      Detail::Release(_life);
      _ptr = other._ptr;
      _life = other._life;
      other._ptr = nullptr;
      other._life = nullptr;
    }
    return *this;
  }
  Ref& operator=(T* target) {
    Reset();
    Bind(target);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // The target, or nullptr when empty or destroyed.
  T* Get() const { return (_life && _life->target) ? _ptr : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // Present and not yet marked for destruction: what "a live object" means in lookups.
  bool IsLive() const { return Get() != nullptr && !_life->target->IsDestroyed(); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) throw NullReferenceException("The object of type reference has been destroyed or was never set.");
    return *target;
  }

  void Reset() {
    Detail::Release(_life);
    _ptr = nullptr;
    _life = nullptr;
  }

  Detail::Lifeline* lifeline() const { return _life; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
  void Bind(T* target) {
    if (!target) return;
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = static_cast<const Object*>(target);
    } else {
      static_assert(std::is_polymorphic_v<T>, "Ref<T> needs a scene object or an interface of one");
      object = dynamic_cast<const Object*>(target);
      if (!object) throw InvalidOperationException("Ref target is not a scene object");
    }
    if (!object->lifeline()->target) return;  // already destroyed: stays empty
    _ptr = target;
    _life = object->lifeline();
    Detail::Acquire(_life);
  }

  T* _ptr = nullptr;
  Detail::Lifeline* _life = nullptr;
};

}  // namespace Platform
