/*
 * Turns anchors, pivots and scales into rectangles and maps using pure arithmetic with no stored
 * state. ChildRect builds on AnchorReference, and Compose chains a child's scale onto its parent's
 * map.
 */
#include "platform/ui/RectLayout.h"

#include <algorithm>

namespace Platform {

Rect RectAffine::Apply(const Rect& r) const {
  const Vector2 a = Apply(r.min());
  const Vector2 b = Apply(r.max());
  // A negative scale swaps the corners, so they are sorted again to keep width and height from
  // going negative.
  return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

Vector2 RectLayout::AnchorReference(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
  const Vector2 anchor = glm::mix(anchorMin, anchorMax, pivot);
  return parent.min() + parent.size() * anchor;
}

Rect RectLayout::ChildRect(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                           Vector2 anchoredPosition, Vector2 sizeDelta) {
  const Vector2 span = parent.size() * (anchorMax - anchorMin);
  const Vector2 size = span + sizeDelta;
  const Vector2 pivotPoint = AnchorReference(parent, anchorMin, anchorMax, pivot) + anchoredPosition;
  // For a parent 200 wide at x 0, anchors 0 to 1, pivot 0.5 and sizeDelta -40, the size is 160,
  // the pivot point 100 and the left edge 20.
  const Vector2 min = pivotPoint - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

RectAffine RectLayout::Compose(const RectAffine& parent, Vector2 pivotPoint, Vector2 scale) {
  // child(p) = parent(q + s * (p - q)) = parent.offset + parent.scale * (q - s*q) + parent.scale * s * p
  RectAffine out;
  // Keeps the pivot fixed: under an identity parent, pivot 10 and scale 2 give offset -10, so 10
  // still maps to 10.
  out.offset = parent.offset + parent.scale * (pivotPoint - scale * pivotPoint);
  out.scale = parent.scale * scale;
  return out;
}

float RectLayout::ScreenScale(Vector2 screenSize, Vector2 referenceSize) {
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceSize.x <= 0.0f || referenceSize.y <= 0.0f) return 1.0f;
  // A screen turned the other way than the reference is measured against the reference turned too.
  const bool turned = (screenSize.x > screenSize.y) != (referenceSize.x > referenceSize.y);
  const Vector2 reference = turned ? Vector2(referenceSize.y, referenceSize.x) : referenceSize;
  // The smaller ratio wins: 1080 x 2400 against 1080 x 1920 gives min(1, 1.25) = 1.
  return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
}

}  // namespace Platform
