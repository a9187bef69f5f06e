#pragma once
// InterfaceBar: marks an element of the screen's interface that stands along the top or the bottom
// edge while the floor is played (the coins, the sound and map buttons). The level camera keeps the
// floor out from under every such element: above the lowest one of the top edge, below the highest
// one of the bottom edge.
#include "platform/scene/Component.h"

namespace VelmoraUtils {

class InterfaceBar : public Platform::Component {};

}  // namespace VelmoraUtils
