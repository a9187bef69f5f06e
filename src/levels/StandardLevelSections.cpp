#include "levels/LevelBuilder.h"
#include "levels/GuestSection.h"
#include "levels/LevelSections.h"
#include "levels/MetaSections.h"

namespace VelmoraLevels {

LevelBuilder LevelBuilder::Standard() {
  LevelBuilder builder;
  builder.Add(CreateFloorSection);
  builder.Add(CreateCameraSection);
  builder.Add(CreateWalletSection);
  builder.Add(CreateSoundSection);
  builder.Add(CreateKitchenSection);
  builder.Add(CreateBeltSection);
  // Sections that add zone kinds or the objects behind zones (guests' slots and chairs) go here.
  builder.Add(CreateZonesSection);
  builder.Add(CreateCookingSection);
  builder.Add(CreateGuestSection);
  builder.Add(CreateHostSection);
  builder.Add(CreateTableGroupsSection);
  builder.Add(CreateZoneTapsSection);
  builder.Add(CreateChefUpgradeSection);
  builder.Add(CreateLevelSelectSection);
  builder.Add(CreateTutorialSection);  // last: its stages follow everything built before
  return builder;
}

}  // namespace VelmoraLevels
