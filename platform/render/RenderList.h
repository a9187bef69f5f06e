#pragma once
// RenderList: the small bookkeeping shared by the drawn components: each enabled one keeps its place
// in a flat list of its kind, removed by swapping the last one in, so adding and removing cost O(1).
#include <vector>

namespace Platform {

struct RenderList {
  template <class T> static void Add(std::vector<T*>& list, T* item, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(list.size());
    list.push_back(item);
  }
  template <class T> static void Remove(std::vector<T*>& list, T* item, int& slot) {
    if (slot < 0) return;
    T* last = list.back();
    list[static_cast<std::size_t>(slot)] = last;
    last->_slot = slot;
    list.pop_back();
    (void)item;
    slot = -1;
  }
};

}  // namespace Platform
