#include "levels/MarkLayout.h"

#include <algorithm>

#include "levels/FloatingMark.h"
#include "platform/core/EngineWorld.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace VelmoraLevels {

MarkLayout::State& MarkLayout::Marks() { return Platform::InWorld<State>(); }

void MarkLayout::Add(FloatingMark& mark) {
  State& w = Marks();
  w.marks.push_back(&mark);
  // A new mark is laid out with the others on the next pass, even in a frame that already had one.
  w.frame = -1;
}

void MarkLayout::Remove(FloatingMark& mark) {
  State& w = Marks();
  for (std::size_t i = 0; i < w.marks.size(); ++i) {
    if (w.marks[i] != &mark) continue;
    w.marks[i] = w.marks.back();
    w.marks.pop_back();
    return;
  }
}

void MarkLayout::Run() {
  State& w = Marks();
  if (w.frame == Platform::Time::frameCount()) return;
  w.frame = Platform::Time::frameCount();
  const Platform::Camera* camera = Platform::Camera::main();
  for (FloatingMark* mark : w.marks) mark->Place(camera);
  if (camera) LayOut(*camera);
}

bool MarkLayout::OnScreen(const FloatingMark& mark, const Platform::Camera& camera, ScreenRect& rect) {
  const Platform::Canvas* canvas = mark.MarkCanvas();
  const auto* box = canvas ? canvas->GetComponent<Platform::RectTransform>() : nullptr;
  if (!box) return false;
  const Platform::Vector2 half = box->sizeDelta() * 0.5f;
  for (int corner = 0; corner < 4; ++corner) {
    const Platform::Vector3 local((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y, 0.0f);
    const Platform::Vector3 p = camera.WorldToScreenPoint(canvas->transform().TransformPoint(local));
    if (p.z <= 0.0f) return false;
    if (corner == 0) rect = ScreenRect{p.x, p.y, p.x, p.y};
    rect.left = std::min(rect.left, p.x);
    rect.right = std::max(rect.right, p.x);
    rect.bottom = std::min(rect.bottom, p.y);
    rect.top = std::max(rect.top, p.y);
  }
  return true;
}

void MarkLayout::LayOut(const Platform::Camera& camera) {
  State& w = Marks();
  // The shown marks, gathered figure by figure into stacks.
  w.shownMarks.clear();
  w.shown.clear();
  w.stacks.clear();
  for (FloatingMark* mark : w.marks) {
    ScreenRect rect;
    if (!mark->Figure() || !mark->Shows() || !OnScreen(*mark, camera, rect)) continue;
    w.shownMarks.push_back(mark);
    w.shown.push_back(rect);
  }
  // Order the marks by figure so that each figure's marks lie together (insertion sort: a few dozen
  // marks, mostly in order already from the frame before).
  for (std::size_t i = 1; i < w.shownMarks.size(); ++i) {
    for (std::size_t j = i; j > 0 && w.shownMarks[j - 1]->Figure() > w.shownMarks[j]->Figure(); --j) {
      std::swap(w.shownMarks[j - 1], w.shownMarks[j]);
      std::swap(w.shown[j - 1], w.shown[j]);
    }
  }
  for (std::size_t i = 0; i < w.shownMarks.size(); ++i) {
    Platform::Transform* figure = w.shownMarks[i]->Figure();
    if (w.stacks.empty() || w.stacks.back().figure != figure) {
      w.stacks.push_back(Stack{figure, static_cast<int>(i), 0, w.shown[i].bottom, w.shown[i].left, 0.0f});
    }
    Stack& stack = w.stacks.back();
    ++stack.count;
    stack.bottom = std::min(stack.bottom, w.shown[i].bottom);
    stack.left = std::min(stack.left, w.shown[i].left);
  }
  if (w.stacks.size() < 2) return;
  // Lowest on the screen first; each later stack rises above every earlier one it would cover.
  std::sort(w.stacks.begin(), w.stacks.end(), [](const Stack& a, const Stack& b) {
    return a.bottom != b.bottom ? a.bottom < b.bottom : a.left < b.left;
  });
  for (std::size_t s = 1; s < w.stacks.size(); ++s) {
    Stack& stack = w.stacks[s];
    // Each round either clears every earlier stack or rises above one more mark: it ends.
    for (bool moved = true; moved;) {
      moved = false;
      for (std::size_t o = 0; o < s; ++o) {
        const Stack& other = w.stacks[o];
        for (int m = stack.first; m < stack.first + stack.count; ++m) {
          for (int n = other.first; n < other.first + other.count; ++n) {
            const ScreenRect& mine = w.shown[static_cast<std::size_t>(m)];
            ScreenRect theirs = w.shown[static_cast<std::size_t>(n)];
            theirs.bottom += other.raise;
            theirs.top += other.raise;
            if (!mine.Overlaps(theirs, stack.raise)) continue;
            stack.raise = std::max(stack.raise, theirs.top + Gap - mine.bottom);
            moved = true;
          }
        }
      }
    }
  }
  // Pixels up on the screen become world units along the camera's up, measured at each mark (the
  // marks of one figure stand at slightly different depths).
  const Platform::Vector3 up = camera.transform().up();
  for (const Stack& stack : w.stacks) {
    if (stack.raise <= 0.0f) continue;
    for (FloatingMark* mark : w.marks) {
      if (mark->Figure() != stack.figure) continue;
      const Platform::Vector3 at = mark->transform().position();
      const float here = camera.WorldToScreenPoint(at).y;
      const float pixelsPerUnit = camera.WorldToScreenPoint(at + up).y - here;
      if (pixelsPerUnit <= 0.0f) continue;
      // The view's perspective makes pixels per unit change along the way: correct once by what the
      // first guess gives.
      float units = stack.raise / pixelsPerUnit;
      const float reached = camera.WorldToScreenPoint(at + up * units).y - here;
      if (reached > 0.0f) units *= stack.raise / reached;
      mark->Shift(up * units);
    }
  }
}

}  // namespace VelmoraLevels
