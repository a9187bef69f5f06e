/*
 * Answers pointer queries through UiLayout::Hit.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/UiLayout.h"

namespace Platform {

void EventSystem::RaycastAll(Vector2 pointer, std::vector<UIHit>& out) { UiLayout::Hit(pointer, out); }

bool EventSystem::IsPointerOverUi(Vector2 pointer) {
  // Static, so its storage is reused from call to call.
  static std::vector<UIHit> hits;
  UiLayout::Hit(pointer, hits);
  return !hits.empty();
}

}  // namespace Platform
