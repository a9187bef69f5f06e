#pragma once
// RectLayout: the arithmetic of anchored rectangles and of the screen canvas's scale.
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace Platform {

// A uniform-per-axis map p -> offset + scale * p, from an element's own units to its canvas's units.
struct RectAffine {
  Vector2 offset{0.0f};
  Vector2 scale{1.0f};

  Vector2 Apply(Vector2 p) const { return offset + scale * p; }
  Vector2 Inverse(Vector2 p) const { return (p - offset) / scale; }
  Rect Apply(const Rect& r) const;
};

class RectLayout {
public:
  // The rectangle of a child in its parent's units. The anchors are fractions of the parent rectangle;
  // the child's size is the anchors' span plus sizeDelta; its pivot (a fraction of the child) sits
  // anchoredPosition away from the anchor point that the pivot picks between the two anchors.
  static Rect ChildRect(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 anchoredPosition, Vector2 sizeDelta);
  // The point of `parent` that anchoredPosition is measured from.
  static Vector2 AnchorReference(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot);
  // A child's scale about its pivot, composed onto its parent's map.
  static RectAffine Compose(const RectAffine& parent, Vector2 pivotPoint, Vector2 scale);
  // Pixels per reference unit of a screen canvas: the whole reference area, turned to the screen's
  // orientation (1080 x 1920 on a portrait screen is 1920 x 1080 on a landscape one), always fits on
  // the screen, matching whichever of width and height is the tighter (a tall phone gets more room at
  // the top and bottom, a wide window more room at the sides). So a phone held either way draws the
  // interface at the same size, from its short side. Screens or references without area give 1.
  static float ScreenScale(Vector2 screenSize, Vector2 referenceSize);
};

}  // namespace Platform
