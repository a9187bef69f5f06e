#pragma once
// Object: the base of everything that lives in the scene (GameObject, Transform, Component).
// Each object owns a small lifeline shared with every Ref<T> that points at it; when the object is
// destroyed the lifeline is cut, so references read as empty while the memory itself is released later.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Pool.h"

namespace Platform {

class Object;

namespace Detail {
struct Lifeline {
  Object* target = nullptr;   // nullptr once the object is destroyed
  std::uint32_t refs = 1;     // the object's own share plus one per Ref

  static void* operator new(std::size_t size) { return AllocatePooled(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { FreePooled(memory, size); }
};
inline void Acquire(Lifeline* life) {
  if (life) ++life->refs;
}
// Out of line: frees the lifeline with its last share.
void Release(Lifeline* life) noexcept;
}  // namespace Detail

class Object {
public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual const std::string& name() const = 0;

  // True from the moment Destroy() was called on the object (or on an object that holds it) on.
  // (Cutting the lifeline always sets the mark too, so the mark alone answers, without a visit to the
  // lifeline: this is asked for every component in every look-up.)
  bool IsDestroyed() const { return _destroyMarked; }

  Detail::Lifeline* lifeline() const { return _life; }

  // Objects come from the slabs of platform/core/Pool.h: each class's instances side by side, and a
  // destroyed object's place reused by the next one of its size.
  static void* operator new(std::size_t size) { return Detail::AllocatePooled(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { Detail::FreePooled(memory, size); }

protected:
  Object();

private:
  friend class Scene;
  friend class GameObject;
  void CutLifeline() {
    _destroyMarked = true;
    _life->target = nullptr;
  }

  Detail::Lifeline* _life;
  bool _destroyMarked = false;
};

}  // namespace Platform
