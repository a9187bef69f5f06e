#pragma once
// Slabs of memory kept per size class (16-byte steps up to 1 KiB). Every scene object (GameObject,
// component, lifeline) comes from them, and so do the small lists objects keep and the events' handler
// lists. Objects of one class have one size, so the instances of a component class sit side by side in
// memory, in the order they were made, and the frame's passes over them read memory in a row instead of
// hopping across the heap. A released block's place is handed to a later request of that size, so
// making and destroying objects again and again (dishes, guests, effects) stops reaching the heap
// once the slabs have grown to the floor's size.
//
// A request takes the lowest free place of its class, so even after many objects went, new ones fill
// the slabs in address order. One lock guards the pools (the scene lives on the main thread, but a
// block may be released on another). Builds with the address sanitizer take every block from the
// heap instead, so a use after release is still caught there.
#include <cstddef>

namespace Platform::Detail {

void* AllocatePooled(std::size_t size);
void FreePooled(void* memory, std::size_t size) noexcept;

// Bytes of slabs taken from the heap so far.
std::size_t PooledSlabBytes();

}  // namespace Platform::Detail

namespace Platform::Detail {

// An allocator over the same slabs, for the small lists objects keep (components, children, an
// event's handlers): a list that grows takes a block of its new size class, and the block it leaves
// goes back for the next list.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocatePooled(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreePooled(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

}  // namespace Platform::Detail
