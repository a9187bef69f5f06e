// A tap a little beside what it means still reaches it: a tap within a finger's reach of a chair's
// picture seats the selected guest, one farther off does nothing, and a bought spot's pad, which
// answers no tap, never takes a tap meant for the chair standing on it.
#include "GuestScenario.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "services/ScreenRaycaster.h"

namespace {

using GuestScenario::Fixture;
using Platform::Vector2;
using Platform::Vector3;

class TapReach : public Fixture {
protected:
  // The middle of the chair's picture's upper edge, on the screen (the belt lies beyond it).
  static Vector2 TopOf(const VelmoraPresenter::ChairPresenter& chair) {
    Vector3 min, max;
    chair.GetComponent<Platform::BoxCollider>()->GetWorldBounds(min, max);
    const Platform::Camera* camera = Platform::Camera::main();
    Vector2 low(1e9f), high(-1e9f);
    for (int i = 0; i < 8; ++i) {
      const Vector3 p = camera->WorldToScreenPoint(Vector3((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z));
      low = glm::min(low, Vector2(p));
      high = glm::max(high, Vector2(p));
    }
    return Vector2(0.5f * (low.x + high.x), high.y);
  }
};

TEST_F(TapReach, ATapBesideAChairSeatsTheGuestAndOneFartherOffDoesNot) {
  StartWithBought({});
  VelmoraPresenter::GuestPresenter* guest = WaitForWaitingGuest();
  ASSERT_NE(guest, nullptr);
  Factory().Stop();
  VelmoraPresenter::ChairPresenter& chair = *ChairOf("r1-zone-chair-w1");
  const float reach = VelmoraPresenter::ScreenRaycaster::FingerReach;

  Tap(guest->gameObject());
  ASSERT_EQ(Distributor().SelectedPresenter(), guest);
  harness->TapScreen(TopOf(chair) + Vector2(0.0f, reach + 6.0f));
  EXPECT_FALSE(chair.IsBinded()) << "beyond a finger's reach";
  EXPECT_EQ(Distributor().SelectedPresenter(), guest) << "the guest stays selected";

  harness->TapScreen(TopOf(chair) + Vector2(0.0f, reach - 6.0f));
  EXPECT_TRUE(chair.IsBinded()) << "within a finger's reach, nothing nearer";
  EXPECT_FALSE(guest->IsWaiting());
}

}  // namespace
