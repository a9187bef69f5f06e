#pragma once
// ComponentCast<T>(component): what dynamic_cast<T*>(component) answers, without walking the class
// hierarchy each time.
//
// Component lookups run every frame (interface passes, trigger checks, scene searches), and a
// dynamic_cast that fails compares type names one base class after another. For a given concrete
// class the answer is always the same: either no T inside it, or a T at a fixed offset from the start
// of the whole object. So the answer is worked out once per concrete class and kept in a small table
// per T, keyed by the class's type_info; later lookups find the object's start and concrete class
// from its vtable, look the class up and add the offset. The table grows only when a class is met for
// the first time, so steady frames allocate nothing. Main thread only, like the rest of the scene.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Platform {

class Component;

namespace Detail {

class CastTable {
public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;  // the class holds no T

  // The offset kept for the class, or false when the class has not been met yet.
  bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
    if (_slots.empty()) return false;
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
      const Slot& slot = _slots[i];
      if (slot.type == type) {
        offset = slot.offset;
        return true;
      }
      if (!slot.type) return false;
    }
  }

  void Insert(const std::type_info* type, std::ptrdiff_t offset) {
    if ((_used + 1) * 2 > _slots.size()) Grow();
    Place(type, offset);
    ++_used;
  }

private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };

  static std::size_t Hash(const std::type_info* type) {
    const auto bits = reinterpret_cast<std::uintptr_t>(type);
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 16);
  }

  void Place(const std::type_info* type, std::ptrdiff_t offset) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t i = Hash(type) & mask;
    while (_slots[i].type) i = (i + 1) & mask;
    _slots[i] = Slot{type, offset};
  }

  void Grow() {
    std::vector<Slot> old;
    old.swap(_slots);
    _slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    for (const Slot& slot : old)
      if (slot.type) Place(slot.type, slot.offset);
  }

  std::vector<Slot> _slots;  // size a power of two, at most half full
  std::size_t _used = 0;
};

template <class Target, class Source>
CastTable& CastTableFor() {
  static CastTable table;
  return table;
}

}  // namespace Detail

// Same answer as dynamic_cast<T*>(component), null for null.
template <class T, class C>
T* ComponentCast(C* component) {
  static_assert(std::is_polymorphic_v<C>, "ComponentCast needs a polymorphic source");
  using Target = std::remove_cv_t<T>;
  using Source = std::remove_cv_t<C>;
  if constexpr (std::is_base_of_v<Target, Source> || std::is_same_v<Target, Source>) {
    return component;  // an upcast needs no look-up
  } else {
    if (!component) return nullptr;
    const std::type_info* type = &typeid(*component);
    Detail::CastTable& table = Detail::CastTableFor<Target, Source>();
    auto* whole = static_cast<const volatile char*>(dynamic_cast<const volatile void*>(component));
    std::ptrdiff_t offset = 0;
    if (!table.Find(type, offset)) {
      T* found = dynamic_cast<T*>(component);
      offset = found ? reinterpret_cast<const volatile char*>(found) - whole : Detail::CastTable::kNone;
      table.Insert(type, offset);
      return found;
    }
    if (offset == Detail::CastTable::kNone) return nullptr;
    return reinterpret_cast<T*>(const_cast<char*>(whole + offset));
  }
}

}  // namespace Platform
