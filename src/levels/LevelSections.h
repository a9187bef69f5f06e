#pragma once
// The sections of a level file, in the order the standard builder runs them. The order matters:
// zones exist before anything that collects them, the chef announcer collects the chef zones before
// the table groups hide the zones of later groups, and the affordability mediator comes last.
//
//   floor          "name", "floor"       the floor, its collider and the walkable area
//   camera         "camera"              the main camera and the tap raycaster
//   wallet         "wallet"              the screen canvas with the wallet
//   kitchen        "chefs"               chef templates; zone kind "chef"
//   belt           "belt"                the conveyor tables; zone kind "tableSection"
//   zones          "zones"               every buy zone
//   cooking        —                     chef announcer, cooking queue and mediator
//   table groups   "tableGroups"         the zone groups that switch the table
//   zone taps      —                     the tap handler and the affordability mediator
//   reserved       later features' members, accepted and not built yet
#include <memory>
#include "levels/LevelSection.h"

namespace VelmoraLevels {

std::unique_ptr<LevelSection> CreateFloorSection();
std::unique_ptr<LevelSection> CreateCameraSection();
std::unique_ptr<LevelSection> CreateWalletSection();
std::unique_ptr<LevelSection> CreateKitchenSection();
std::unique_ptr<LevelSection> CreateBeltSection();
std::unique_ptr<LevelSection> CreateZonesSection();
std::unique_ptr<LevelSection> CreateCookingSection();
std::unique_ptr<LevelSection> CreateTableGroupsSection();
std::unique_ptr<LevelSection> CreateZoneTapsSection();
std::unique_ptr<LevelSection> CreateReservedSection();

}  // namespace VelmoraLevels
