#pragma once
// LiveList<T>: the enabled components of one kind that a frame step walks or the renderer draws.
// Each item keeps its place in the list in its member `_slot` (-1 while it is not listed; the item
// makes LiveList<T> its friend), so finding it for removal costs nothing.
//
// Walk() visits the items listed when it starts: one removed during the walk leaves a hole that the
// walk skips and that is closed when it ends; one added during the walk waits for the next walk.
// Outside a walk, a removal closes its place at once, in one of two ways chosen by the list:
// - Order::Kept: the items after it move up, so the list stays in the order the items were added
//   (the steps whose order is part of what a seeded run does);
// - Order::Any: the last item moves into the place, in constant time (the renderer's lists, whose
//   draws are sorted anyway).
// items() has no holes outside a walk.
#include <cstddef>
#include <vector>

namespace Platform {

enum class ListOrder { Kept, Any };

template <class T, ListOrder Order = ListOrder::Kept>
class LiveList {
public:
  void Add(T& item) {
    if (item._slot >= 0) return;
    item._slot = static_cast<int>(_items.size());
    _items.push_back(&item);
  }

  void Remove(T& item) {
    if (item._slot < 0) return;
    const std::size_t slot = static_cast<std::size_t>(item._slot);
    item._slot = -1;
    if (_walking) {
      _items[slot] = nullptr;
      _holes = true;
    } else if (Order == ListOrder::Any) {
      T* last = _items.back();
      _items.pop_back();
      if (last != &item) {
        _items[slot] = last;
        last->_slot = static_cast<int>(slot);
      }
    } else {
      _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(slot));
      for (std::size_t i = slot; i < _items.size(); ++i) _items[i]->_slot = static_cast<int>(i);
    }
  }

  template <class Visit>
  void Walk(Visit&& visit) {
    _walking = true;
    const std::size_t count = _items.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (T* item = _items[i]) visit(*item);
    }
    _walking = false;
    if (_holes) Compact();
  }

  const std::vector<T*>& items() const { return _items; }
  int count() const {
    int live = 0;
    for (const T* item : _items)
      if (item) ++live;
    return live;
  }

private:
  void Compact() {
    std::size_t kept = 0;
    for (T* item : _items) {
      if (!item) continue;
      item->_slot = static_cast<int>(kept);
      _items[kept++] = item;
    }
    _items.resize(kept);
    _holes = false;
  }

  std::vector<T*> _items;
  bool _walking = false;
  bool _holes = false;
};

}  // namespace Platform
