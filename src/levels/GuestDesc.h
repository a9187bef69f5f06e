#pragma once
// The guests' part of a level as read from its file: floor areas, chair groups, the factory's curves
// and rates, the pay-rate tables, and the look of the guest and chair templates.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/math/AnimationCurve.h"
#include "presenter/PayRateSetting.h"
#include "presenter/RangeCurve.h"

namespace VelmoraLevels {

struct AreaDesc {
  Platform::Vector3 position{0.0f};
  glm::ivec2 size{0, 0};
};

struct ChairGroupDesc {
  std::string icon;
  Platform::Color color{1.0f};
  std::vector<std::string> chairs;  // chair zone GUIDs
};

struct PayTableDesc {
  Platform::AnimationCurve chance;  // chance of a raised rate over progress
  std::vector<VelmoraPresenter::PayRateSetting> rates;
};

// What a level sets of its guests' looks; the rest is the game's (LookData).
struct GuestLookDesc {
  float speed = 3.5f;
};

struct ChairZoneDesc {
  std::string guid;
  float facing = 0.0f;                                // degrees about the vertical axis
  // The eating trigger, in the chair's space: from just before the seat to a little over a metre
  // ahead, so a chair takes dishes from a belt at the table it faces and not from across the room.
  Platform::Vector3 reachCenter{0.0f, 0.9f, 0.8f};
  Platform::Vector3 reachSize{0.8f, 0.6f, 1.2f};
};

struct GuestsDesc {
  std::vector<AreaDesc> spawnAreas;
  std::vector<AreaDesc> exitAreas;
  std::vector<ChairGroupDesc> chairGroups;
  float requiredFoodRate = 0.25f;
  float requiredProgressForTimeout = 0.15f;
  VelmoraPresenter::RangeCurve spawnDelay;
  VelmoraPresenter::RangeCurve foodCount;
  VelmoraPresenter::RangeCurve guestTimeout;
  VelmoraPresenter::RangeCurve vipChance;
  VelmoraPresenter::RangeCurve requiredChairRate;
  PayTableDesc ordinaryPay;
  PayTableDesc vipPay;
  GuestLookDesc ordinaryLook;
  GuestLookDesc vipLook;
};

}  // namespace VelmoraLevels
