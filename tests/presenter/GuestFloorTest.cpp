// Guest parts that live on a floor but need no level: floor areas, waiting slots, the patience
// countdown and its view, and the movers' avoidance priorities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presenter/AIMovement.h"
#include "presenter/BoxArea.h"
#include "presenter/BoxAreaExtention.h"
#include "presenter/GuestTimeout.h"
#include "presenter/IWaitingSlotItem.h"
#include "presenter/WaitingSlot.h"
#include "services/PauseManager.h"
#include "support/Harness.h"
#include "view/TimeoutView.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using VelmoraPresenter::BoxArea;

// The harness is a member, so it exists before the test body creates objects, and it moves the
// game on by frames or seconds. Objects made here belong to the scene; tests hold plain pointers
// and references to them.
class GuestFloor : public ::testing::Test {
protected:

  // The size counts whole units along x and z, with the object's position at the centre.
  static BoxArea& Area(Vector3 at, glm::ivec2 size) {
    GameObject* object = GameObject::Create("Area");
    object->transform().SetPosition(at);
    return *object->AddComponent<BoxArea>(size);
  }

  VelmoraTest::Harness harness{31};
};

TEST_F(GuestFloor, AreaPointsStayInsideTheRectangleAndAZeroAreaYieldsItsPosition) {
  BoxArea& point = Area(Vector3(2.0f, 0.5f, -3.0f), {0, 0});
  for (int i = 0; i < 20; ++i) EXPECT_EQ(point.GetRandomPoint(), Vector3(2.0f, 0.5f, -3.0f));

  BoxArea& area = Area(Vector3(1.0f, 0.0f, 1.0f), {4, 2});
  // The limits start turned inside out, so the first point replaces them all.
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (int i = 0; i < 400; ++i) {
    const Vector3 p = area.GetRandomPoint();
    EXPECT_EQ(p.y, 0.0f);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  // A 4 by 2 area around (1, 1) reaches from -1 to 3 in x and from 0 to 2 in z.
  EXPECT_GE(minX, -1.0f);
  EXPECT_LE(maxX, 3.0f);
  EXPECT_GE(minZ, 0.0f);
  EXPECT_LE(maxZ, 2.0f);
  // The outer half unit on either side is an eighth of the width, so 400 evenly spread points
  // practically cannot all miss it.
  EXPECT_LT(minX, -0.5f) << "x spreads over the whole width";
  EXPECT_GT(maxX, 2.5f);

  area.SetSize({-3, 5});
  EXPECT_EQ(area.Size(), glm::ivec2(0, 5)) << "a negative extent becomes 0, the other stays";
}

TEST_F(GuestFloor, NearestAreaPrefersTheFirstOfEquallyNearOnesAndSkipsGoneOnes) {
  std::vector<Platform::Ref<BoxArea>> areas;
  EXPECT_EQ(VelmoraPresenter::BoxAreaExtention::Nearest(areas, Vector3(0.0f)), nullptr);
  BoxArea& west = Area(Vector3(-2.0f, 0.0f, 0.0f), {1, 1});
  BoxArea& east = Area(Vector3(2.0f, 0.0f, 0.0f), {1, 1});
  BoxArea& far = Area(Vector3(0.0f, 0.0f, 9.0f), {1, 1});
  // The far area stands first to show that list order decides just between equals: it is 9 away,
  // west and east are 2 away, and west comes before east.
  areas = {&far, &west, &east};
  EXPECT_EQ(VelmoraPresenter::BoxAreaExtention::Nearest(areas, Vector3(0.0f)), &west);
  EXPECT_EQ(VelmoraPresenter::BoxAreaExtention::Nearest(areas, Vector3(1.5f, 0.0f, 0.0f)), &east);
  Platform::Destroy(&west.gameObject());
  // The list keeps its entry for west. After the step that Ref reads as gone, and the search must
  // pass over it rather than measure to it.
  harness.Step(1);
  EXPECT_EQ(VelmoraPresenter::BoxAreaExtention::Nearest(areas, Vector3(0.0f)), &east);
}

// Stands in a slot and gives it up on request.
class Stand : public Platform::Component, public VelmoraPresenter::IWaitingSlotItem {
public:
  bool IsWaiting() const override { return waiting; }
  Platform::Sink<> FreeSlot() override { return freeSlot; }
  // The flag drops before the event goes out, so a handler that asks IsWaiting already gets false.
  void Leave() {
    waiting = false;
    freeSlot.Invoke();
  }
  bool waiting = true;
  Platform::Event<> freeSlot;
};

TEST_F(GuestFloor, ASlotHoldsOneItemUntilItLeavesAndForgetsItAfterwards) {
  auto* slot = GameObject::Create("Slot")->AddComponent<VelmoraPresenter::WaitingSlot>();
  auto* first = GameObject::Create("First")->AddComponent<Stand>();
  auto* second = GameObject::Create("Second")->AddComponent<Stand>();
  EXPECT_TRUE(slot->Free());
  slot->Bind(*first);
  EXPECT_FALSE(slot->Free());
  // Caught by hand rather than with EXPECT_THROW because the message is checked as well.
  try {
    slot->Bind(*second);
    FAIL() << "a second item was bound";
  } catch (const Platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Slot is not empty");
  }
  // The refused Bind leaves the first item in place.
  EXPECT_EQ(slot->Item(), first);

  first->Leave();
  EXPECT_TRUE(slot->Free());
  // The slot must let go of the event when its item leaves. If it stayed connected, the late Leave
  // below would empty the slot under the second guest.
  EXPECT_EQ(first->FreeSlot().HandlerCount(), 0);
  slot->Bind(*second);
  first->Leave();  // a late event of the earlier guest
  EXPECT_EQ(slot->Item(), second);
}

// Adds a countdown with its view to the floor fixture. The images come first, then the view that
// draws with them, then the timeout that drives the view, since each takes the earlier ones when
// it is added.
class Countdown : public GuestFloor {
protected:
  void SetUp() override {
    GuestFloor::SetUp();
    GameObject* root = GameObject::Create("Countdown");
    GameObject* back = GameObject::Create("Background", &root->transform());
    back->AddComponent<Platform::RectTransform>();
    background = back->AddComponent<Platform::Image>();
    GameObject* fillObject = GameObject::Create("Fill", &root->transform());
    fillObject->AddComponent<Platform::RectTransform>();
    fill = fillObject->AddComponent<Platform::Image>();
    auto* view = root->AddComponent<VelmoraView::TimeoutView>(background, fill);
    timeout = root->AddComponent<VelmoraPresenter::GuestTimeout>(view);
    harness.Step(1);
  }

  // Reads the background's own active flag, so it tells whether the view hid it and takes no
  // account of its parents.
  bool Shown() const { return background->gameObject().ActiveSelf(); }

  Platform::Image* background = nullptr;
  Platform::Image* fill = nullptr;
  VelmoraPresenter::GuestTimeout* timeout = nullptr;
};

TEST_F(Countdown, RunsOnGameTimeFreezesInAPauseAndHidesWhenDone) {
  EXPECT_FALSE(Shown());
  std::vector<std::string> order;
  Platform::Connection completed = timeout->Completed().Connect([&] {
    order.push_back("Completed");
    // Checked inside the handler because the view is already hidden by the time Run's countdown
    // can be looked at from outside.
    EXPECT_TRUE(Shown()) << "the view is cleared after the event";
  });
  timeout->Run(2.0f, [&] { order.push_back("callback"); });
  try {
    // The refused call must not disturb the running countdown: had it replaced the 2 seconds with
    // 1, the fill below would not stand at half.
    timeout->Run(1.0f, [] {});
    FAIL() << "a second countdown started";
  } catch (const Platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Timeout process already running");
  }
  harness.StepSeconds(1.0f);
  EXPECT_TRUE(Shown());
  // One of two seconds is gone, so the fill is about 0.5; the tolerance allows for time moving in
  // whole frames.
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
  EXPECT_NEAR(fill->color().r, fill->fillAmount(), 1e-6f);

  PauseManagerUtil::PauseManager::Pause();
  const float held = timeout->Elapsed();
  // Five seconds are far more than the one left, so a countdown that ran on through the pause
  // would have finished.
  harness.StepSeconds(5.0f);
  EXPECT_FLOAT_EQ(timeout->Elapsed(), held);
  EXPECT_TRUE(order.empty());
  PauseManagerUtil::PauseManager::Unpause();

  // 1.0 and 1.1 seconds make 2.1, just past the end. The callback given to Run comes before the
  // Completed event.
  harness.StepSeconds(1.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "Completed"}));
  EXPECT_FALSE(timeout->IsRunning());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(fill->fillAmount(), 0.0f);
}

