/*
 * Runs tweens through whole engine frames and checks the values they write, the moment they end
 * and whether their callbacks run. A test starts tweens on a transform, a colour component or a
 * plain setter, advances time with Frames, and then reads the target, the handle and the store's
 * active count. Lengths are chosen in whole frames, 0.5 s being 30 frames of 1/60 s, so the ending
 * frame can be stated exactly. A tween started between frames advances in the next frame, while
 * one started inside an Update first advances a frame later. Callbacks capture locals by
 * reference, so each such tween has to end before those locals go out of scope or be dropped
 * without a call.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "support/FrameFixture.h"

namespace Platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPi = 3.14159265358979323846f;

// Stands in for an interface graphic: a component with a colour.
class FakeGraphic : public Component {
public:
  // This getter and SetColor are all that a colour tween needs from its target: the start value is
  // read here and each step is written back through the setter.
  Platform::Color color() const { return _color; }
  void SetColor(Platform::Color c) { _color = c; }

private:
  Platform::Color _color{1.0f};
};

// Compares each component by itself, not the distance between the points. A tolerance of 0 demands
// exact equality.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Checks alpha along with the three colours, each to within float rounding, and names the channel
// that differs.
void ExpectColor(const Platform::Color& actual, const Platform::Color& expected) {
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "channel " << i;
}

class TweenTest : public VelmoraTest::FrameFixture {
protected:
  void SetUp() override {
    Engine::Init(EngineConfig{});
    Engine::AddSystem(CreateTweenSystem());
  }
  void TearDown() override { Engine::Shutdown(); }

  // Every call makes a new object, so a loop that calls it again starts from an untouched
  // transform even though the earlier objects still exist under the same name.
  static Transform& MakeObject(const char* name = "Target") { return GameObject::Create(name)->transform(); }
};

TEST_F(TweenTest, MoveEasesOutAndLandsExactlyOnTheTarget) {
  Transform& t = MakeObject();
  t.SetPosition({1, 0, 0});
  int completions = 0;
  TweenHandle handle = Tween::Move(t, {5, 2, 0}, 1.0f).OnComplete([&] { ++completions; });
  // Five frames of 0.1 s are half of the one-second tween.
  Frames(5, 0.1f);
  // Half the time with the default ease-out-quad covers three quarters of the way.
  ExpectNear(t.position(), Vector3(1, 0, 0) + 0.75f * Vector3(4, 2, 0), 1e-4f);
  EXPECT_TRUE(handle.IsActive());
  EXPECT_EQ(completions, 0);
  Frames(5, 0.1f);
  // Exact equality holds only if the last step writes the target itself and not an interpolated
  // value, which could be off by rounding.
  EXPECT_EQ(t.position(), Vector3(5, 2, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(handle.IsActive());
  // Frames after the end show that the callback is not repeated.
  Frames(3, 0.1f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SetEaseChangesTheShape) {
  Transform& t = MakeObject();
  Tween::LocalMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  // 0.3 of the way in a straight line is 3.0. The default ease-out would already be at 1 - 0.7 *
  // 0.7 = 0.51, which is 5.1.
  Frames(3, 0.1f);
  EXPECT_NEAR(t.localPosition().x, 3.0f, 1e-4f);
}

TEST_F(TweenTest, MoveIsInWorldSpaceAndLocalMoveInTheParentsSpace) {
  Transform& parent = MakeObject("Parent");
  parent.SetPosition({10, 0, 0});
  Transform& a = MakeObject("A");
  Transform& b = MakeObject("B");
  a.SetParent(&parent, false);
  b.SetParent(&parent, false);
  // The parent stands at x = 10, so reaching world x = 1 takes a local x of -9. The same numbers
  // given to LocalMove end at world x = 11.
  Tween::Move(a, {1, 1, 1}, 0.5f);
  Tween::LocalMove(b, {1, 1, 1}, 0.5f);
  Frames(30);
  ExpectNear(a.position(), {1, 1, 1}, 1e-5f);
  ExpectNear(b.position(), {11, 1, 1}, 1e-5f);
}

TEST_F(TweenTest, SitDownTakesExactlyItsDurationFromTheFrameItStarts) {
  // A tween started in a frame's update shows its start value in that frame and its end value
  // exactly duration seconds of frames later.
  struct Sitter : Component {
    Transform* seat = nullptr;
    bool go = false;
    TweenHandle handle;
    void Update() override {
      // The flag makes the start a one-off; without clearing it, every Update would begin another
      // move.
      if (!go) return;
      go = false;
      handle = Tween::Move(transform(), seat->position(), 0.5f);
    }
  };
  Transform& seat = MakeObject("Seat");
  seat.SetPosition({3, 0, 0});
  auto* sitter = GameObject::Create("Guest")->AddComponent<Sitter>();
  sitter->seat = &seat;
  // The sitter passes one idle frame first, so the start falls in an ordinary Update and not in
  // the component's first frame.
  Frames(1);
  sitter->go = true;
  Frames(1);
  ExpectNear(sitter->transform().position(), {0, 0, 0}, 0.0f);
  // 29 of the 30 frames that make up 0.5 s have counted, since the starting frame did not. The
  // tween must still be running just short of the seat.
  Frames(29);
  EXPECT_TRUE(sitter->handle.IsActive());
  EXPECT_LT(sitter->transform().position().x, 3.0f);
  Frames(1);
  EXPECT_FALSE(sitter->handle.IsActive());
  EXPECT_EQ(sitter->transform().position(), Vector3(3, 0, 0));
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithOrWithoutCallbacks) {
  struct Case {
    bool withCallbacks;
    int expectedCalls;
  };
  // Both cases must jump to the end position; they differ only in whether the callback is run by
  // the jump.
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    Transform& t = MakeObject();
    int calls = 0;
    TweenHandle handle = Tween::Move(t, {4, 0, 0}, 2.0f).OnComplete([&] { ++calls; });
    // Ten frames are about 0.17 s of 2 s, so the move is far from its end when it is completed.
    Frames(10);
    handle.Complete(c.withCallbacks);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
    EXPECT_EQ(calls, c.expectedCalls) << c.withCallbacks;
    EXPECT_FALSE(handle.IsActive());
    // 200 frames are more than 3 s, past the moment when the tween would have ended by itself.
    Frames(200);
    EXPECT_EQ(calls, c.expectedCalls) << "a completed tween never calls back later";
    handle.Complete(true);
    EXPECT_EQ(calls, c.expectedCalls) << "completing an ended tween does nothing";
  }
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCallback) {
  Transform& t = MakeObject();
  bool called = false;
  TweenHandle handle = Tween::Move(t, {6, 0, 0}, 1.0f).OnComplete([&] { called = true; });
  // 0.3 s of the one-second move, which leaves it clearly between start and target.
  Frames(3, 0.1f);
  const Vector3 stopped = t.position();
  EXPECT_GT(stopped.x, 0.0f);
  handle.Kill();
  EXPECT_FALSE(handle.IsActive());
  // Two seconds more would have finished the move if the kill had only paused it.
  Frames(20, 0.1f);
  EXPECT_EQ(t.position(), stopped);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, TargetDestroyedEndsSilently) {
  GameObject* object = GameObject::Create("Doomed");
  bool called = false;
  TweenHandle handle = Tween::Move(object->transform(), {1, 0, 0}, 0.2f).OnComplete([&] { called = true; });
  // Two of the tween's twelve frames, so it is running when its target goes.
  Frames(2);
  Destroy(object);
  Frames(30);
  EXPECT_FALSE(called);
  EXPECT_FALSE(handle.IsActive());
  // The tween is removed from the store, not merely kept from writing.
  EXPECT_EQ(Tween::ActiveCount(), 0);
  // Handles and per-target calls on tweens of gone objects stay harmless.
  handle.Complete(true);
  handle.Kill();
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, TargetMarkedForDestructionStopsInTheSameFrame) {
  // Destroyed in an update: from then on it counts as gone, so the tween never touches it again.
  struct Killer : Component {
    GameObject* victim = nullptr;
    void Update() override {
      if (victim) Destroy(victim);
      // Cleared so that Destroy is requested once and the pointer is not used after the object is
      // freed.
      victim = nullptr;
    }
  };
  GameObject* object = GameObject::Create("Doomed");
  bool called = false;
  // Two frames long, so the frame in which the target is destroyed is also the one that would have
  // completed the tween.
  Tween::Move(object->transform(), {1, 0, 0}, 2.0f * kFrame).OnComplete([&] { called = true; });
  Frames(1);
  GameObject::Create("Killer")->AddComponent<Killer>()->victim = object;
  // The Update marks the object before the tweens are stepped. If the step only noticed freed
  // objects, it would reach the end here and run the callback.
  Frames(1);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ColourTweenOfADestroyedGraphicEndsSilently) {
  auto* graphic = GameObject::Create("Label")->AddComponent<FakeGraphic>();
  bool called = false;
  Tween::Color(*graphic, {1, 0, 0, 1}, 0.1f).OnComplete([&] { called = true; });
  Frames(1);
  // Only the component is destroyed and its game object stays, so the tween has to watch the
  // graphic itself.
  Destroy(graphic);
  Frames(20);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, PunchOvershootsAndSettlesExactlyAtTheStartScale) {
  struct Case {
    float elasticity;
    bool swingsBelowRest;
  };
  for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
    Transform& t = MakeObject();
    t.SetLocalScale({2, 2, 2});
    // With a rest scale of 2 and a punch of 0.5, the highest value allowed is 2.5.
    Tween::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.4f, 10, c.elasticity);
    // Both extremes start at the rest scale, so they move only if a frame really goes above or
    // below it.
    float highest = 2.0f;
    float lowest = 2.0f;
    // Fine frames, so that every swing's peak is seen.
    for (int i = 0; i < 300; ++i) {
      // The 0.4 s punch takes 240 of these short frames; the other 60 show that the scale stays at
      // rest afterwards.
      Frames(1, 1.0f / 600.0f);
      highest = std::max(highest, t.localScale().x);
      lowest = std::min(lowest, t.localScale().x);
    }
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2)) << c.elasticity;
    EXPECT_GT(highest, 2.4f) << "the first swing reaches close to the punch";
    EXPECT_LE(highest, 2.5f + 1e-5f);
    if (c.swingsBelowRest)
      EXPECT_LT(lowest, 1.7f) << "with full elasticity it swings well past the rest scale";
    else
      EXPECT_GE(lowest, 2.0f) << "without elasticity it never passes the rest scale";
  }
}

TEST_F(TweenTest, CompletingAPunchRestoresTheRestScale) {
  Transform& t = MakeObject();
  TweenHandle handle = Tween::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.2f);
  // Two of twelve frames, enough to be away from the rest scale.
  Frames(2);
  EXPECT_NE(t.localScale(), Vector3(1, 1, 1));
  // A punch ends where it began, so jumping to its end gives back the start scale and not the
  // punched one.
  handle.Complete(false);
  EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, RotateTakesTheShortestWay) {
  struct Case {
    float fromDegrees;
    float toDegrees;
  };
  // Each pair is 20 degrees apart the short way round.
  const Case cases[] = {{170.0f, -170.0f}, {-170.0f, 170.0f}, {10.0f, 350.0f}, {350.0f, 10.0f}};
  for (const Case& c : cases) {
    Transform& t = MakeObject();
    t.SetRotation(glm::angleAxis(glm::radians(c.fromDegrees), Vector3(0, 1, 0)));
    const Quaternion start = t.rotation();
    Tween::Rotate(t, glm::angleAxis(glm::radians(c.toDegrees), Vector3(0, 1, 0)), 0.5f);
    float widest = 0.0f;
    // 40 frames cover the 30 of the tween and leave some to show that it stays at the target.
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      // The angle between two unit quaternions is 2 * acos(|dot|). The absolute value is needed
      // because q and -q are the same rotation, and the cap at 1 keeps rounding from pushing acos
      // out of its domain, which would give NaN.
      const float turned = glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(start, t.rotation())))));
      // The end alone cannot tell the two ways round apart. The widest angle can: the long way
      // would pass far beyond 20 degrees.
      widest = std::max(widest, turned);
    }
    EXPECT_NEAR(widest, 20.0f, 0.05f) << c.fromDegrees << " -> " << c.toDegrees;
    // Turning +Z by an angle about Y gives (sin, 0, cos) of that angle, which checks the final
    // direction without regard to the quaternion's sign.
    const Vector3 forward = t.rotation() * Vector3(0, 0, 1);
    ExpectNear(forward, {std::sin(glm::radians(c.toDegrees)), 0.0f, std::cos(glm::radians(c.toDegrees))}, 1e-5f);
  }
}

TEST_F(TweenTest, RotateToTheSameOrientationWrittenNegatedDoesNotSpin) {
  Transform& t = MakeObject();
  const Quaternion q = glm::angleAxis(0.3f, Vector3(0, 1, 0));
  t.SetRotation(q);
  // q and -q have a dot product of -1 although they are the same orientation. Blending them
  // without first flipping one would leave that orientation on the way.
  Tween::Rotate(t, -q, 0.5f);
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    // Checked in every frame, because a spin would be over by the end. The assertion stops at the
    // first bad frame and prints its index.
    ASSERT_NEAR(std::fabs(glm::dot(t.rotation(), q)), 1.0f, 1e-5f) << i;
  }
}

TEST_F(TweenTest, LocalRotateToEulerAnglesMatchesTheTransformsReading) {
  Transform& parent = MakeObject("Parent");
  parent.SetRotation(glm::angleAxis(kPi / 2.0f, Vector3(0, 1, 0)));
  Transform& child = MakeObject("Child");
  child.SetParent(&parent, false);
  Tween::LocalRotate(child, Vector3(0.0f, 45.0f, 0.0f), 1.0f);
  Frames(60);
  Transform& reference = MakeObject("Reference");
  // The expected value comes from the transform's own conversion of Euler angles, so both must
  // agree on units and axis order.
  reference.SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
  EXPECT_NEAR(std::fabs(glm::dot(child.localRotation(), reference.localRotation())), 1.0f, 1e-6f);
  // World rotation composes the parent's quarter turn with the local 45 degrees.
  const Vector3 forward = child.rotation() * Vector3(0, 0, 1);
  ExpectNear(forward, {std::sin(glm::radians(135.0f)), 0.0f, std::cos(glm::radians(135.0f))}, 1e-5f);
}

TEST_F(TweenTest, TweensRunOnTheFramesOwnTimeNotTheClampedGameTime) {
  // Game time is clamped to a third of a second per frame; tweens advance by the frame's real length,
  // and nothing of the game's state (its pause included) holds them.
  Transform& t = MakeObject();
  Tween::LocalMove(t, {10, 0, 0}, 2.0f).SetEase(Ease::Linear);
  // One frame of a whole second is half of the tween, giving 5. With the step clamped to a third
  // of a second it would be about 1.67.
  Frames(1, 1.0f);
  EXPECT_NEAR(t.localPosition().x, 5.0f, 1e-4f);
}

TEST_F(TweenTest, CompleteByTargetTouchesOnlyThatTarget) {
  Transform& a = MakeObject("A");
  Transform& b = MakeObject("B");
  int calls = 0;
  Tween::Move(a, {1, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
  Tween::PunchScale(a, {0.2f, 0.2f, 0.2f}, 1.0f);
  TweenHandle other = Tween::Move(b, {2, 0, 0}, 1.0f);
  Frames(5);
  EXPECT_TRUE(Tween::IsTweening(a));
  // The result counts the tweens ended, here the move and the punch on the same transform.
  EXPECT_EQ(Tween::Complete(a, false), 2);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Tween::IsTweening(a));
  EXPECT_EQ(a.position(), Vector3(1, 0, 0));
  // The punch was completed too, so the scale is back at rest.
  EXPECT_EQ(a.localScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(other.IsActive());
  EXPECT_LT(b.position().x, 2.0f);
  EXPECT_EQ(Tween::Kill(b), 1);
  EXPECT_FALSE(other.IsActive());
  // The kill above left nothing on this target, and completing nothing is allowed and returns 0.
  EXPECT_EQ(Tween::Complete(b, true), 0);
}

TEST_F(TweenTest, CompleteWithCallbacksLeavesTheTweensThoseCallbacksStart) {
  auto* label = GameObject::Create("Label")->AddComponent<FakeGraphic>();
  // The label is captured by value, so the pointer stays valid when the callback runs, also from
  // inside Complete.
  Tween::Color(*label, {1, 0, 0, 1}, 0.1f).OnComplete([label] { Tween::Color(*label, {1, 1, 1, 1}, 0.1f); });
  Frames(2);
  // Only the red tween counts. If tweens started by callbacks were taken in as well, the label
  // would jump on to white and the result would be 2.
  EXPECT_EQ(Tween::Complete(*label, true), 1);
  ExpectColor(label->color(), {1, 0, 0, 1});
  EXPECT_TRUE(Tween::IsTweening(*label)) << "the chained white tween was started, not completed";
  Frames(6);
  ExpectColor(label->color(), {1, 1, 1, 1});
}

TEST_F(TweenTest, TwoQuickNoMoneyEffectsEndWhiteAndAtRest) {
  // Each effect first jumps the previous ones to their ends without callbacks, then punches the scale
  // and flashes the label red and back to white.
  Transform& view = MakeObject("Wallet");
  auto* label = GameObject::Create("Label")->AddComponent<FakeGraphic>();
  auto effect = [&] {
    // A punch settles at the scale it finds when it starts. Completing the old one first keeps a
    // half-swung scale from becoming the new rest scale.
    Tween::Complete(view, false);
    Tween::PunchScale(view, {0.2f, 0.2f, 0.2f}, 0.2f, 10, 1.0f);
    // Completed without callbacks, because the old red tween's callback would start a white tween
    // that runs against the new red one.
    Tween::Complete(*label, false);
    Tween::Color(*label, {1, 0, 0, 1}, 0.1f).OnComplete([label] { Tween::Color(*label, {1, 1, 1, 1}, 0.1f); });
  };
  effect();
  // Three of six frames, so the first effect is interrupted with the label partly red and the
  // scale in mid-swing.
  Frames(3);
  EXPECT_LT(label->color().g, 1.0f);
  effect();
  Frames(2);
  EXPECT_NE(view.localScale(), Vector3(1, 1, 1));
  Frames(60);
  ExpectColor(label->color(), {1, 1, 1, 1});
  EXPECT_EQ(view.localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, FloatTweensDriveTheirSetter) {
  float value = -1.0f;
  std::vector<float> seen;
  Tween::Float(0.0f, 8.0f, 0.5f, [&](float v) {
    value = v;
    seen.push_back(v);
  }).SetEase(Ease::Linear);
  // The setter is called once per frame for 30 frames. The start value is not reported by itself,
  // so the list holds 30 values and ends with exactly 8.
  Frames(30);
  EXPECT_EQ(value, 8.0f);
  ASSERT_EQ(seen.size(), 30u);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);

  GameObject* owner = GameObject::Create("Owner");
  float owned = 0.0f;
  bool called = false;
  // This form ties the tween to an object; destroying the owner must stop the setter as well as
  // the callback.
  Tween::Float(*owner, 0.0f, 1.0f, 0.5f, [&](float v) { owned = v; }).OnComplete([&] { called = true; });
  Frames(5);
  const float before = owned;
  Destroy(owner);
  Frames(60);
  EXPECT_EQ(owned, before);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, OldHandlesNeverReachATweenThatReusedTheirSlot) {
  Transform& t = MakeObject();
  TweenHandle first = Tween::Move(t, {1, 0, 0}, 0.1f);
  // Ten frames outlast the 0.1 s tween, which frees its slot for the next one.
  Frames(10);
  ASSERT_FALSE(first.IsActive());
  TweenHandle second = Tween::Move(t, {2, 0, 0}, 1.0f);
  // The old handle must be recognised as stale. Matching by slot alone, these two calls would kill
  // or complete the second tween.
  first.Kill();
  first.Complete(true);
  EXPECT_TRUE(second.IsActive());
  EXPECT_FALSE(first == second);
  Frames(60);
  EXPECT_EQ(t.position(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, ZeroDurationEndsOnTheNextFrame) {
  Transform& t = MakeObject();
  bool called = false;
  Tween::Move(t, {3, 0, 0}, 0.0f).OnComplete([&] { called = true; });
  // Even with no duration nothing is called from inside Move or OnComplete; the end waits for a
  // frame.
  EXPECT_FALSE(called);
  Frames(1);
  EXPECT_TRUE(called);
  EXPECT_EQ(t.position(), Vector3(3, 0, 0));
}

TEST_F(TweenTest, ShutdownDropsRunningTweensWithoutCallbacks) {
  Transform& t = MakeObject();
  bool called = false;
  Tween::Move(t, {3, 0, 0}, 1.0f).OnComplete([&] { called = true; });
  Engine::Shutdown();
  // The count can still be asked for after the shutdown, and it must be zero.
  EXPECT_EQ(Tween::ActiveCount(), 0);
  EXPECT_FALSE(called);
  // TearDown shuts the engine down again, so it is started once more here.
  Engine::Init(EngineConfig{});
}

}  // namespace
}  // namespace Platform
