#pragma once
// ComponentCast<T>(component): what dynamic_cast<T*>(component) answers, without walking the class
// hierarchy each time.
//
// Component lookups run every frame (interface passes, trigger checks, scene searches), and a
// dynamic_cast that fails compares type names one base class after another. For a given concrete
// class the answer is always the same: either no T inside it, or a T at a fixed distance from the
// component part of the object. AddComponent<T> gives every concrete component class a small number;
// per T a table indexed by that number keeps the answer once it has been worked out with one
// dynamic_cast, and later casts are one table read. The tables grow only when a class is met for the
// first time, so steady frames allocate nothing. Components that were not made by AddComponent (no
// number) fall back to dynamic_cast. Main thread only, like the rest of the scene.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Platform {

class Component;

namespace Detail {

inline constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MAX;  // not worked out yet
inline constexpr std::ptrdiff_t kCastNone = PTRDIFF_MIN;     // the class holds no T

// A new number for a concrete component class, from 1 on.
std::uint32_t NextComponentClassId();

template <class T>
std::uint32_t ComponentClassId() {
  static const std::uint32_t id = NextComponentClassId();
  return id;
}

// Distance from the component part to the T part, by class number. The same for every world; one
// copy per thread, so threads never share a list that grows.
template <class Target>
std::vector<std::ptrdiff_t>& CastOffsets() {
  thread_local std::vector<std::ptrdiff_t> offsets;
  return offsets;
}

template <class Target, class C>
[[gnu::noinline]] std::ptrdiff_t WorkOutCast(C* component, std::uint32_t classId) {
  std::vector<std::ptrdiff_t>& offsets = CastOffsets<Target>();
  if (offsets.size() <= classId) offsets.resize(classId + 1u + classId / 2u, kCastUnknown);
  const Component* base = component;
  const Target* found = dynamic_cast<const Target*>(component);
  const std::ptrdiff_t offset = found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(base)
                                      : kCastNone;
  offsets[classId] = offset;
  return offset;
}

}  // namespace Detail

// Same answer as dynamic_cast<T*>(component) for a component (or a component class), null for null.
template <class T, class C>
T* ComponentCast(C* component) {
  using Target = std::remove_cv_t<T>;
  using Source = std::remove_cv_t<C>;
  if constexpr (std::is_base_of_v<Target, Source> || std::is_same_v<Target, Source>) {
    return component;  // an upcast needs no look-up
  } else {
    static_assert(std::is_base_of_v<Component, Source>, "ComponentCast starts from a component");
    if (!component) return nullptr;
    const std::uint32_t classId = component->classId();
    if (classId == 0) return dynamic_cast<T*>(component);
    const std::vector<std::ptrdiff_t>& offsets = Detail::CastOffsets<Target>();
    std::ptrdiff_t offset = classId < offsets.size() ? offsets[classId] : Detail::kCastUnknown;
    if (offset == Detail::kCastUnknown) offset = Detail::WorkOutCast<Target>(component, classId);
    if (offset == Detail::kCastNone) return nullptr;
    const Component* base = component;
    return const_cast<T*>(reinterpret_cast<const T*>(reinterpret_cast<const char*>(base) + offset));
  }
}

}  // namespace Platform
