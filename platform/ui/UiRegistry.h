#pragma once
// UiRegistry: the enabled canvases and buttons, in the order they were enabled. The interface's own
// bookkeeping; game code does not use it.
#include <vector>

namespace Platform {

class Button;
class Canvas;

class UiRegistry {
public:
  static std::vector<Canvas*>& canvases();
  static std::vector<Button*>& buttons();

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    for (T* existing : list)
      if (existing == item) return;
    list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] != item) continue;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
};

}  // namespace Platform
