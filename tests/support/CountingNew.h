#pragma once
// Replaces the global operator new of a test or benchmark program with one that counts every
// allocation, so steady frames can be shown to leave the heap alone. Include it in exactly one
// source file of the program.
#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free on purpose; GCC cannot see that both sides are replaced
// together and would warn about every inlined delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace CountingNew {
// Allocations made by the program so far.
inline std::atomic<long> allocations{0};

inline long Total() { return allocations.load(std::memory_order_relaxed); }

// Heap allocations made while `body` runs.
template <class F>
long Count(F&& body) {
  const long before = Total();
  body();
  return Total() - before;
}
}  // namespace CountingNew

void* operator new(std::size_t size) {
  CountingNew::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
