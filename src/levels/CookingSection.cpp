// The cooking flow: the chef announcer on the zones (it collects the chef zones before the table
// groups hide those of later groups), the cooking queue and the mediator that puts dishes on the belt.
#include "levels/LevelContext.h"
#include "levels/LevelSections.h"
#include "platform/scene/GameObject.h"
#include "presenter/ChefPresenterInitialization.h"
#include "presenter/CookingMediator.h"
#include "presenter/CookingQueue.h"
#include "presenter/TableParts.h"

namespace VelmoraLevels {

namespace {

class CookingSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {}; }
  void Validate(LevelContext& context) override { (void)context; }

  void Build(LevelContext& context) override {
    auto* chefs = context.zonesRoot->AddComponent<VelmoraPresenter::ChefPresenterInitialization>();
    context.objects["chefInitialization"] = chefs;
    Platform::GameObject* kitchen = Platform::GameObject::Create("Kitchen");
    auto* queue = kitchen->AddComponent<VelmoraPresenter::CookingQueue>();
    context.objects["cookingQueue"] = queue;
    kitchen->AddComponent<VelmoraPresenter::CookingMediator>(chefs, context.tableParts, queue);
  }
};

}  // namespace

std::unique_ptr<LevelSection> CreateCookingSection() { return std::make_unique<CookingSection>(); }

}  // namespace VelmoraLevels
