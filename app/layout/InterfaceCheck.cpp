/*
 * Walks the interface's draw list once it is laid out and turns what reads or taps badly into
 * lines of text. The last veil in the list sets where checking starts, since items drawn before it
 * are covered. Texts and tappable graphics are measured first, then buttons, and both passes fill
 * the lists of boxes that the overlap pass compares at the end. Boxes are in window pixels, and
 * comparisons allow a little slack so that rounding is not reported.
 */
#include "layout/InterfaceCheck.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/render/FontCache.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapOutside.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace VelmoraApp {

namespace {

using Platform::Rect;
using Platform::Vector2;

// A little slack for rounding: a box a hair too small is not a fault a player sees.
constexpr float Slack = 0.5f;

// Only numbers go through the fixed buffer; paths and quoted texts are joined outside it, so their
// length cannot cut a message short. A format with fewer than three places ignores the spare
// arguments.
std::string Format(const char* format, double a, double b = 0.0, double c = 0.0) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return buffer;
}

// The element's path from its root canvas: "ChefUpgradeCanvas/Panel/CloseButton".
std::string PathOf(const Platform::GameObject& go) {
  std::string path = go.Name();
  for (const Platform::Transform* t = go.transform().parent(); t; t = t->parent()) {
    path = t->gameObject().Name() + "/" + path;
    if (t->gameObject().GetComponent<Platform::Canvas>() && !t->parent()) break;
  }
  return path;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vector2 lo = glm::max(a.min(), b.min());
  const Vector2 hi = glm::min(a.max(), b.max());
  // Boxes that do not meet would give hi below lo; raising hi to lo makes the size zero instead of
  // negative. Spans 0 to 10 and 20 to 30 give lo 20 and hi 10, hence width 0.
  return Rect::MinMax(lo, glm::max(lo, hi));
}

// Both directions must exceed the slack, so boxes that share an edge, or cross by half a pixel, do
// not count as overlapping.
bool Overlaps(const Rect& a, const Rect& b) {
  const Rect i = Intersection(a, b);
  return i.width > Slack && i.height > Slack;
}

// Where in its box a text of this size is drawn, by its alignment.
Rect InkBox(const Rect& box, Vector2 size, Platform::TextAnchor anchor) {
  const int a = static_cast<int>(anchor);
  // The anchor is read as three columns by three rows: value 5 gives column 2, row 1, which is the
  // middle right. The code depends on that order of the enum. Since y grows upwards, row 0 hangs
  // from yMax.
  const int column = a % 3, row = a / 3;  // UpperLeft, UpperCenter, ... LowerRight
  const float x = column == 0 ? box.xMin() : column == 1 ? box.center().x - 0.5f * size.x : box.xMax() - size.x;
  const float y = row == 0 ? box.yMax() - size.y : row == 1 ? box.center().y - 0.5f * size.y : box.yMin();
  return Rect{x, y, size.x, size.y};
}

// The object pointer is borrowed from the scene and serves only within one run, while the scene
// stands still.
struct Seen {
  std::string path;
  const Platform::GameObject* object;
  Rect rect;  // a text's ink, a button's rectangle; pixels
};

class Checker {
public:
  Checker(const std::string& screen, const InterfaceCheck::Minimums& minimums) : _screen(screen), _min(minimums) {}

