#include "levels/LevelBuilder.h"
#include "levels/LevelSections.h"

namespace VelmoraLevels {

LevelBuilder LevelBuilder::Standard() {
  LevelBuilder builder;
  builder.Add(CreateFloorSection);
  builder.Add(CreateCameraSection);
  builder.Add(CreateWalletSection);
  builder.Add(CreateKitchenSection);
  builder.Add(CreateBeltSection);
  // Sections that add zone kinds or the objects behind zones (guests' slots and chairs) go here.
  builder.Add(CreateZonesSection);
  builder.Add(CreateCookingSection);
  builder.Add(CreateTableGroupsSection);
  builder.Add(CreateZoneTapsSection);
  builder.Add(CreateReservedSection);
  return builder;
}

}  // namespace VelmoraLevels
