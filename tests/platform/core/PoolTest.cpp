// The pools behind every scene object: blocks never overlap while held, a released block is handed
// out again, the lowest free place of a size class goes first (so objects made after others went
// still sit in the order they are made), and blocks too big for a class come from the heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/Pool.h"

namespace {

using Platform::Detail::AllocatePooled;
using Platform::Detail::FreePooled;

struct Held {
  std::uintptr_t at;
  std::size_t size;
};

// Held blocks, sorted by address, must not overlap.
bool Overlap(std::vector<Held> held) {
  std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.at < b.at; });
  for (std::size_t i = 1; i < held.size(); ++i)
    if (held[i - 1].at + held[i - 1].size > held[i].at) return true;
  return false;
}

class PoolSizes : public ::testing::TestWithParam<std::size_t> {};

#if !defined(__SANITIZE_ADDRESS__)
// Many slabs' worth of one size, released in a shuffled order and taken again: every block is whole
// and apart from the others, the memory written into each survives the others' traffic, and taking
// as many again reuses the released places instead of new ones.
TEST_P(PoolSizes, BlocksStayApartAndReleasedPlacesAreTakenAgain) {
  const std::size_t size = GetParam();
  constexpr int Count = 300;  // several slabs of 64
  std::vector<Held> held;
  for (int i = 0; i < Count; ++i) {
    auto* block = static_cast<unsigned char*>(AllocatePooled(size));
    std::fill(block, block + size, static_cast<unsigned char>(i));
    held.push_back({reinterpret_cast<std::uintptr_t>(block), size});
  }
  EXPECT_FALSE(Overlap(held));
  for (int i = 0; i < Count; ++i) {
    const auto* block = reinterpret_cast<const unsigned char*>(held[static_cast<std::size_t>(i)].at);
    EXPECT_EQ(std::count(block, block + size, static_cast<unsigned char>(i)), static_cast<std::ptrdiff_t>(size)) << "block " << i;
  }

  std::vector<Held> released(held.begin(), held.begin() + Count / 2);
  std::shuffle(released.begin(), released.end(), std::mt19937(7));
  for (const Held& h : released) FreePooled(reinterpret_cast<void*>(h.at), size);
  const std::size_t slabBytes = Platform::Detail::PooledSlabBytes();
  std::vector<Held> again;
  for (int i = 0; i < Count / 2; ++i) again.push_back({reinterpret_cast<std::uintptr_t>(AllocatePooled(size)), size});
  EXPECT_EQ(Platform::Detail::PooledSlabBytes(), slabBytes) << "the released places serve, no new slab";
  // Taken lowest first: the second wave comes out in address order.
  EXPECT_TRUE(std::is_sorted(again.begin(), again.end(), [](const Held& a, const Held& b) { return a.at < b.at; }));
  std::vector<Held> all(held.begin() + Count / 2, held.end());
  all.insert(all.end(), again.begin(), again.end());
  EXPECT_FALSE(Overlap(all));
  for (const Held& h : all) FreePooled(reinterpret_cast<void*>(h.at), size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PoolSizes, ::testing::Values(1u, 16u, 24u, 64u, 72u, 416u, 1024u));

TEST(Pool, BlocksKeepTheHeapsAlignment) {
  for (std::size_t size : {1u, 8u, 24u, 40u, 100u, 1000u}) {
    void* block = AllocatePooled(size);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
    FreePooled(block, size);
  }
}
#endif

// Bigger than the last class: the heap's, and released to it (a sanitizer build would report a
// mismatch).
TEST(Pool, BlocksBeyondTheLastClassComeFromTheHeap) {
  const std::size_t before = Platform::Detail::PooledSlabBytes();
  void* block = AllocatePooled(4096);
  EXPECT_EQ(Platform::Detail::PooledSlabBytes(), before);
  FreePooled(block, 4096);
  FreePooled(nullptr, 16);  // harmless
}

// Lists on the pools behave as lists: growing moves the contents into a bigger block.
TEST(Pool, ListsOnThePoolsGrowAndKeepTheirContents) {
  std::vector<int, Platform::Detail::PoolAllocator<int>> list;
  for (int i = 0; i < 1000; ++i) list.push_back(i);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
  list.resize(3);
  list.shrink_to_fit();
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.back(), 2);
}

}  // namespace