  // The steps depend on each other: the draw list must be built before it is read, _window must be
  // set before IsVeil compares against it, and both box lists must be full before CheckOverlaps.
  // The faults are moved out at the end, so a Checker serves for one run.
  std::vector<std::string> Run() {
    Platform::UiLayout::BuildDrawList();
    const auto& items = Platform::UiLayout::drawList();
    _window = Rect{0.0f, 0.0f, static_cast<float>(Platform::Screen::width()), static_cast<float>(Platform::Screen::height())};
    const std::size_t first = FirstUncovered(items);
    for (std::size_t i = first; i < items.size(); ++i) {
      const Platform::UiDrawItem& item = items[i];
      if (item.worldSpace || !item.graphic || item.color.a <= 0.0f) continue;
      if (item.kind == Platform::UiDrawItem::Kind::Text) {
        CheckText(item);
      } else if (item.graphic->raycastTarget()) {
        // Panels and buttons; a decoration that catches no tap (a confetti piece) may fly off.
        CheckCut(PathOf(item.graphic->gameObject()), item.rect);
      }
    }
    CheckButtons(first, items);
    CheckOverlaps();
    return std::move(_faults);
  }

private:
  // Items drawn before the last veil are under it.
  std::size_t FirstUncovered(const std::vector<Platform::UiDrawItem>& items) const {
    std::size_t first = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Platform::UiDrawItem& item = items[i];
      if (item.worldSpace || !item.graphic || item.kind != Platform::UiDrawItem::Kind::Image) continue;
      // A later veil replaces an earlier one: veils at 3 and 9 make checking start at 10, and no
      // veil leaves it at 0. The veil itself is skipped too.
      if (IsVeil(item.graphic->gameObject(), item.rect)) first = i + 1;
    }
    return first;
  }

  // An object with TapOutside counts at any size; any other must reach all four window edges to
  // within the slack.
  bool IsVeil(const Platform::GameObject& go, const Rect& rect) const {
    return go.GetComponent<Platform::TapOutside>() ||
           (rect.xMin() <= _window.xMin() + Slack && rect.yMin() <= _window.yMin() + Slack &&
            rect.xMax() >= _window.xMax() - Slack && rect.yMax() >= _window.yMax() - Slack);
  }

  void CheckText(const Platform::UiDrawItem& item) {
    // Written as a negated comparison so that a size that is not a number is skipped along with
    // sizes below one pixel.
    if (!item.text || item.text->empty() || !(item.fontSize >= 1.0f)) return;
    const std::string path = PathOf(item.graphic->gameObject());
    const std::string quoted = path + " (\"" + *item.text + "\")";
    Platform::TextLayout layout;
    float size = item.fontSize;
    Vector2 measured = layout.Measure(_fonts.Atlas(size, item.bold), *item.text, size);
    if (item.shrinkToFit && measured.x > item.rect.width) {
      size = Platform::Text::FittedPixelSize(size, measured.x, item.rect.width);
      // Measured again with the atlas of the fitted size, because the checks below must judge the
      // text as it is finally drawn, not as it was asked for.
      measured = layout.Measure(_fonts.Atlas(size, item.bold), *item.text, size);
    }
    // With a minimum of 11, a text at 10.96 px passes and one at 10.9 px is reported.
    if (size < _min.smallestText - 0.05f) {
      Fault(quoted + Format(" is drawn %.1f px high (at least %.0f px reads on a phone)", size, _min.smallestText));
    }
    if (measured.x > item.rect.width + Slack) {
      Fault(quoted + Format(" is %.0f px wide in a box %.0f px wide", measured.x, item.rect.width));
    }
    // Line height (ascent to descent) against the box: a text taller than its box runs into its neighbours.
    if (measured.y > item.rect.height * 1.15f + Slack) {
      Fault(quoted + Format(" is %.0f px high in a box %.0f px high", measured.y, item.rect.height));
    }
    // Overlaps are judged on the ink and not on the box, so a short text in a wide box collides
    // only where its letters are.
    const Rect ink = InkBox(item.rect, measured, item.alignment);
    CheckCut(quoted, ink);
    _texts.push_back(Seen{quoted, &item.graphic->gameObject(), ink});
  }

  void CheckButtons(std::size_t first, const std::vector<Platform::UiDrawItem>& items) {
    for (std::size_t i = first; i < items.size(); ++i) {
      const Platform::UiDrawItem& item = items[i];
      if (item.worldSpace || !item.graphic || item.kind != Platform::UiDrawItem::Kind::Image) continue;
      const Platform::GameObject& go = item.graphic->gameObject();
      const auto* button = go.GetComponent<Platform::Button>();
      // A button that covers the window to catch taps is left out; it would otherwise overlap
      // everything in front of it.
      if (!button || !button->isActiveAndEnabled() || IsVeil(go, item.rect)) continue;
      // Only the button's target graphic stands for it, so another image on the same object does
      // not enter it a second time.
      if (button->targetGraphic() != item.graphic) continue;
      const std::string path = PathOf(go);
      // The smaller side decides: with a minimum of 44, a button 200 by 40 px is reported, while
      // 43.5 px still passes.
      if (std::min(item.rect.width, item.rect.height) < _min.smallestTarget - Slack) {
        Fault(path + Format(" is %.0f x %.0f px (a finger wants at least %.0f px each way)", item.rect.width,
                            item.rect.height, _min.smallestTarget));
      }
      _buttons.push_back(Seen{path, &go, item.rect});
    }
  }

  void CheckCut(const std::string& what, const Rect& rect) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    const Rect inside = Intersection(rect, _window);
    // A box from x = -10 to 90 keeps 90 of its 100 px inside and is reported with both numbers.
    // Empty boxes were dropped above, as nothing of them can be cut.
    if (inside.width < rect.width - Slack || inside.height < rect.height - Slack) {
      Fault(what + Format(" is cut by the window's edge (%.0f of %.0f px wide", inside.width, rect.width) +
            Format(", %.0f of %.0f px high shown)", inside.height, rect.height));
    }
  }

  static bool Within(const Platform::GameObject& inner, const Platform::GameObject& outer) {
    return inner.transform().IsChildOf(outer.transform());
  }

  // Two texts of one element drawn one over the other on purpose (a stroke through an icon): each
  // covers the other's middle. Texts that only touch at their edges are not layered but crowded.
  static bool Layered(const Seen& a, const Seen& b) {
    return a.object->transform().parent() == b.object->transform().parent() && a.rect.Contains(b.rect.center()) &&
           b.rect.Contains(a.rect.center());
  }

  // The inner loops start at i + 1 so that a pair is reported once and no box is held against
  // itself. A text inside a button, or a button nested in another, overlaps by design and is
  // skipped.
  void CheckOverlaps() {
    for (std::size_t i = 0; i < _texts.size(); ++i) {
      for (std::size_t j = i + 1; j < _texts.size(); ++j) {
        if (Layered(_texts[i], _texts[j])) continue;
        if (Overlaps(_texts[i].rect, _texts[j].rect)) Fault(_texts[i].path + " overlaps " + _texts[j].path);
      }
      for (const Seen& button : _buttons) {
        if (Within(*_texts[i].object, *button.object)) continue;
        if (Overlaps(_texts[i].rect, button.rect)) Fault(_texts[i].path + " overlaps the button " + button.path);
      }
    }
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < _buttons.size(); ++j) {
        if (Within(*_buttons[i].object, *_buttons[j].object) || Within(*_buttons[j].object, *_buttons[i].object)) continue;
        if (Overlaps(_buttons[i].rect, _buttons[j].rect)) Fault(_buttons[i].path + " overlaps " + _buttons[j].path);
      }
    }
  }

  void Fault(const std::string& text) { _faults.push_back(_screen + ": " + text); }

  std::string _screen;
  InterfaceCheck::Minimums _min;
  Platform::FontCache _fonts;
  Rect _window;
  std::vector<Seen> _texts;
  std::vector<Seen> _buttons;
  std::vector<std::string> _faults;
};

}  // namespace

// A new Checker for each call starts with empty lists, so nothing carries over from the screen
// checked before.
std::vector<std::string> InterfaceCheck::Run(const std::string& screen, const Minimums& minimums) {
  return Checker(screen, minimums).Run();
}

}  // namespace VelmoraApp
