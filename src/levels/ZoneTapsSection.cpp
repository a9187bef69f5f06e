// Buying zones by tapping them, and the affordability looks. Both collect the zones when they are
// created, so they come after every zone exists.
#include "levels/LevelContext.h"
#include "levels/LevelSections.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/BuyZoneViewMediator.h"
#include "presenter/DefaultBuyZoneHandler.h"
#include "services/ScreenRaycaster.h"

namespace VelmoraLevels {

namespace {

class ZoneTapsSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {}; }
  void Validate(LevelContext& context) override { (void)context; }

  void Build(LevelContext& context) override {
    auto* raycaster = Platform::FindObjectOfType<VelmoraPresenter::ScreenRaycaster>();
    context.zonesRoot->AddComponent<VelmoraPresenter::DefaultBuyZoneHandler>(context.wallet, raycaster);
    Platform::GameObject* mediator = Platform::GameObject::Create("Zone affordability");
    mediator->AddComponent<VelmoraPresenter::BuyZoneViewMediator>(context.wallet);
  }
};

}  // namespace

std::unique_ptr<LevelSection> CreateZoneTapsSection() { return std::make_unique<ZoneTapsSection>(); }

}  // namespace VelmoraLevels
