#pragma once
// Replaces the global operator new of a test program with one that counts allocations while asked.
// Include it in exactly one source file of the program.
#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free on purpose; GCC cannot see that both sides are replaced
// together and would warn about every inlined delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace CountingNew {
inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};

// Heap allocations made while `body` runs.
template <class F>
long Count(F&& body) {
  allocations = 0;
  counting = true;
  body();
  counting = false;
  return allocations.load();
}
}  // namespace CountingNew

void* operator new(std::size_t size) {
  if (CountingNew::counting.load(std::memory_order_relaxed)) CountingNew::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
