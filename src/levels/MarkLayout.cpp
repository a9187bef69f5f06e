#include "levels/MarkLayout.h"

#include <algorithm>

#include "levels/FloatingMark.h"
#include "levels/PopupMark.h"
#include "levels/SignMark.h"
#include "platform/core/EngineWorld.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace VelmoraLevels {

namespace {

template <typename T>
void Unlist(std::vector<T*>& list, T& item) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] != &item) continue;
    list[i] = list.back();
    list.pop_back();
    return;
  }
}

}  // namespace

MarkLayout::State& MarkLayout::Marks() { return Platform::InWorld<State>(); }

void MarkLayout::Add(FloatingMark& mark) {
  State& w = Marks();
  w.marks.push_back(&mark);
  // A new mark is laid out with the others on the next pass, even in a frame that already had one.
  w.frame = -1;
}

void MarkLayout::Remove(FloatingMark& mark) { Unlist(Marks().marks, mark); }

void MarkLayout::AddSign(SignMark& sign) {
  State& w = Marks();
  w.signs.push_back(&sign);
  w.frame = -1;
}

void MarkLayout::RemoveSign(SignMark& sign) { Unlist(Marks().signs, sign); }

void MarkLayout::AddPopup(PopupMark& popup) {
  State& w = Marks();
  w.popups.push_back(&popup);
  w.frame = -1;
}

void MarkLayout::RemovePopup(PopupMark& popup) { Unlist(Marks().popups, popup); }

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
  return Project(canvas->transform(), Platform::Rect{-half.x, -half.y, 2.0f * half.x, 2.0f * half.y}, camera, rect);
}

bool MarkLayout::Project(const Platform::Transform& canvas, const Platform::Rect& local, const Platform::Camera& camera,
                         ScreenRect& rect) {
  for (int corner = 0; corner < 4; ++corner) {
    const Platform::Vector3 at((corner & 1) ? local.xMax() : local.xMin(), (corner & 2) ? local.yMax() : local.yMin(), 0.0f);
    const Platform::Vector3 p = camera.WorldToScreenPoint(canvas.TransformPoint(at));
    if (p.z <= 0.0f) return false;
    if (corner == 0) rect = ScreenRect{p.x, p.y, p.x, p.y};
    rect.left = std::min(rect.left, p.x);
    rect.right = std::max(rect.right, p.x);
    rect.bottom = std::min(rect.bottom, p.y);
    rect.top = std::max(rect.top, p.y);
  }
  return true;
}

Platform::Rect MarkLayout::OwnBox(const Platform::RectTransform& box) {
  const Platform::Vector2 size = box.sizeDelta();
  const Platform::Vector2 min = -box.pivot() * size;
  return Platform::Rect{min.x, min.y, size.x, size.y};
}

Platform::Rect MarkLayout::ChildBox(const Platform::RectTransform& element, const Platform::Rect& parent) {
  const Platform::Vector2 span = (element.anchorMax() - element.anchorMin()) * parent.size();
  const Platform::Vector2 anchor = parent.min() + element.anchorMin() * parent.size();
  const Platform::Vector3 own = element.transform().localScale();
  const Platform::Vector2 size = (span + element.sizeDelta()) * Platform::Vector2(own.x, own.y);
  // The pivot sits anchoredPosition from its share of the anchors' span; the element's own scale works
  // about it.
  const Platform::Vector2 pivot = anchor + element.pivot() * span + element.anchoredPosition();
  const Platform::Vector2 min = pivot - element.pivot() * size;
  return Platform::Rect{min.x, min.y, size.x, size.y};
}

void MarkLayout::Gather(const Platform::Camera& camera) {
  State& w = Marks();
  w.shownMarks.clear();
  w.shown.clear();
  w.stacks.clear();
  // The guests' shown marks, gathered figure by figure into stacks.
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
      Stack stack;
      stack.figure = figure;
      stack.first = static_cast<int>(i);
      stack.bottom = w.shown[i].bottom;
      stack.left = w.shown[i].left;
      w.stacks.push_back(stack);
    }
    Stack& stack = w.stacks.back();
    ++stack.count;
    stack.bottom = std::min(stack.bottom, w.shown[i].bottom);
    stack.left = std::min(stack.left, w.shown[i].left);
  }
  // Each shown sign, its parts together.
  for (SignMark* sign : w.signs) {
    if (!sign->Shows()) continue;
    Stack stack;
    stack.kind = Kind::Sign;
    stack.first = static_cast<int>(w.shown.size());
    for (int part = 0; part < sign->PartCount(); ++part) {
      ScreenRect rect;
      if (!sign->Part(part, camera, rect)) continue;
      w.shown.push_back(rect);
      ++stack.count;
    }
    if (stack.count > 0) w.stacks.push_back(stack);
  }
  // Each shown popup, a stack of its own.
  for (PopupMark* popup : w.popups) {
    ScreenRect rect;
    if (!popup->Shows() || !popup->Part(camera, rect)) continue;
    // It rises by its animation after this pass: keep a gap's room above it for the frame's rise.
    rect.top += Gap;
    Stack stack;
    stack.kind = Kind::Popup;
    stack.popup = popup;
    stack.first = static_cast<int>(w.shown.size());
    stack.count = 1;
    stack.bottom = rect.bottom;
    stack.left = rect.left;
    w.shown.push_back(rect);
    w.stacks.push_back(stack);
  }
}

void MarkLayout::Rise(Stack& stack) {
  State& w = Marks();
  const auto at = static_cast<std::size_t>(&stack - w.stacks.data());
  // Each round either clears every earlier stack or rises above one more mark: it ends.
  for (bool moved = true; moved;) {
    moved = false;
    for (std::size_t o = 0; o < at; ++o) {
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

void MarkLayout::LayOut(const Platform::Camera& camera) {
  State& w = Marks();
  Gather(camera);
  // Signs first, then the guests lowest on the screen first, then the popups; each guest's stack and
  // each popup rises above every earlier one it would cover.
  std::sort(w.stacks.begin(), w.stacks.end(), [](const Stack& a, const Stack& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.bottom != b.bottom ? a.bottom < b.bottom : a.left < b.left;
  });
  for (Stack& stack : w.stacks) {
    if (stack.kind != Kind::Sign) Rise(stack);
  }
  for (const Stack& stack : w.stacks) Lift(stack, camera);
}

void MarkLayout::Lift(const Stack& stack, const Platform::Camera& camera) {
  if (stack.kind == Kind::Sign) return;
  if (stack.kind == Kind::Popup) {
    // Pixels up become units on the popup's canvas, whose up is the camera's (it faces the camera).
    const Platform::Transform& canvas = stack.popup->transform();
    const float here = camera.WorldToScreenPoint(canvas.TransformPoint(Platform::Vector3(0.0f))).y;
    const float perUnit = camera.WorldToScreenPoint(canvas.TransformPoint(Platform::Vector3(0.0f, 1.0f, 0.0f))).y - here;
    stack.popup->Lift(stack.raise > 0.0f && perUnit > 0.0f ? stack.raise / perUnit : 0.0f);
    return;
  }
  if (stack.raise <= 0.0f) return;
  // Pixels up on the screen become world units along the camera's up, measured at each mark (the
  // marks of one figure stand at slightly different depths).
  // The stack's own shown marks lie together from its first (gathered figure by figure).
  const Platform::Vector3 up = camera.transform().up();
  const State& w = Marks();
  for (int m = stack.first; m < stack.first + stack.count; ++m) {
    FloatingMark* mark = w.shownMarks[static_cast<std::size_t>(m)];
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

}  // namespace VelmoraLevels
