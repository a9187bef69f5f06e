// The world pause holds the chefs' countdowns and the belt, and not the tweens or the cooking queue's
// offers.
#include "KitchenScenario.h"
#include "platform/math/BezierPath.h"
#include "services/PauseManager.h"
#include "view/TableStripMovement.h"

namespace {

using KitchenScenario::Fixture;
using PauseManagerUtil::PauseManager;

// Takes snapshots of a chef's countdown, the belt's slots and a gliding dish, and compares them
// after steps under the pause. Each test first brings the kitchen to the state it needs, a dish in
// mid-glide or one waiting at a full belt, and pauses only then, since neither state could arise
// with the cooking held.
class KitchenPause : public Fixture {
protected:
  static std::vector<float> SlotDistances() {
    std::vector<float> distances;
    auto* strip = ActiveTable().GetComponent<VelmoraView::TableStripMovement>();
    for (const auto& slot : strip->Items()) distances.push_back(slot.Distance());
    return distances;
  }
};

TEST_F(KitchenPause, CountdownsAndTheBeltStandStillWhileTweensGoOn) {
  harness->Step(1);
  VelmoraPresenter::ChefPresenter& chef = *Chef("sushi");
  ASSERT_TRUE(StepUntil([&] { return !ActiveTable().Foods().empty(); }, 6.0f));
  VelmoraPresenter::FoodPresenter& dish = *ActiveTable().FoodPresenters().front();
  const float glideBefore = glm::length(dish.transform().localPosition());
  // A glide already finished would leave nothing to shrink during the pause.
  ASSERT_GT(glideBefore, 0.05f) << "the dish is still gliding onto its slot";

  PauseManager::Pause();
  const float timeLeft = chef.CookingTimer().TimeLeft();
  const std::vector<float> distances = SlotDistances();
  harness->Step(20);
  EXPECT_FLOAT_EQ(chef.CookingTimer().TimeLeft(), timeLeft);
  // Exact equality is right even for floats here: a held belt adds nothing to its distances.
  EXPECT_EQ(SlotDistances(), distances);
  // Measured within the slot, which stands still, so any change is the tween's: a glide at 0.6 has
  // to be below 0.3 after a third of a second.
  EXPECT_LT(glm::length(dish.transform().localPosition()), glideBefore * 0.5f) << "the glide goes on";

  PauseManager::Unpause();
  harness->Step(6);
  EXPECT_LT(chef.CookingTimer().TimeLeft(), timeLeft);
  EXPECT_NE(SlotDistances(), distances);
}

TEST_F(KitchenPause, TheQueueKeepsOfferingWhileTheWorldIsPaused) {
  harness->Step(1);
  VelmoraPresenter::ChefPresenter& chef = *Chef("sushi");
  auto onBelt = FillBelt(chef);
  ASSERT_TRUE(StepUntil([&] { return Queue().WaitingFor(chef) != nullptr; }, 6.0f));
  VelmoraPresenter::FoodPresenter* waiting = Queue().WaitingFor(chef);

  PauseManager::Pause();
  // Free the slot nearest to the counter's place on the belt: on the standing belt it stays in reach.
  auto* strip = ActiveTable().GetComponent<VelmoraView::TableStripMovement>();
  const Platform::Vector3 onPath = strip->GetComponent<Platform::BezierPath>()->GetClosestPointOnPath(waiting->transform().position());
  VelmoraPresenter::FoodPresenter* nearest = nullptr;
  float best = 1e9f;
  for (auto& ref : onBelt) {
    // The slot's position is used and not the dish's, which may still be gliding toward it.
    const float d = glm::distance(ref->transform().parent()->position(), onPath);
    if (d < best) {
      best = d;
      nearest = ref.Get();
    }
  }
  // A slot out of reach would stay so on a standing belt, and the wait below would fail for that
  // reason alone.
  ASSERT_LE(best, strip->MaxDistance());
  ActiveTable().Remove(*nearest);
  Platform::Destroy(&nearest->gameObject());
  const std::vector<float> distances = SlotDistances();
  // One second covers at least one offer, as they come every half second.
  ASSERT_TRUE(StepUntil([&] { return Queue().WaitingFor(chef) == nullptr; }, 1.0f)) << "taken at an offer while paused";
  EXPECT_EQ(SlotDistances(), distances);
  EXPECT_EQ(static_cast<int>(ActiveTable().Foods().size()), ActiveTable().Capacity());
}

}  // namespace
