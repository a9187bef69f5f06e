/*
 * Stores two placements per element and writes the one matching the window's shape into its
 * RectTransform. OnEnable applies them unconditionally, while Update compares the shape each time
 * and writes only on a change, so other code may move an element between turns.
 */
#include "platform/ui/OrientationLayout.h"

#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

OrientationLayout::Placement OrientationLayout::Placement::At(Vector2 anchor, Vector2 position, Vector2 size) {
  return Placement{anchor, anchor, anchor, position, size};
}

OrientationLayout::Placement OrientationLayout::Placement::Between(Vector2 min, Vector2 max, float inset) {
  // With the pivot centred, the negative size delta is split evenly: an inset of 20 gives -40, 20
  // off each side.
  return Placement{min, max, Vector2(0.5f), Vector2(0.0f), Vector2(-2.0f * inset)};
}

OrientationLayout::Placement OrientationLayout::Placement::Of(const RectTransform& rect) {
  return Placement{rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.anchoredPosition(), rect.sizeDelta()};
}

void OrientationLayout::Add(RectTransform* rect, const Placement& landscape) {
  if (!rect) return;
  // The snapshot is taken before anything is applied, so the element must still hold its portrait
  // values here.
  Add(rect, Placement::Of(*rect), landscape);
}

void OrientationLayout::Add(RectTransform* rect, const Placement& portrait, const Placement& landscape) {
  if (!rect) return;
  _entries.push_back(Entry{rect, portrait, landscape});
  // Once a placement has been applied, Update waits for the next turn, so a late entry has to be
  // placed now.
  if (_applied) Apply(_landscape);
}

void OrientationLayout::OnEnable() { Apply(IsLandscape(Screen::width(), Screen::height())); }

void OrientationLayout::Update() {
  const bool landscape = IsLandscape(Screen::width(), Screen::height());
  if (!_applied || landscape != _landscape) Apply(landscape);
}

void OrientationLayout::Apply(bool landscape) {
  for (Entry& entry : _entries) {
    RectTransform* rect = entry.rect.Get();
    if (!rect) continue;
    const Placement& p = landscape ? entry.landscape : entry.portrait;
    rect->SetAnchors(p.anchorMin, p.anchorMax);
    rect->SetPivot(p.pivot);
    rect->SetAnchoredPosition(p.anchoredPosition);
    rect->SetSizeDelta(p.sizeDelta);
  }
  _landscape = landscape;
  _applied = true;
}

}  // namespace Platform
