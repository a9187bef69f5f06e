#pragma once
// EventSystem: which interface elements lie under the pointer.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UIHit.h"

namespace Platform {

class EventSystem {
public:
  // Lists the graphics under a screen point (pixels, origin bottom left), front to back. Graphics that
  // are inactive, disabled, not raycast targets, on a disabled canvas or one that takes no raycasts,
  // under a CanvasGroup that blocks no raycasts or has alpha 0, or outside their rectangle are not hit.
  // World canvases are tested through their camera. `out` is cleared first; it does not allocate once
  // it has grown to the number of hits.
  static void RaycastAll(Vector2 pointer, std::vector<UIHit>& out);
  // True when any interface element is under the point.
  static bool IsPointerOverUi(Vector2 pointer);
};

}  // namespace Platform
