// The belt: slots spread evenly, glide at the belt's speed and wrap, take dishes within reach of the
// nearest free slot, and stand still while the world is paused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/math/BezierPath.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/PauseManager.h"
#include "support/Harness.h"
#include "view/TableStripMovement.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using VelmoraView::TableStripMovement;

// The template is an empty named object, enough for the belt to make its slots from.
Platform::PrefabPtr SlotTemplate() {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = "Slot";
  return prefab;
}

class Belt : public ::testing::Test {
protected:
  void SetUp() override {
    harness = std::make_unique<VelmoraTest::Harness>();
  }
  void TearDown() override {
    harness.reset();
  }

  // Adds another belt to the same scene on each call and points `path` at the newest one, so a
  // test with several belts must not use `path` for an earlier one.
  TableStripMovement& Make(int count, float speed = 1.0f, float maxDistance = 0.5f) {
    GameObject* object = GameObject::Create("Belt");
    // The points all lie at height 1, so the loop is level.
    path = object->AddComponent<Platform::BezierPath>(
        std::vector<Vector3>{{-3, 1, -2}, {3, 1, -2}, {3, 1, 2}, {-3, 1, 2}});
    TableStripMovement* strip = object->AddComponent<TableStripMovement>(path, SlotTemplate(), speed, maxDistance);
    strip->Init(count);
    return *strip;
  }

  // The dish starts at the scene root, so a parent found later means that a slot has taken it.
  static Platform::Transform& Dish(Vector3 at) {
    GameObject* dish = GameObject::Create("Dish");
    dish->transform().SetPosition(at);
    return dish->transform();
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
  Platform::BezierPath* path = nullptr;
};

TEST_F(Belt, SlotsStartEvenlySpreadAtTheirPlaces) {
  TableStripMovement& strip = Make(4);
  const float length = path->Length();
  ASSERT_EQ(strip.Items().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const auto& slot = strip.Items()[static_cast<std::size_t>(i)];
    // With four slots the distances are 0, 1/4, 1/2 and 3/4 of the length. None sits at the full
    // length, which is the same place as 0.
    EXPECT_NEAR(slot.Distance(), length / 4.0f * static_cast<float>(i), 1e-4f);
    EXPECT_LT(glm::distance(slot.Position(), path->GetPointAtDistance(slot.Distance())), 1e-4f);
    EXPECT_EQ(slot.Item().parent(), &strip.transform());
    const Platform::Quaternion turn = slot.Item().rotation();
    // A quaternion with x and z at zero is a turn about the vertical axis only.
    EXPECT_NEAR(turn.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turn.z, 0.0f, 1e-5f);
  }
}

TEST_F(Belt, EverySlotAdvancesBySpeedTimesTheFrameAndWraps) {
  TableStripMovement& strip = Make(4, 2.0f);
  const float length = path->Length();
  std::vector<float> before;
  for (const auto& slot : strip.Items()) before.push_back(slot.Distance());
  // Stepping the engine directly allows one long frame: speed 2 x 0.25 s moves a slot by 0.5.
  Platform::Engine::Step(0.25f);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(strip.Items()[i].Distance(), std::fmod(before[i] + 0.5f, length), 1e-3f);
  }
  // A slot just before the end comes out just after the start.
  GameObject* item = GameObject::Create("Item");
  // A slot built by hand can be placed just before the end: length - 0.1 + 0.25 is 0.15 past it,
  // so it wraps to 0.15.
  TableStripMovement::StripSlot slot(item->transform(), *path, length - 0.1f);
  // Move takes a distance along the path, not a time.
  slot.Move(0.25f);
  EXPECT_NEAR(slot.Distance(), 0.15f, 1e-3f);
}

// A slot faces along the belt's level direction of travel, turned about the vertical axis only, on
// every side of the loop (the back stretch, where the turn is half a circle, included).
TEST_F(Belt, SlotsFaceTheLevelDirectionOfTravelAllRoundTheLoop) {
  // In 240 frames of 1/30 s at speed 1 a slot travels 8 units. The twelve start a twelfth of the
  // loop apart, so together they pass over all of it.
  TableStripMovement& strip = Make(12);
  for (int frame = 0; frame < 240; ++frame) {
    Platform::Engine::Step(1.0f / 30.0f);
    for (const auto& slot : strip.Items()) {
      Vector3 travel = path->GetDirectionAtDistance(slot.Distance());
      // The height is dropped before normalising, so a climb in the path would shorten nothing and
      // tilt nothing in the expected direction.
      travel.y = 0.0f;
      travel = glm::normalize(travel);
      const Vector3 facing = slot.Item().forward();
      ASSERT_LT(glm::distance(facing, travel), 1e-4f) << "at " << slot.Distance();
      const Platform::Quaternion turn = slot.Item().rotation();
      ASSERT_NEAR(turn.x, 0.0f, 1e-6f);
      ASSERT_NEAR(turn.z, 0.0f, 1e-6f);
    }
  }
}

