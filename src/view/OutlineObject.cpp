/*
 * Holds a list of outline renderers and turns them on or off together, both public switches going
 * through Switch. The lit state is not stored here but read back from the renderers.
 */
#include "view/OutlineObject.h"

#include <utility>

namespace VelmoraView {

OutlineObject::OutlineObject(std::vector<Platform::Outline*> outlines) { SetOutlines(std::move(outlines)); }

OutlineObject::OutlineObject(Platform::Outline* const* first, Platform::Outline* const* last) {
  for (Platform::Outline* const* outline = first; outline != last; ++outline) _outlines.emplace_back(*outline);
}

void OutlineObject::SetOutlines(std::vector<Platform::Outline*> outlines) {
  // The new list replaces the old one; outlines dropped here are not switched off by this call.
  _outlines.clear();
  for (Platform::Outline* outline : outlines) _outlines.emplace_back(outline);
}

void OutlineObject::EnableOutline() { Switch(true); }

void OutlineObject::DisableOutline() { Switch(false); }

bool OutlineObject::IsOutlined() const {
  for (const auto& outline : _outlines) {
    if (outline && outline->enabled()) return true;
  }
  return false;
}

void OutlineObject::OnDestroy() { _destroyed = true; }

void OutlineObject::Switch(bool on) {
  for (auto& outline : _outlines) {
    // Empty entries are skipped.
    if (outline) outline->SetEnabled(on);
  }
}

}  // namespace VelmoraView
