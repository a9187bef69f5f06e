/*
 * Looks up the element's rectangle component and gives the default hit test, which accepts the
 * whole rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace Platform {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitsPoint(const Rect& canvasRect, Vector2 canvasPoint) const { return canvasRect.Contains(canvasPoint); }

}  // namespace Platform
