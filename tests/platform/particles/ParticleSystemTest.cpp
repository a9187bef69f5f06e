/*
 * Checks particle bursts by stepping frames of a fixed 1/64 second and comparing counts, ages,
 * positions and velocities with values worked out by hand. Each test starts a new engine with the
 * particles system added and shuts it down afterwards. Settings are mostly variations on one
 * steady burst, attached to a new object, which plays on creation unless told otherwise. Time
 * passes only through the stepping calls, so what is read straight after a burst starts still has
 * age zero. Objects may be gone after a step, so tests that expect this hold a weak reference and
 * check it.
 */
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Random.h"
#include "platform/particles/ParticleRegistry.h"
#include "platform/particles/ParticlesSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "support/FrameFixture.h"

namespace Platform {
namespace {

constexpr float kFrame = 1.0f / 64.0f;  // adds up exactly, so lifetimes end on known frames

// Equal minimum and maximum take the chance out of life and speed: every particle lives 0.5 s,
// which is 32 frames, and flies at 2 units per second. The stop action is left at its default,
// which removes the object after the last particle; tests that need the object longer set their
// own.
ParticleSettings Steady() {
  ParticleSettings s;
  s.count = 12;
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  s.speedMin = s.speedMax = 2.0f;
  s.colorStart = {1, 0, 0, 1};
  s.colorEnd = {0, 0, 1, 0};
  s.sizeStart = 0.4f;
  s.sizeEnd = 0.0f;
  return s;
}

class ParticleSystemTest : public VelmoraTest::FrameFixture {
protected:
  void SetUp() override {
    Engine::Init(EngineConfig{});
    Engine::AddSystem(CreateParticlesSystem());
  }
  void TearDown() override { Engine::Shutdown(); }
  // Hides the base version so that no test steps by another frame length, on which all the frame
  // counts below depend.
  static void Frames(int count) { FrameFixture::Frames(count, kFrame); }
  // The position is set before the component is added, because a burst that plays on creation
  // takes its starting point from the object. The returned reference is valid only as long as the
  // object lives.
  static ParticleSystem& Make(const ParticleSettings& settings, Vector3 at = Vector3(0.0f)) {
    GameObject* object = GameObject::Create("Burst");
    object->transform().SetPosition(at);
    return *object->AddComponent<ParticleSystem>(settings);
  }
};

TEST_F(ParticleSystemTest, TemplateCopyPlaysOnCreationAndRemovesItselfWhenDone) {
  Prefab burst;
  burst.name = "Coins";
  burst.build = [](GameObject& root) { root.AddComponent<ParticleSystem>(Steady()); };
  Transform& container = GameObject::Create("Container")->transform();
  GameObject* copy = Instantiate(burst, &container);
  Ref<GameObject> alive(copy);
  auto* system = copy->GetComponent<ParticleSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(system->isPlaying()) << "plays as soon as it is created";
  EXPECT_EQ(system->particleCount(), 12);
  // One frame short of the 32 that make up a life, so all twelve must still be there; the next
  // frame ends them together. From then on the component pointer must not be used, only the weak
  // reference.
  Frames(31);
  EXPECT_TRUE(alive);
  EXPECT_EQ(system->particleCount(), 12);
  Frames(1);
  EXPECT_FALSE(alive) << "gone at the end of the frame its last particle died";
  EXPECT_EQ(container.childCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyOutFadeAndShrinkOverTheirLives) {
  ParticleSystem& system = Make(Steady(), {1, 2, 3});
  Frames(16);  // a quarter of a second: half of every life
  ASSERT_EQ(system.particleCount(), 12);
  for (const Particle& p : system.particles()) {
    // Speed 2 for 0.25 s gives 0.5 units from the starting point. Size, colour and alpha are half
    // way between start and end too, for example 0.4 to 0.0 gives 0.2.
    EXPECT_NEAR(glm::length(p.position - Vector3(1, 2, 3)), 0.5f, 1e-4f);
    EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    EXPECT_NEAR(p.age, 0.25f, 1e-6f);
    EXPECT_NEAR(p.size, 0.2f, 1e-5f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
  }
}

TEST_F(ParticleSystemTest, LifetimesVaryAndTheBurstThinsOut) {
  ParticleSettings s = Steady();
  s.count = 200;
  s.lifetimeMin = 0.25f;
  s.lifetimeMax = 1.0f;
  ParticleSystem& system = Make(s);
  Ref<GameObject> alive(&system.gameObject());
  int previous = system.particleCount();
  bool thinned = false;
  // Lives run from 16 to 64 frames, so the count may only fall, and the object must last through
  // frame 63. Two more frames take it past the longest possible life.
  for (int frame = 0; frame < 63; ++frame) {
    Frames(1);
    ASSERT_TRUE(alive);
    EXPECT_LE(system.particleCount(), previous);
    // A drop to zero does not count as thinning, since a burst that died all at once would show
    // that as well.
    if (system.particleCount() < previous && system.particleCount() > 0) thinned = true;
    previous = system.particleCount();
  }
  EXPECT_TRUE(thinned);
  Frames(2);
  EXPECT_FALSE(alive);
}

TEST_F(ParticleSystemTest, ShapesKeepDirectionsAroundTheObjectsUp) {
  struct Case {
    ParticleShape shape;
    float coneAngle;
    float lowestCosine;  // smallest allowed cosine to the object's up
  };
  const Case cases[] = {
      {ParticleShape::Cone, 25.0f, std::cos(glm::radians(25.0f))},
      {ParticleShape::Hemisphere, 0.0f, 0.0f},
      {ParticleShape::Sphere, 0.0f, -1.0f},
  };
  for (const Case& c : cases) {
    ParticleSettings s = Steady();
    s.count = 300;
    s.shape = c.shape;
    s.coneAngle = c.coneAngle;
    ParticleSystem& system = Make(s);
    // Turned on its side: up is now world +X.
    system.transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), Vector3(0, 0, 1)));
    // The burst from creation was sent out around the old up direction, so it is played again
    // after the turn.
    system.Play();
    float lowest = 1.0f;
    for (const Particle& p : system.particles()) lowest = std::min(lowest, glm::dot(glm::normalize(p.velocity), Vector3(1, 0, 0)));
    // The lower bound keeps every direction inside the shape; the upper one asks that some come
    // near its edge. For the hemisphere the lowest cosine must lie between about 0 and 0.15.
    EXPECT_GE(lowest, c.lowestCosine - 1e-4f) << static_cast<int>(c.shape);
    EXPECT_LT(lowest, c.lowestCosine + 0.15f) << "directions fill the shape, " << static_cast<int>(c.shape);
  }
}

TEST_F(ParticleSystemTest, StopActionsDecideWhatHappensAfterTheLastParticle) {
  struct Case {
    ParticleStopAction action;
    bool alive;
    bool active;
  };
  const Case cases[] = {{ParticleStopAction::None, true, true},
                        {ParticleStopAction::Disable, true, false},
                        {ParticleStopAction::Destroy, false, false}};
  for (const Case& c : cases) {
    ParticleSettings s = Steady();
    s.stopAction = c.action;
    ParticleSystem& system = Make(s);
    Ref<GameObject> object(&system.gameObject());
    // The burst ends on frame 32, with one frame to spare. After that the component may be read
    // only if the object survived.
    Frames(33);
    EXPECT_EQ(static_cast<bool>(object), c.alive) << static_cast<int>(c.action);
    if (object) {
      EXPECT_EQ(object->ActiveSelf(), c.active) << static_cast<int>(c.action);
      EXPECT_FALSE(system.isPlaying());
      EXPECT_EQ(system.particleCount(), 0);
    }
  }
}

TEST_F(ParticleSystemTest, SceneEffectThatDoesNotPlayOnAwakePlaysEachTimeAsked) {
  // A chef's poof: placed in the scene, played with every dish.
  ParticleSettings s = Steady();
  s.playOnAwake = false;
  s.stopAction = ParticleStopAction::None;
  ParticleSystem& poof = Make(s);
  Frames(5);
  EXPECT_FALSE(poof.isPlaying());
  EXPECT_EQ(poof.particleCount(), 0);
  poof.Play();
  EXPECT_EQ(poof.particleCount(), 12);
  // Longer than the 32 frames of a life, so the first burst ends by itself; the next one is
  // interrupted after 4.
  Frames(40);
  EXPECT_FALSE(poof.isPlaying());
  poof.Play();
  Frames(4);
  poof.Play();  // replaces the running burst
  EXPECT_EQ(poof.particleCount(), 12);
  EXPECT_EQ(poof.playCount(), 3);
  for (const Particle& p : poof.particles()) EXPECT_EQ(p.age, 0.0f);
}

// With no particle to die, the end must still be noticed and the default stop action carried out
// within one frame.
TEST_F(ParticleSystemTest, EmptyBurstEndsAtOnce) {
  ParticleSettings s = Steady();
  s.count = 0;
  Ref<GameObject> object(&Make(s).gameObject());
  Frames(1);
  EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, GravityAndDragBendTheFlight) {
  ParticleSettings s = Steady();
  s.shape = ParticleShape::Cone;
  s.coneAngle = 0.0f;  // straight up
  s.gravity = {0, -4, 0};
  s.lifetimeMin = s.lifetimeMax = 2.0f;
  ParticleSystem& system = Make(s);
  Frames(32);  // half a second: 2 − 4 · 0.5 = 0 upward speed left
  ASSERT_GT(system.particleCount(), 0);
  EXPECT_NEAR(system.particles()[0].velocity.y, 0.0f, 1e-4f);
  Frames(32);
  EXPECT_NEAR(system.particles()[0].velocity.y, -2.0f, 1e-4f);

  s.gravity = Vector3(0.0f);
  s.drag = 1.0f;
  ParticleSystem& slowed = Make(s);
  Frames(16);
  // Exponential decay at rate 1 over 0.25 s would leave 2 · 0.78, about 1.56, just under the limit
  // of 1.6.
  EXPECT_LT(glm::length(slowed.particles()[0].velocity), 2.0f * 0.8f);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindWhenTheObjectMoves) {
  ParticleSettings world = Steady();
  ParticleSettings local = Steady();
  local.worldSpace = false;
  ParticleSystem& inWorld = Make(world, {5, 0, 0});
  ParticleSystem& inLocal = Make(local, {5, 0, 0});
  Frames(8);
  inWorld.transform().SetPosition({100, 0, 0});
  inLocal.transform().SetPosition({100, 0, 0});
  Frames(8);
  // Sixteen frames in all make 0.5 units of flight. World particles are measured from where they
  // were released, local ones from their object's own origin, so the move shows in neither.
  for (const Particle& p : inWorld.particles()) EXPECT_NEAR(glm::length(p.position - Vector3(5, 0, 0)), 0.5f, 1e-4f);
  for (const Particle& p : inLocal.particles()) EXPECT_NEAR(glm::length(p.position), 0.5f, 1e-4f);
}

// The expected value is drawn first and the generator set back to the same state; a burst that
// drew from the shared generator would shift the next value.
TEST_F(ParticleSystemTest, BurstsDoNotConsumeTheGamesRandomDraws) {
  Random::InitState(42);
  const float expected = Random::value();
  Random::InitState(42);
  ParticleSettings s = Steady();
  s.count = 50;
  Make(s);
  Frames(3);
  EXPECT_EQ(Random::value(), expected);
}

TEST_F(ParticleSystemTest, SameSeedSameBurst) {
  ParticleSettings s = Steady();
  s.seed = 1234;
  ParticleSystem& a = Make(s);
  ParticleSystem& b = Make(s);
  s.seed = 99;
  ParticleSystem& c = Make(s);
  ASSERT_EQ(a.particleCount(), b.particleCount());
  bool differs = false;
  for (int i = 0; i < a.particleCount(); ++i) {
    EXPECT_EQ(a.particles()[static_cast<std::size_t>(i)].velocity, b.particles()[static_cast<std::size_t>(i)].velocity);
    // One differing particle is enough, since single draws might agree by chance.
    if (a.particles()[static_cast<std::size_t>(i)].velocity != c.particles()[static_cast<std::size_t>(i)].velocity) differs = true;
  }
  EXPECT_TRUE(differs);
  // Without a seed of their own, two bursts differ from each other.
  ParticleSystem& d = Make(Steady());
  ParticleSystem& e = Make(Steady());
  EXPECT_NE(d.particles()[0].velocity, e.particles()[0].velocity);
}

TEST_F(ParticleSystemTest, RendererSeesEnabledSystemsOnly) {
  ParticleSettings s = Steady();
  s.stopAction = ParticleStopAction::None;
  ParticleSystem& a = Make(s);
  ParticleSystem& b = Make(s);
  // A reference to the live list, so the later counts see changes without fetching it again.
  const auto& listed = ParticleRegistry::Instance().systems();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), &a), 1);
  b.gameObject().SetActive(false);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), &b), 0);
  Frames(4);
  EXPECT_EQ(b.particles()[0].age, 0.0f) << "an inactive burst does not advance";
  Destroy(&a.gameObject());
  Frames(1);
  // Only the address is compared here; the component itself is gone after the frame that carries
  // out the destruction.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), &a), 0);
}

}  // namespace
}  // namespace Platform
