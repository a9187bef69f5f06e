#pragma once
// The templates of the guests' objects, built in code from level data out of simple shapes: a guest
// (ordinary or VIP) with its outline, countdown, bubbles and marks; a chair with its seat, eating
// trigger over the belt, plate and coin label; a waiting slot.
#include <string>

#include "levels/GuestDesc.h"
#include "platform/scene/Prefab.h"

namespace VelmoraLevels {

class GuestTemplates {
public:
  // Names of parts that tests and tools look up.
  static constexpr const char* Countdown = "Countdown";
  static constexpr const char* ChairBubble = "ChairBubble";
  static constexpr const char* FoodBubble = "FoodBubble";
  static constexpr const char* PayRateMark = "PayRateMark";
  static constexpr const char* VipMark = "VipMark";
  static constexpr const char* FoodTrigger = "FoodTrigger";
  static constexpr const char* Plate = "Plate";
  static constexpr const char* CoinLabel = "CoinLabel";

  static Platform::PrefabPtr Guest(const GuestLookDesc& look, const PayTableDesc& pay, bool vip);
  // Every chair of the level shares one template; `facing` is taken from its zone.
  static Platform::PrefabPtr Chair(const ChairZoneDesc& chair);
  static Platform::PrefabPtr WaitingSlot();
  static Platform::PrefabPtr AngryBurst();
};

}  // namespace VelmoraLevels
