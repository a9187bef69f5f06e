// The chef upgrade screen: tapping a chef opens its screen over the floor.
#include "levels/LevelContext.h"
#include "levels/MetaSections.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/ChefUpgradeHandler.h"
#include "presenter/ChefUpgradeMediator.h"
#include "services/ScreenRaycaster.h"
#include "view/UpgradeScreenTemplates.h"

namespace VelmoraLevels {

namespace {

// Adds the upgrade screen's objects to the scene. It claims no member of the level file and has
// nothing to validate; Build works from what is already in the context and the scene.
class ChefUpgradeSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {}; }
  void Validate(LevelContext& context) override { (void)context; }

  void Build(LevelContext& context) override {
    Platform::GameObject* object = Platform::GameObject::Create("ChefUpgrades");
    auto* handler = object->AddComponent<VelmoraPresenter::ChefUpgradeHandler>(context.wallet, VelmoraView::UpgradeScreenTemplates::Screen());
    // The raycaster is searched for in the scene, so the section that creates it has to be built
    // earlier.
    auto* raycaster = Platform::FindObjectOfType<VelmoraPresenter::ScreenRaycaster>();
    // Added after the handler, because it connects the raycaster to that handler and takes both
    // pointers at creation.
    object->AddComponent<VelmoraPresenter::ChefUpgradeMediator>(raycaster, handler);
    context.objects["chefUpgradeHandler"] = handler;
  }
};

}  // namespace

std::unique_ptr<LevelSection> CreateChefUpgradeSection() { return std::make_unique<ChefUpgradeSection>(); }

}  // namespace VelmoraLevels
