// A long floor of moving boxes, balls and capsules, some of them trigger volumes: every frame the
// enter, stay and exit messages must be exactly those that testing every pair of shapes gives.
#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "PhysicsTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

using namespace Platform;
using PhysicsTest::PhysicsFixture;
using Lines = std::vector<std::string>;

namespace {

// Holds the crowd and the random source that both builds and moves it, and works out the expected
// messages without using any the engine sent.
class TriggerCrowdTest : public PhysicsFixture {
protected:
  using NamePair = std::pair<std::string, std::string>;  // in name order

  void MakeCrowd(int count) {
    std::uniform_real_distribution<float> along(-40.0f, 40.0f);
    std::uniform_real_distribution<float> across(-2.0f, 2.0f);
    for (int i = 0; i < count; ++i) {
      const std::string name = "c" + std::to_string(i);
      const Vector3 at(along(random), across(random), across(random));
      Collider* collider = nullptr;
      switch (i % 3) {
        case 0: collider = Make<BoxCollider>(name, at, Vector3(0.5f + unit(random), 0.5f + unit(random), 0.5f + unit(random))); break;
        case 1: collider = Make<SphereCollider>(name, at, 0.2f + 0.6f * unit(random)); break;
        default: {
          auto* capsule = Make<CapsuleCollider>(name, at, 0.2f + 0.3f * unit(random), 1.0f + 2.0f * unit(random));
          // Capsules are the i with remainder 2, so parity alternates among them: 2 gives 0, 5
          // gives 1, 8 gives 0.
          capsule->direction = i % 2 == 0 ? 0 : 1;
          collider = capsule;
        }
      }
      collider->isTrigger = unit(random) < 0.3f;
      // It still joins the list and is moved like the others; OverlapsNow leaves it out through
      // IsInWorld.
      if (unit(random) < 0.05f) collider->SetEnabled(false);  // never takes part
      colliders.push_back(collider);
    }
    // A floor under all of them, as a level has.
    colliders.push_back(Make<BoxCollider>("floor", Vector3(0.0f, -2.5f, 0.0f), Vector3(100.0f, 1.0f, 10.0f)));
  }

  void MoveEveryone() {
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    std::uniform_real_distribution<float> turn(-20.0f, 20.0f);
    for (Collider* collider : colliders) {
      // The floor neither moves nor flips to a trigger, so only trigger volumes pair with it.
      if (collider->gameObject().Name() == "floor") continue;
      Transform& t = collider->transform();
      t.SetPosition(t.position() + Vector3(step(random), step(random) * 0.3f, step(random) * 0.3f));
      t.SetRotation(t.rotation() * glm::angleAxis(glm::radians(turn(random)), glm::normalize(Vector3(0.3f, 1.0f, 0.2f))));
      // Pairs can also come and go without moving: when a volume turns solid, its overlaps with
      // solid colliders end. With 240 in the crowd this is about two flips a frame.
      if (unit(random) < 0.01f) collider->isTrigger = !collider->isTrigger;
    }
  }

  // Tests each pair once, with j above i, using freshly worked out shapes and no broad phase.
  std::set<NamePair> OverlapsNow() const {
    std::set<NamePair> now;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      for (std::size_t j = i + 1; j < colliders.size(); ++j) {
        const Collider& a = *colliders[i];
        const Collider& b = *colliders[j];
        if (!a.IsInWorld() || !b.IsInWorld() || !(a.isTrigger || b.isTrigger)) continue;
        if (!Geometry::Overlap(a.WorldShape(), b.WorldShape())) continue;
        // Name order makes the key independent of list order, so a pair is found again next frame;
        // as text, c10 comes before c2. Names must be unique, or different pairs would merge.
        now.insert(std::minmax(a.gameObject().Name(), b.gameObject().Name()));
      }
    }
    return now;
  }

  // One event gives two lines, one for each side.
  static void Both(Lines& lines, const NamePair& pair, const char* what) {
    lines.push_back(pair.first + "." + what + ":" + pair.second);
    lines.push_back(pair.second + "." + what + ":" + pair.first);
  }

  // What the frame must report, given the overlaps before it and now.
  static Lines Expected(const std::set<NamePair>& before, const std::set<NamePair>& now) {
    Lines lines;
    // A pair in both sets is a Stay, one only in now is an Enter, and one only in before is an
    // Exit.
    for (const NamePair& pair : now) Both(lines, pair, before.count(pair) ? "Stay" : "Enter");
    for (const NamePair& pair : before) {
      if (!now.count(pair)) Both(lines, pair, "Exit");
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  // A fixed seed repeats the same run; one more draw anywhere would change all that follow.
  std::mt19937 random{77};
  std::uniform_real_distribution<float> unit{0.0f, 1.0f};
  std::vector<Collider*> colliders;
};

TEST_F(TriggerCrowdTest, EveryFrameReportsWhatTestingEveryPairGives) {
  MakeCrowd(240);
  std::set<NamePair> before;
  long enters = 0;
  long exits = 0;
  for (int frame = 0; frame < 120; ++frame) {
    MoveEveryone();
    // Taken after the move and before the step, so it sees the placements the step will work on.
    const std::set<NamePair> now = OverlapsNow();
    Frames(1);
    Lines heard = Take();
    // Order within a frame is not checked, but a repeated message is, since the lines stay a list.
    std::sort(heard.begin(), heard.end());
    const Lines expected = Expected(before, now);
    ASSERT_EQ(heard, expected) << "frame " << frame;
    // Counting the expected lines is enough, as the assertion has just shown them equal to those
    // heard.
    enters += std::count_if(expected.begin(), expected.end(), [](const std::string& l) { return l.find(".Enter:") != std::string::npos; });
    exits += std::count_if(expected.begin(), expected.end(), [](const std::string& l) { return l.find(".Exit:") != std::string::npos; });
    // Replaced last, as Expected needs the previous frame's overlaps.
    before = now;
  }
  // The crowd moved enough for pairs to come and go all the time.
  EXPECT_GT(enters, 500);
  // Each pair counts twice, so this asks for more than 250 partings.
  EXPECT_GT(exits, 500);
}

}  // namespace
