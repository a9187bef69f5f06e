// A guest's patience: it walks to its slot and waits with a countdown; when the countdown runs out it
// bursts angrily, frees the slot and walks out. Below the level's progress for timeouts it waits for ever.
#include <cmath>

#include "GuestScenario.h"
#include "levels/GuestTemplates.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "services/PauseManager.h"

namespace {

using GuestScenario::Fixture;
using VelmoraPresenter::GuestPresenter;

class GuestPatience : public Fixture {
protected:
  static Platform::Transform& Countdown(GuestPresenter& guest) {
    return *guest.transform().Find(VelmoraLevels::GuestTemplates::Countdown);
  }
  static bool CountdownShown(GuestPresenter& guest) { return Countdown(guest).Find("Background")->gameObject().ActiveSelf(); }
  static Platform::Image& CountdownFill(GuestPresenter& guest) {
    return *Countdown(guest).Find("Fill")->gameObject().GetComponent<Platform::Image>();
  }
  static std::vector<Platform::ParticleSystem*> AngryBursts() {
    std::vector<Platform::ParticleSystem*> bursts;
    for (auto* burst : All<Platform::ParticleSystem>()) {
      if (burst->gameObject().Name() == "AngryBurst") bursts.push_back(burst);
    }
    return bursts;
  }
};

TEST_F(GuestPatience, BelowTheProgressForTimeoutsAGuestWaitsForEver) {
  StartWithBought({});  // one chair of six: progress 1/6, below the level's 0.3
  GuestPresenter* guest = WaitForWaitingGuest();
  ASSERT_NE(guest, nullptr);
  EXPECT_NEAR(Progress().ChairProgress(), 1.0f / 6.0f, 1e-6f);
  EXPECT_TRUE(std::isinf(guest->Timeout()));
  Platform::Ref<GuestPresenter> held(guest);
  VelmoraPresenter::WaitingSlot* slot = SlotOf(*guest);
  ASSERT_NE(slot, nullptr);

  harness->StepSeconds(120.0f);
  ASSERT_TRUE(held);
  EXPECT_TRUE(guest->IsWaiting());
  EXPECT_EQ(slot->Item(), guest);
  EXPECT_FALSE(guest->Patience().IsRunning());
  EXPECT_FALSE(CountdownShown(*guest));
  EXPECT_TRUE(AngryBursts().empty());
}

TEST_F(GuestPatience, WhenTheCountdownRunsOutTheGuestBurstsFreesItsSlotAndWalksOut) {
  StartWithBought({"r1-zone-chair-e1", "r1-zone-chair-w2"});  // progress 3/6
  GuestPresenter* guest = WaitForWaitingGuest();
  ASSERT_NE(guest, nullptr);
  const float timeout = guest->Timeout();
  // Between the two designer curves at progress 0.5: 35 .. 47.5 seconds.
  ASSERT_GE(timeout, 35.0f - 1e-3f);
  ASSERT_LE(timeout, 47.5f + 1e-3f);
  VelmoraPresenter::WaitingSlot* slot = SlotOf(*guest);
  ASSERT_NE(slot, nullptr);
  Factory().Stop();  // no newcomer takes the slot back at once

  harness->StepSeconds(timeout * 0.5f);
  ASSERT_TRUE(guest->Patience().IsRunning());
  EXPECT_TRUE(CountdownShown(*guest));
  const float share = guest->Patience().Elapsed() / timeout;
  EXPECT_NEAR(CountdownFill(*guest).fillAmount(), share, 1e-5f);
  EXPECT_NEAR(CountdownFill(*guest).color().r, share, 1e-5f) << "from green towards red";
  EXPECT_NEAR(CountdownFill(*guest).color().g, 1.0f - share, 1e-5f);

  // A pause holds the countdown where it is.
  const float before = guest->Patience().Elapsed();
  PauseManagerUtil::PauseManager::Pause();
  harness->StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(guest->Patience().Elapsed(), before);
  PauseManagerUtil::PauseManager::Unpause();

  bool completed = false;
  bool slotFreeAtCompletion = false;
  std::size_t burstsAtCompletion = 0;
  Platform::Vector3 burstAt(0.0f);
  Platform::Vector3 guestAt(0.0f);
  Platform::Connection heard = guest->Patience().Completed().Connect([&] {
    completed = true;
    slotFreeAtCompletion = slot->Free();
    auto bursts = AngryBursts();
    burstsAtCompletion = bursts.size();
    if (!bursts.empty()) burstAt = bursts.front()->transform().position();
    guestAt = guest->transform().position();
  });
  ASSERT_TRUE(StepUntil([&] { return completed; }, timeout));
  EXPECT_TRUE(slotFreeAtCompletion);
  EXPECT_EQ(burstsAtCompletion, 1u);
  EXPECT_LT(glm::distance(burstAt, guestAt + Platform::Vector3(0.0f, 1.8f, 0.0f)), 1e-3f);
  EXPECT_FALSE(guest->IsWaiting());
  harness->Step(1);
  EXPECT_FALSE(CountdownShown(*guest));

  // It walks to the exit and is gone there; its burst stayed where it had stood.
  Platform::Ref<GuestPresenter> held(guest);
  ASSERT_TRUE(StepUntil([&] { return !held; }, 30.0f));
  EXPECT_TRUE(slot->Free());
  EXPECT_LT(guestAt.x, 3.0f) << "the burst was left at the slot, far from the exit";
}

}  // namespace
