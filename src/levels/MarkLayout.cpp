#include "levels/MarkLayout.h"

#include <algorithm>

#include "levels/FloatingMark.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace VelmoraLevels {

std::vector<FloatingMark*> MarkLayout::s_marks;
std::int64_t MarkLayout::s_frame = -1;
std::vector<FloatingMark*> MarkLayout::s_shownMarks;
std::vector<MarkLayout::ScreenRect> MarkLayout::s_shown;
std::vector<MarkLayout::Stack> MarkLayout::s_stacks;

void MarkLayout::Add(FloatingMark& mark) {
  s_marks.push_back(&mark);
  // A new mark is laid out with the others on the next pass, even in a frame that already had one.
  s_frame = -1;
}

void MarkLayout::Remove(FloatingMark& mark) {
  for (std::size_t i = 0; i < s_marks.size(); ++i) {
    if (s_marks[i] != &mark) continue;
    s_marks[i] = s_marks.back();
    s_marks.pop_back();
    return;
  }
}

void MarkLayout::Run() {
  if (s_frame == Platform::Time::frameCount()) return;
  s_frame = Platform::Time::frameCount();
  const Platform::Camera* camera = Platform::Camera::main();
  for (FloatingMark* mark : s_marks) mark->Place(camera);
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
  // The shown marks, gathered figure by figure into stacks.
  s_shownMarks.clear();
  s_shown.clear();
  s_stacks.clear();
  for (FloatingMark* mark : s_marks) {
    ScreenRect rect;
    if (!mark->Figure() || !mark->Shows() || !OnScreen(*mark, camera, rect)) continue;
    s_shownMarks.push_back(mark);
    s_shown.push_back(rect);
  }
  // Order the marks by figure so that each figure's marks lie together (insertion sort: a few dozen
  // marks, mostly in order already from the frame before).
  for (std::size_t i = 1; i < s_shownMarks.size(); ++i) {
    for (std::size_t j = i; j > 0 && s_shownMarks[j - 1]->Figure() > s_shownMarks[j]->Figure(); --j) {
      std::swap(s_shownMarks[j - 1], s_shownMarks[j]);
      std::swap(s_shown[j - 1], s_shown[j]);
    }
  }
  for (std::size_t i = 0; i < s_shownMarks.size(); ++i) {
    Platform::Transform* figure = s_shownMarks[i]->Figure();
    if (s_stacks.empty() || s_stacks.back().figure != figure) {
      s_stacks.push_back(Stack{figure, static_cast<int>(i), 0, s_shown[i].bottom, s_shown[i].left, 0.0f});
    }
    Stack& stack = s_stacks.back();
    ++stack.count;
    stack.bottom = std::min(stack.bottom, s_shown[i].bottom);
    stack.left = std::min(stack.left, s_shown[i].left);
  }
  if (s_stacks.size() < 2) return;
  // Lowest on the screen first; each later stack rises above every earlier one it would cover.
  std::sort(s_stacks.begin(), s_stacks.end(), [](const Stack& a, const Stack& b) {
    return a.bottom != b.bottom ? a.bottom < b.bottom : a.left < b.left;
  });
  for (std::size_t s = 1; s < s_stacks.size(); ++s) {
    Stack& stack = s_stacks[s];
    // Each round either clears every earlier stack or rises above one more mark: it ends.
    for (bool moved = true; moved;) {
      moved = false;
      for (std::size_t o = 0; o < s; ++o) {
        const Stack& other = s_stacks[o];
        for (int m = stack.first; m < stack.first + stack.count; ++m) {
          for (int n = other.first; n < other.first + other.count; ++n) {
            const ScreenRect& mine = s_shown[static_cast<std::size_t>(m)];
            ScreenRect theirs = s_shown[static_cast<std::size_t>(n)];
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
  for (const Stack& stack : s_stacks) {
    if (stack.raise <= 0.0f) continue;
    for (FloatingMark* mark : s_marks) {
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
