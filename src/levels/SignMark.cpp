/*
 * Registers a price sign with the mark layout while it is enabled and measures its parts on the
 * screen.
 */
#include "levels/SignMark.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace VelmoraLevels {

void SignMark::OnEnable() { MarkLayout::AddSign(*this); }

void SignMark::OnDisable() { MarkLayout::RemoveSign(*this); }

// Counts inactive children too, so callers must check the result of Part for each index.
int SignMark::PartCount() const { return 1 + transform().childCount(); }

bool SignMark::Part(int index, const Platform::Camera& camera, MarkLayout::ScreenRect& rect) const {
  const auto* plate = GetComponent<Platform::RectTransform>();
  if (!plate) return false;
  const Platform::Rect box = MarkLayout::OwnBox(*plate);
  if (index == 0) return MarkLayout::Project(transform(), box, camera, rect);
  // Index 0 is the plate, so part 3 is child 2.
  const Platform::GameObject& part = transform().GetChild(index - 1)->gameObject();
  const auto* element = part.GetComponent<Platform::RectTransform>();
  if (!part.ActiveSelf() || !element) return false;
  return MarkLayout::Project(transform(), MarkLayout::ChildBox(*element, box), camera, rect);
}

}  // namespace VelmoraLevels
