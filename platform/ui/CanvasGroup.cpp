/*
 * Keeps a group's alpha in range: 1.5 is stored as 1.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace Platform {

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace Platform
