// Trigger volumes: enter, stay and exit to both objects, and what switching things on and off reports.
#include <algorithm>
#include <functional>

#include "PhysicsTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

using namespace Platform;
using PhysicsTest::PhysicsFixture;
using PhysicsTest::TriggerRecorder;
using Lines = std::vector<std::string>;

namespace {

Lines Sorted(Lines lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

class TriggerTest : public PhysicsFixture {
public:
  void SetUp() override {
    PhysicsFixture::SetUp();
    zone = Make<BoxCollider>("zone", {0, 0, 0}, Vector3(2, 2, 2));
    zone->isTrigger = true;
    dish = Make<SphereCollider>("dish", {-3, 0, 0}, 0.25f);
  }
  void MoveDish(float x) { dish->transform().SetPosition({x, 0, 0}); }
  // Puts the dish inside and lets the enter be reported.
  void Settle() {
    MoveDish(0);
    Frames(1);
    Take();
  }
  BoxCollider* zone = nullptr;
  SphereCollider* dish = nullptr;
};

TEST_F(TriggerTest, ColliderPassingThroughRaisesEnterStayExitOnBothObjects) {
  Frames(1);
  EXPECT_TRUE(Take().empty());
  MoveDish(-1.2f);  // the ball's edge reaches into the volume
  Frames(1);
  EXPECT_EQ(Sorted(Take()), (Lines{"dish.Enter:zone", "zone.Enter:dish"}));
  MoveDish(0);
  Frames(2);
  EXPECT_EQ(Sorted(Take()), (Lines{"dish.Stay:zone", "dish.Stay:zone", "zone.Stay:dish", "zone.Stay:dish"}));
  MoveDish(3);
  Frames(1);
  EXPECT_EQ(Sorted(Take()), (Lines{"dish.Exit:zone", "zone.Exit:dish"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, SolidCollidersAloneRaiseNothing) {
  zone->isTrigger = false;
  Settle();
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, TwoTriggersOverlappingArePairedOnce) {
  dish->isTrigger = true;
  MoveDish(0);
  Frames(1);
  EXPECT_EQ(Sorted(Take()), (Lines{"dish.Enter:zone", "zone.Enter:dish"}));
}

TEST_F(TriggerTest, EveryComponentOfTheObjectHearsIt) {
  zone->gameObject().AddComponent<TriggerRecorder>();
  MoveDish(0);
  Frames(1);
  EXPECT_EQ(Sorted(Take()), (Lines{"dish.Enter:zone", "zone.Enter:dish", "zone.Enter:dish"}));
}

// Taking either side out while the dish is inside reports the leave once, to the sides still there,
// and nothing afterwards.
TEST_F(TriggerTest, TakingASideOutReportsExitOnce) {
  struct Case {
    const char* name;
    std::function<void(TriggerTest&)> takeOut;
    Lines expected;
  };
  const Case cases[] = {
      {"trigger switched off", [](TriggerTest& t) { t.zone->SetEnabled(false); }, {"dish.Exit:zone", "zone.Exit:dish"}},
      {"collider switched off", [](TriggerTest& t) { t.dish->SetEnabled(false); }, {"dish.Exit:zone", "zone.Exit:dish"}},
      {"trigger object deactivated", [](TriggerTest& t) { t.zone->gameObject().SetActive(false); },
       {"dish.Exit:zone", "zone.Exit:dish"}},
      {"collider object deactivated", [](TriggerTest& t) { t.dish->gameObject().SetActive(false); },
       {"dish.Exit:zone", "zone.Exit:dish"}},
      {"made solid", [](TriggerTest& t) { t.zone->isTrigger = false; }, {"dish.Exit:zone", "zone.Exit:dish"}},
      {"collider object destroyed", [](TriggerTest& t) { Destroy(&t.dish->gameObject()); }, {"zone.Exit:dish"}},
      {"trigger object destroyed", [](TriggerTest& t) { Destroy(&t.zone->gameObject()); }, {"dish.Exit:zone"}},
      {"collider component destroyed", [](TriggerTest& t) { Destroy(t.dish); }, {"dish.Exit:zone", "zone.Exit:dish"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Settle();
    c.takeOut(*this);
    Frames(1);
    EXPECT_EQ(Sorted(Take()), Sorted(c.expected));
    Frames(2);
    EXPECT_TRUE(Take().empty());
  }
}

TEST_F(TriggerTest, SwitchingOnWithAColliderAlreadyInsideRaisesEnter) {
  struct Case {
    const char* name;
    std::function<void(TriggerTest&)> off;
    std::function<void(TriggerTest&)> on;
  };
  const Case cases[] = {
      {"trigger collider", [](TriggerTest& t) { t.zone->SetEnabled(false); }, [](TriggerTest& t) { t.zone->SetEnabled(true); }},
      {"trigger object", [](TriggerTest& t) { t.zone->gameObject().SetActive(false); },
       [](TriggerTest& t) { t.zone->gameObject().SetActive(true); }},
      {"other collider", [](TriggerTest& t) { t.dish->SetEnabled(false); }, [](TriggerTest& t) { t.dish->SetEnabled(true); }},
      {"trigger flag", [](TriggerTest& t) { t.zone->isTrigger = false; }, [](TriggerTest& t) { t.zone->isTrigger = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settle();
    c.off(*this);
    Frames(1);
    Take();
    c.on(*this);
    Frames(1);
    EXPECT_EQ(Sorted(Take()), (Lines{"dish.Enter:zone", "zone.Enter:dish"}));
    Frames(1);
    EXPECT_EQ(Sorted(Take()), (Lines{"dish.Stay:zone", "zone.Stay:dish"}));
  }
}

// Stays go only to components that listen for them; a class that inherits its listening from a base,
// or declares it public, still hears every frame.
class InheritedStay : public PhysicsTest::TriggerRecorder {};
class PublicStay : public Component {
public:
  int stays = 0;
  void OnTriggerStay(Collider&) override { ++stays; }
};

TEST_F(TriggerTest, StaysReachEveryComponentThatListensHoweverItsClassDeclaresIt) {
  GameObject* other = GameObject::Create("other");
  other->transform().SetPosition({0, 0, 0});
  other->AddComponent<InheritedStay>();
  auto* counter = other->AddComponent<PublicStay>();
  other->AddComponent<SphereCollider>(0.25f);
  Settle();
  Frames(3);
  const Lines lines = Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "other.Stay:zone"), 3);
  EXPECT_EQ(counter->stays, 3);
}

TEST_F(TriggerTest, AListenerAddedOrRemovedWhileInsideStartsOrStopsHearingStays) {
  GameObject* other = GameObject::Create("other");
  other->AddComponent<SphereCollider>(0.25f);  // nothing on it listens yet
  Frames(2);
  auto* counter = other->AddComponent<PublicStay>();
  Frames(2);
  EXPECT_EQ(counter->stays, 2);
  Destroy(counter);
  auto* second = other->AddComponent<PublicStay>();
  Frames(2);
  EXPECT_EQ(second->stays, 2);
}

TEST_F(TriggerTest, ANewObjectCreatedInsideEntersOnItsFirstFrame) {
  Make<SphereCollider>("late", {0.5f, 0, 0}, 0.1f);
  Frames(1);
  EXPECT_EQ(Sorted(Take()), (Lines{"late.Enter:zone", "zone.Enter:late"}));
}

// A chair's food volume switches itself off as it takes a dish: the dish side must not hear an enter
// after the volume has already reported the leave.
TEST_F(TriggerTest, HandlerSwitchingTheTriggerOffDuringEnter) {
  zone->GetComponent<TriggerRecorder>()->onEnter = [this](Collider&) { zone->SetEnabled(false); };
  MoveDish(0);
  Frames(1);
  // The volume's side is told first: it hears enter, then the leave it caused; the dish hears nothing.
  EXPECT_EQ(Take(), (Lines{"zone.Enter:dish", "zone.Exit:dish"}));
  Frames(2);
  EXPECT_TRUE(Take().empty());

  zone->GetComponent<TriggerRecorder>()->onEnter = nullptr;
  zone->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Sorted(Take()), (Lines{"dish.Enter:zone", "zone.Enter:dish"}));
}

// The volume's side is told first whichever of the two was made first, so a volume that switches
// itself off in its handler always does so before the other side hears anything.
TEST_F(TriggerTest, TheVolumeHearsFirstWhicheverWasMadeFirst) {
  for (const bool volumeFirst : {true, false}) {
    SCOPED_TRACE(volumeFirst ? "volume made first" : "ball made first");
    TearDown();
    SetUp();
    const Vector3 away(20, 0, 0);
    if (volumeFirst) Make<BoxCollider>("volume", away, Vector3(2, 2, 2))->isTrigger = true;
    Make<SphereCollider>("ball", away, 0.25f);
    if (!volumeFirst) Make<BoxCollider>("volume", away, Vector3(2, 2, 2))->isTrigger = true;
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"volume.Enter:ball", "ball.Enter:volume"}));
  }
}

TEST_F(TriggerTest, HandlerDestroyingTheOtherObjectDuringEnter) {
  zone->GetComponent<TriggerRecorder>()->onEnter = [](Collider& other) { Destroy(&other.gameObject()); };
  MoveDish(0);
  Frames(1);
  const Lines lines = Sorted(Take());
  // The dish is gone by the end of that frame; the zone hears it leave, once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "zone.Enter:dish"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "zone.Exit:dish"), 1);
  Frames(2);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
