#include "platform/core/Pool.h"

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
constexpr std::size_t SlabObjects = 64;
constexpr std::size_t MinSlabBytes = 4096;

struct FreeNode {
  FreeNode* next;
};

struct SizeClass {
  FreeNode* free = nullptr;
};

thread_local SizeClass g_classes[Classes + 1];
thread_local std::size_t g_slabBytes = 0;

std::size_t ClassOf(std::size_t size) { return (size + Quantum - 1) / Quantum; }

// A new slab for class `cls`, carved so that the next allocations go up through it in address order.
void Grow(std::size_t cls) {
  const std::size_t objectBytes = cls * Quantum;
  std::size_t count = SlabObjects;
  if (count * objectBytes < MinSlabBytes) count = MinSlabBytes / objectBytes;
  auto* slab = static_cast<unsigned char*>(::operator new(count * objectBytes));
  g_slabBytes += count * objectBytes;
  FreeNode* head = g_classes[cls].free;
  for (std::size_t i = count; i-- > 0;) {
    auto* node = reinterpret_cast<FreeNode*>(slab + i * objectBytes);
    node->next = head;
    head = node;
  }
  g_classes[cls].free = head;
}

}  // namespace

void* AllocatePooled(std::size_t size) {
  const std::size_t cls = ClassOf(size == 0 ? 1 : size);
  if (!UsePools || cls > Classes) return ::operator new(size);
  if (!g_classes[cls].free) Grow(cls);
  FreeNode* node = g_classes[cls].free;
  g_classes[cls].free = node->next;
  return node;
}

void FreePooled(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  const std::size_t cls = ClassOf(size == 0 ? 1 : size);
  if (!UsePools || cls > Classes) {
    ::operator delete(memory);
    return;
  }
  auto* node = static_cast<FreeNode*>(memory);
  node->next = g_classes[cls].free;
  g_classes[cls].free = node;
}

std::size_t PooledSlabBytes() { return g_slabBytes; }

}  // namespace Platform::Detail
