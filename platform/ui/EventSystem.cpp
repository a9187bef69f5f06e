/*
 * Both pointer queries go through UiLayout::Hit, so they follow the same hit rules.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/EngineWorld.h"
#include "platform/ui/UiLayout.h"

namespace Platform {

void EventSystem::RaycastAll(Vector2 pointer, std::vector<UIHit>& out) { UiLayout::Hit(pointer, out); }

bool EventSystem::IsPointerOverUi(Vector2 pointer) {
  struct Hits {
    std::vector<UIHit> list;  // kept, so a frame's question allocates nothing
  };
  // Each call reuses this list, so its contents matter only until the next one.
  std::vector<UIHit>& hits = InWorld<Hits>().list;
  UiLayout::Hit(pointer, hits);
  return !hits.empty();
}

}  // namespace Platform