TEST_F(Belt, ADishIsTakenOnlyWithinReachOfTheNearestFreeSlotWhileAddForceTakesAnyDistance) {
  // This belt only measures how far the point is from the nearest slot. The belts in the loop have
  // the same points and count, and no frame runs, so the distance is the same for them.
  TableStripMovement& probe = Make(6);
  const Vector3 at(0.0f, 1.0f, -2.7f);
  float nearest = 0.0f;
  ASSERT_NE(probe.GetNearestSlot(at, nearest), nullptr);
  // Keeps the reach of nearest - 0.01 below well above zero.
  ASSERT_GT(nearest, 0.05f);

  struct Case {
    float reach;
    bool taken;
  };
  // The limit is inclusive: a reach of exactly the nearest distance takes the dish, and 0.01 less
  // refuses it.
  for (const Case& c : {Case{nearest, true}, Case{nearest - 0.01f, false}, Case{nearest + 0.01f, true}}) {
    TableStripMovement& strip = Make(6, 1.0f, c.reach);
    Platform::Transform& dish = Dish(at);
    EXPECT_EQ(strip.TryAddByDistance(dish), c.taken) << "reach " << c.reach << ", nearest " << nearest;
    EXPECT_EQ(dish.parent() != nullptr, c.taken);
    if (!c.taken) {
      // The dish just refused is bound anyway, since AddForce does not compare the distance with
      // the reach.
      strip.AddForce(dish);
      EXPECT_NE(dish.parent(), nullptr);
    }
  }
}

TEST_F(Belt, TheNearestSlotSkipsTakenOnesAndAFullBeltRefuses) {
  // A reach of 100 covers the whole belt, so only whether a slot is free decides here.
  TableStripMovement& strip = Make(2, 1.0f, 100.0f);
  const Vector3 at = strip.Items()[0].Position();
  Platform::Transform& first = Dish(at);
  ASSERT_TRUE(strip.TryAddByDistance(first));
  EXPECT_EQ(first.parent(), &strip.Items()[0].Item());
  Platform::Transform& second = Dish(at);
  ASSERT_TRUE(strip.TryAddByDistance(second));
  // The second dish lies right on slot 0 but gets slot 1, because taken slots are left out of the
  // search.
  EXPECT_EQ(second.parent(), &strip.Items()[1].Item());
  Platform::Transform& third = Dish(at);
  EXPECT_FALSE(strip.TryAddByDistance(third));
  try {
    // On a full belt TryAddByDistance answers false, while AddForce throws, so a caller of
    // AddForce needs a free slot.
    strip.AddForce(third);
    FAIL();
  } catch (const Platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Can't add item to strip");
  }
  try {
    // The third dish was never bound, and removing a dish the belt does not carry is an error, not
    // a silent no-op.
    strip.Remove(third);
    FAIL();
  } catch (const Platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Item not found");
  }
  // Taking one off frees its slot and leaves the dish where it was, at the scene root.
  const Vector3 where = first.position();
  strip.Remove(first);
  EXPECT_EQ(first.parent(), nullptr);
  EXPECT_LT(glm::distance(first.position(), where), 1e-5f);
  EXPECT_TRUE(strip.Items()[0].IsFree());
  strip.AddForce(third);
  // The freed slot 0 can be used again at once.
  EXPECT_EQ(third.parent(), &strip.Items()[0].Item());
}

TEST_F(Belt, ASlotWhoseDishWasDestroyedCountsAsFree) {
  TableStripMovement& strip = Make(1, 1.0f, 100.0f);
  Platform::Transform& dish = Dish(strip.Items()[0].Position());
  strip.AddForce(dish);
  ASSERT_FALSE(strip.Items()[0].IsFree());
  Platform::Destroy(&dish.gameObject());
  // No frame has run since Destroy, so the slot must notice a dying dish at once and not only
  // after it is gone.
  EXPECT_TRUE(strip.Items()[0].IsFree());
  EXPECT_TRUE(strip.TryAddByDistance(Dish(Vector3(0.0f))));
}

TEST_F(Belt, ABoundDishGlidesOntoItsSlotInHalfASecond) {
  TableStripMovement& strip = Make(1, 1.0f, 100.0f);
  Platform::Transform& dish = Dish(strip.Items()[0].Position() + Vector3(0.0f, 2.0f, 0.0f));
  strip.AddForce(dish);
  // The dish hangs 2 units above the slot when bound. Its world place is kept, so its local offset
  // starts at length 2 and then shrinks to zero.
  EXPECT_NEAR(glm::length(dish.localPosition()), 2.0f, 1e-3f) << "keeps its world place when bound";
  // 15 frames are 0.25 s, about halfway, so the dish is still on its way.
  harness->Step(15);
  EXPECT_GT(glm::length(dish.localPosition()), 0.01f);
  // 15 + 17 = 32 frames are about 0.53 s, just past the half second. The slot moves meanwhile, so
  // arrival is measured in its local space.
  harness->Step(17);
  EXPECT_LT(glm::length(dish.localPosition()), 1e-5f);
}

