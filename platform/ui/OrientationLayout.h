#pragma once
// OrientationLayout: a screen whose portrait arrangement does not fit a landscape window (whose
// canvas is only about 1080 units high) places some of its elements anew when the window is wider
// than it is tall. Each entry names an element and its placement either way; the component applies
// the one that matches the window when it is enabled and again whenever the window turns, so a
// resize while the screen is open rearranges it before the next frame is drawn.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

class RectTransform;

class OrientationLayout : public Component {
public:
  // Where an element sits, as its RectTransform says it.
  struct Placement {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};

    // Anchored at one point of the parent, with its pivot there too.
    static Placement At(Vector2 anchor, Vector2 position, Vector2 size);
    // Filling the parent's rectangle from `min` to `max` (fractions), less `inset` on every side.
    static Placement Between(Vector2 min, Vector2 max, float inset = 0.0f);
    // The element's current placement.
    static Placement Of(const RectTransform& rect);
  };

  // Takes the element's current placement as its portrait one.
  void Add(RectTransform* rect, const Placement& landscape);
  void Add(RectTransform* rect, const Placement& portrait, const Placement& landscape);

  // Whether a screen of this size gets the landscape placements.
  static bool IsLandscape(int width, int height) { return width > height; }
  // Whether the landscape placements are the ones applied now.
  bool landscape() const { return _landscape; }

protected:
  void OnEnable() override;
  void Update() override;

private:
  struct Entry {
    Ref<RectTransform> rect;
    Placement portrait;
    Placement landscape;
  };

  void Apply(bool landscape);

  std::vector<Entry> _entries;
  bool _applied = false;
  bool _landscape = false;
};

}  // namespace Platform
