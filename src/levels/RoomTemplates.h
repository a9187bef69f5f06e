#pragma once
// RoomTemplates: the restaurant's room around its floor: the back wall with its windows and shelf,
// low side walls with a rail, a tiled kitchen strip along the back and a skirting border. Looks only:
// nothing of it is walkable, tappable or in the way of the guests.
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace VelmoraLevels {

class RoomTemplates {
public:
  static constexpr const char* Room = "Room";
  // Builds the room around a floor of `size` (x, z) centred on the origin, as a new root object.
  static Platform::GameObject& Build(Platform::Vector2 size, Platform::Color floorColor);
};

}  // namespace VelmoraLevels
