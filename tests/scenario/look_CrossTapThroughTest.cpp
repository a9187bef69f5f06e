// The red cross after a refused seating is decoration: a tap on the very spot where it shows reaches
// the floor under it at once, without waiting for the cross to fade.
#include "GuestScenario.h"
#include "platform/physics/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIHit.h"
#include "services/CrossCanvas.h"

namespace {

using GuestScenario::Fixture;
using VelmoraPresenter::ChairPresenter;
using VelmoraPresenter::GuestPresenter;

class CrossTapThrough : public Fixture {
protected:
  Platform::Vector2 ScreenOf(const Platform::GameObject& object) const {
    return Platform::Vector2(Platform::Camera::main()->WorldToScreenPoint(object.transform().position()));
  }
};

TEST_F(CrossTapThrough, ATapOnTheCrossOfARefusedSeatingSeatsTheGuestOnTheChairUnderIt) {
  StartWithBought({"r1-zone-chair-e1", "r1-zone-slot-2"}, 77);
  GuestPresenter* first = WaitForWaitingGuest();
  ASSERT_NE(first, nullptr);
  Tap(first->gameObject());
  Tap(ChairOf("r1-zone-chair-w1")->gameObject());
  ASSERT_TRUE(ChairOf("r1-zone-chair-w1")->IsBinded());
  GuestPresenter* second = WaitForWaitingGuest();
  ASSERT_NE(second, nullptr);
  Factory().Stop();
  second->SetRequiredChairs(VelmoraPresenter::ChairGroup::Data{});

  // The occupied chair refuses: a cross shows where the finger went down.
  Tap(second->gameObject());
  const int crosses = CrossCount();
  Tap(ChairOf("r1-zone-chair-w1")->gameObject());
  ASSERT_EQ(CrossCount(), crosses + 1);

  // A cross at the free chair, as the refusal of a tap beside it would leave, does not catch the tap.
  ChairPresenter& free = *ChairOf("r1-zone-chair-e1");
  VelmoraPresenter::CrossCanvas::Instance()->CreateCross(Platform::Vector3(ScreenOf(free.gameObject()), 0.0f));
  harness->Step(1);
  ASSERT_EQ(CrossCount(), crosses + 2);
  std::vector<Platform::UIHit> hits;
  Platform::EventSystem::RaycastAll(ScreenOf(free.gameObject()), hits);
  for (const Platform::UIHit& hit : hits) ADD_FAILURE() << "the interface catches the tap at " << hit.gameObject->Name();

  Tap(free.gameObject());
  EXPECT_TRUE(free.IsBinded()) << "the tap under the cross went through";
  EXPECT_FALSE(second->IsWaiting());
  EXPECT_GT(CrossCount(), crosses) << "while the crosses still show";
}

}  // namespace
