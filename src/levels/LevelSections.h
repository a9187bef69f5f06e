#pragma once
// The sections of a level file, in the order the standard builder runs them (StandardLevelSections.cpp).
// The order matters: zones exist before anything that collects them, the chef announcer collects the
// chef zones before the table groups hide the zones of later groups, the guests find the chef
// initialization and the table, and the tutorial's stages come last, after everything they point at.
//
//   floor          "name", "floor"       the floor, its collider, the room and the navigation mesh
//   camera         "camera"              the main camera and the tap raycaster
//   wallet         "wallet"              the screen canvas with the wallet
//   sound          —                     the sound button
//   kitchen        "chefs"               chef templates; zone kind "chef"
//   belt           "belt"                the conveyor tables; zone kind "tableSection"
//   zones          "zones"               every buy zone
//   cooking        —                     chef announcer, cooking queue and mediator
//   guests         "guests"              factory, progress, chair groups, distributor; zone kinds
//                                        "waitingSlot" and "chair" (GuestSection.h)
//   host           —                     zone kind "host"; the host's gate and upgrade screen (after
//                                        the guests: it works their slots and chairs)
//   table groups   "tableGroups"         the zone groups that switch the table
//   zone taps      —                     the tap handler and the affordability mediator
//   chef upgrade   —                     the upgrade screen and its handler (MetaSections.h)
//   level select   "levelSelect"         the map button and the selection screen (MetaSections.h)
//   tutorial       "tutorial"            the first-play stages (MetaSections.h)
//
// The members each section reads inside its objects are listed in LevelFormat.cpp.
#include <memory>
#include "levels/LevelSection.h"

namespace VelmoraLevels {

std::unique_ptr<LevelSection> CreateFloorSection();
std::unique_ptr<LevelSection> CreateCameraSection();
std::unique_ptr<LevelSection> CreateWalletSection();
std::unique_ptr<LevelSection> CreateSoundSection();
std::unique_ptr<LevelSection> CreateKitchenSection();
std::unique_ptr<LevelSection> CreateBeltSection();
std::unique_ptr<LevelSection> CreateZonesSection();
std::unique_ptr<LevelSection> CreateCookingSection();
std::unique_ptr<LevelSection> CreateTableGroupsSection();
std::unique_ptr<LevelSection> CreateHostSection();
std::unique_ptr<LevelSection> CreateZoneTapsSection();

}  // namespace VelmoraLevels