TEST_F(Countdown, AnInfinitePatienceStartsNothingAndStopHidesARunningCountdown) {
  bool done = false;
  // An infinite time leaves the timeout idle, so the later Run is accepted instead of throwing.
  timeout->Run(std::numeric_limits<float>::infinity(), [&] { done = true; });
  EXPECT_FALSE(timeout->IsRunning());
  harness.StepSeconds(3.0f);
  EXPECT_FALSE(done);
  EXPECT_FALSE(Shown());

  timeout->Run(10.0f, [&] { done = true; });
  harness.StepSeconds(1.0f);
  EXPECT_TRUE(Shown());
  timeout->Stop();
  EXPECT_FALSE(timeout->IsRunning());
  EXPECT_FALSE(Shown());
  // With the second before Stop this makes 11 seconds, past the 10 asked for, so a callback that
  // survived Stop would show.
  harness.StepSeconds(10.0f);
  EXPECT_FALSE(done);
  timeout->Stop();  // nothing runs: nothing happens
}

TEST_F(GuestFloor, MoversTakeAvoidancePrioritiesInTurnAndTheHundredAndFirstStartsOver) {
  std::vector<Platform::NavMeshAgent*> agents;
  // Asking for the next priority does not use it up: it answers 0 here, and the first mover below
  // still gets 0.
  const int start = VelmoraPresenter::AIMovement::NextAvoidancePriority();
  EXPECT_EQ(start, 0) << "a new run of the engine hands out priorities from 0";
  for (int i = 0; i < 101; ++i) {
    GameObject* object = GameObject::Create("Mover");
    // The agent goes on before AIMovement, which writes the priority into it.
    agents.push_back(object->AddComponent<Platform::NavMeshAgent>());
    object->AddComponent<VelmoraPresenter::AIMovement>();
  }
  for (int i = 0; i < 101; ++i) EXPECT_EQ(agents[static_cast<std::size_t>(i)]->avoidancePriority, (start + i) % 100) << i;
  // Mover 99 gets 99 and mover 100 gets 100 % 100 = 0, the same as mover 0.
  EXPECT_EQ(agents[100]->avoidancePriority, agents[0]->avoidancePriority);
}

}  // namespace
