#pragma once
// The guests' section of a level file: waiting slots and chairs behind zones, spawn and exit areas,
// chair groups, the guest factory's curves and rates, the pay-rate tables (see GuestSection.cpp).
#include <memory>

#include "levels/LevelSection.h"

namespace VelmoraLevels {

// Runs after the cooking section: it follows the chef announcer that section creates.
std::unique_ptr<LevelSection> CreateGuestSection();

}  // namespace VelmoraLevels
