#pragma once
// LayoutCheck: whether a level reads and plays well on one window shape, seen through the game's own
// camera with every zone bought (chairs stand, the belt has all its parts) and the signs measured
// with the font the game draws them in:
//   - no two price signs, no two chairs, and no sign and another zone's chair overlap on screen;
//   - every sign holds the level's widest price at a legible size (long prices shrink to fit);
//   - every chair's eating trigger reaches every belt part that can run while the chair stands,
//     the chair keeps clear of the belt but stands close to its edge, and it stands on no other
//     zone's pad;
//   - every sign shows a picture or a word of what its zone buys;
//   - every price sign, zone pad, chair, chef and waiting guest is on screen, and what is tapped is
//     not under the interface.
#include <string>
#include <vector>

#include "layout/LevelStage.h"

namespace VelmoraApp {

class LayoutCheck {
public:
  // A sign's price may be drawn no smaller than this share of its full size.
  static constexpr float SmallestLegibleShare = 0.6f;
  // The farthest a chair's seat may stand from the belt's edge (on the floor) and still look like a
  // seat at the belt.
  static constexpr float LargestBeltGap = 0.6f;

  // On a touch screen (the shape's pixels taken as CSS pixels): no price drawn lower than this, no
  // tap target (a zone's pad, a chair, a chef, a waiting guest) narrower than this either way.
  struct Touch {
    float smallestText = 11.0f;
    float smallestTarget = 44.0f;
  };

  // One line per fault, naming the zone or chair, what is wrong and by how much; empty when the
  // level passes. The stage must have every zone bought. With `touch`, the sizes a finger and an eye
  // need on a phone are checked too.
  static std::vector<std::string> Run(const LevelStage& stage, const Touch* touch = nullptr);
};

}  // namespace VelmoraApp