TEST_F(Belt, SlotsStandStillWhileTheWorldIsPausedAndGoOnFromThere) {
  TableStripMovement& strip = Make(3);
  harness->Step(5);
  std::vector<float> at;
  for (const auto& slot : strip.Items()) at.push_back(slot.Distance());
  PauseManagerUtil::PauseManager::Pause();
  harness->Step(30);
  // Compared exactly, since a paused belt must not move even by a rounding error.
  for (std::size_t i = 0; i < at.size(); ++i) EXPECT_EQ(strip.Items()[i].Distance(), at[i]);
  PauseManagerUtil::PauseManager::Unpause();
  harness->Step(1);
  for (std::size_t i = 0; i < at.size(); ++i) {
    // One frame at speed 1 adds 1/60. If the 30 paused frames were made up for, the slot would
    // jump by another 0.5.
    EXPECT_NEAR(strip.Items()[i].Distance(), std::fmod(at[i] + 1.0f / 60.0f, path->Length()), 1e-4f);
  }
}

// While frames are not drawn (the headless game), a slot that carries nothing is placed only when it
// is looked at. What anyone reads must be exactly what a belt placing every slot every frame gives:
// the slots' places and turns, and a dish bound to a slot that had been left unplaced.
struct BeltPlaces {
  std::vector<Platform::Vector3> slots;
  std::vector<Platform::Quaternion> turns;
  Platform::Vector3 dish{0.0f};
};

// Each run has its own harness, which stops the engine on return, so the places are copied out as
// plain values first.
BeltPlaces RunBelt(bool drawn) {
  VelmoraTest::Harness harness;
  auto render = std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::NullRenderer>(64, 64));
  // Set before AddSystem, because the move hands the render system over and leaves `render` empty.
  render->SetDrawingPaused(!drawn);
  Platform::Engine::AddSystem(std::move(render));
  GameObject* object = GameObject::Create("Belt");
  // A belt standing turned and away from the origin, so the way into its space matters.
  object->transform().SetPosition(Vector3(1.5f, 0.2f, -0.7f));
  object->transform().SetRotation(glm::angleAxis(0.6f, Vector3(0.0f, 1.0f, 0.0f)));
  auto* path = object->AddComponent<Platform::BezierPath>(std::vector<Vector3>{{-3, 1, -2}, {3, 1, -2}, {3, 1, 2}, {-3, 1, 2}});
  auto* strip = object->AddComponent<TableStripMovement>(path, SlotTemplate(), 1.3f, 100.0f);
  strip->Init(7);
  // The seven empty slots move for 95 frames, about 2.06 units at speed 1.3, before the dish is
  // bound to one of them.
  harness.Step(95);
  GameObject* dish = GameObject::Create("Dish");
  dish->transform().SetPosition(Vector3(2.0f, 1.0f, 0.0f));
  strip->AddForce(dish->transform());
  // 211 frames are about 3.5 s, well beyond the half-second glide, so the dish is at rest on a
  // moving slot when it is read.
  harness.Step(211);
  BeltPlaces places;
  for (const auto& slot : strip->Items()) {
    // In the headless run these reads are what places the slots that stayed empty.
    places.slots.push_back(slot.Item().position());
    places.turns.push_back(slot.Item().rotation());
  }
  places.dish = dish->transform().position();
  return places;
}

// Stricter than ==, which treats 0.0 and -0.0 as equal: the two ways of placing must give the same
// bits, not just close values.
bool SameBits(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }

TEST(BeltWhileNothingIsDrawn, SlotsLookedAtLaterStandExactlyWherePlacingThemEveryFramePutsThem) {
  const BeltPlaces drawn = RunBelt(true);
  const BeltPlaces headless = RunBelt(false);
  // Must hold before the loop, which uses the same index for both runs.
  ASSERT_EQ(drawn.slots.size(), headless.slots.size());
  for (std::size_t i = 0; i < drawn.slots.size(); ++i) {
    EXPECT_TRUE(SameBits(&drawn.slots[i], &headless.slots[i], sizeof(Platform::Vector3))) << "slot " << i;
    EXPECT_TRUE(SameBits(&drawn.turns[i], &headless.turns[i], sizeof(Platform::Quaternion))) << "slot " << i;
  }
  EXPECT_TRUE(SameBits(&drawn.dish, &headless.dish, sizeof(Platform::Vector3)));
}

}  // namespace
