#include "platform/core/Pool.h"

#include <bit>
#include <cstdint>
#include <mutex>
#include <new>

namespace Platform::Detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UsePools = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UsePools = false;
#else
constexpr bool UsePools = true;
#endif
#else
constexpr bool UsePools = true;
#endif

// 16-byte steps keep every object as aligned as the heap would (max_align_t); bigger objects than
// the last class go to the heap as usual.
constexpr std::size_t Quantum = 16;
constexpr std::size_t Classes = 64;  // up to 1 KiB
constexpr std::size_t SlabObjects = 64;  // one bit each in the slab's mask of free places

struct Slab {
  unsigned char* base;
  std::uint64_t free;  // bit i set: place i is free
};

// A class's slabs in address order. A request takes the lowest free place of the lowest slab that has
// one, so objects made after others went (a new floor, a new wave of guests) fill the slabs from the
// start again and still sit in the order they were made.
struct SizeClass {
  Slab* slabs = nullptr;
  std::size_t count = 0;
  std::size_t capacity = 0;
  std::size_t firstWithRoom = 0;  // every slab before this one is full
};

// One set for the process: the scene lives on the main thread, but a block may be released anywhere.
std::mutex g_lock;
SizeClass g_classes[Classes + 1];
std::size_t g_slabBytes = 0;

std::size_t ClassOf(std::size_t size) { return (size + Quantum - 1) / Quantum; }

// Index of the slab holding `memory`: the last one starting at or below it.
std::size_t SlabOf(const SizeClass& c, const unsigned char* memory) {
  std::size_t low = 0;
  std::size_t high = c.count;
  while (high - low > 1) {
    const std::size_t mid = low + (high - low) / 2;
    if (c.slabs[mid].base <= memory) low = mid; else high = mid;
  }
  return low;
}

// Adds a slab to class `cls`; returns its index.
std::size_t Grow(std::size_t cls) {
  SizeClass& c = g_classes[cls];
  const std::size_t bytes = SlabObjects * cls * Quantum;
  // Cache-line aligned, so objects of 64 bytes (a small component) each take exactly one line.
  auto* base = static_cast<unsigned char*>(::operator new(bytes, std::align_val_t{64}));
  g_slabBytes += bytes;
  if (c.count == c.capacity) {
    const std::size_t capacity = c.capacity == 0 ? 8 : c.capacity * 2;
    auto* slabs = static_cast<Slab*>(::operator new(capacity * sizeof(Slab)));
    for (std::size_t i = 0; i < c.count; ++i) slabs[i] = c.slabs[i];
    ::operator delete(c.slabs);
    c.slabs = slabs;
    c.capacity = capacity;
  }
  std::size_t at = c.count;
  while (at > 0 && c.slabs[at - 1].base > base) {
    c.slabs[at] = c.slabs[at - 1];
    --at;
  }
  c.slabs[at] = Slab{base, ~std::uint64_t{0}};
  ++c.count;
  return at;
}

}  // namespace

void* AllocatePooled(std::size_t size) {
  const std::size_t cls = ClassOf(size == 0 ? 1 : size);
  if (!UsePools || cls > Classes) return ::operator new(size);
  std::lock_guard<std::mutex> hold(g_lock);
  SizeClass& c = g_classes[cls];
  std::size_t i = c.firstWithRoom;
  while (i < c.count && c.slabs[i].free == 0) ++i;
  if (i == c.count) i = Grow(cls);  // the only slab with room now, wherever it went in the order
  c.firstWithRoom = i;
  Slab& slab = c.slabs[i];
  const int place = std::countr_zero(slab.free);
  slab.free &= slab.free - 1;
  return slab.base + static_cast<std::size_t>(place) * cls * Quantum;
}

void FreePooled(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  const std::size_t cls = ClassOf(size == 0 ? 1 : size);
  if (!UsePools || cls > Classes) {
    ::operator delete(memory);
    return;
  }
  std::lock_guard<std::mutex> hold(g_lock);
  SizeClass& c = g_classes[cls];
  const auto* at = static_cast<const unsigned char*>(memory);
  const std::size_t i = SlabOf(c, at);
  Slab& slab = c.slabs[i];
  const auto place = static_cast<std::size_t>(at - slab.base) / (cls * Quantum);
  slab.free |= std::uint64_t{1} << place;
  if (i < c.firstWithRoom) c.firstWithRoom = i;
}

std::size_t PooledSlabBytes() {
  std::lock_guard<std::mutex> hold(g_lock);
  return g_slabBytes;
}

}  // namespace Platform::Detail
