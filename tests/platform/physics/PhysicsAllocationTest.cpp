// Steady-state frames of the physics and navigation areas must not touch the heap: a counting global
// operator new watches dishes passing through trigger volumes, a ray cast every frame, and a crowd
// walking back and forth.
#include <gtest/gtest.h>

#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/CountingNew.h"

using namespace Platform;

namespace {

class TriggerCounter : public Component {
public:
  int enters = 0;
  int exits = 0;

protected:
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerExit(Collider&) override { ++exits; }
};

// Slides a dish along the belt and back round, through the chairs' volumes.
class Belt : public Component {
protected:
  void Update() override {
    Vector3 p = transform().position();
    p.x += 0.2f;
    if (p.x > 10.0f) p.x = -10.0f;
    transform().SetPosition(p);
  }
};

// Walks its agent between two points for as long as the test runs.
class Pacer : public Component {
public:
  Vector3 a{0.0f}, b{0.0f};
  bool towardsB = false;
  static inline int trips = 0;

protected:
  void Update() override {
    NavMeshAgent* agent = GetComponent<NavMeshAgent>();
    if (agent->isMoving()) return;
    towardsB = !towardsB;
    if (agent->SetDestination(towardsB ? b : a)) ++trips;
  }
};

// Casts a ray from above every frame, as the tap handler does on a touch.
class Picker : public Component {
public:
  std::size_t hits = 0;

protected:
  void Update() override { hits += Physics::RaycastAll(Ray({0, 10, 0}, {0, -1, 0.05f})).size(); }
};

TEST(PhysicsAllocation, SteadyFramesAllocateNothing) {
  Engine::Init(EngineConfig{"", 3, 1080, 1920});
  Engine::AddSystem(CreatePhysicsSystem());
  Engine::AddSystem(CreateNavigationSystem());
  NavMeshBuildSource source;
  source.AddRectangle({0, 0}, {24, 24});
  ASSERT_TRUE(NavMesh::Build(source));

  std::vector<TriggerCounter*> chairs;
  for (int i = 0; i < 8; ++i) {
    GameObject* chair = GameObject::Create("chair");
    chair->transform().SetPosition({-8.0f + 2.0f * static_cast<float>(i), 0, 0});
    chair->AddComponent<BoxCollider>(Vector3(1, 1, 1))->isTrigger = true;
    chairs.push_back(chair->AddComponent<TriggerCounter>());
  }
  for (int i = 0; i < 6; ++i) {
    GameObject* dish = GameObject::Create("dish");
    dish->transform().SetPosition({-10.0f + 3.3f * static_cast<float>(i), 0, 0});
    dish->AddComponent<SphereCollider>(0.2f);
    dish->AddComponent<Belt>();
  }
  for (int i = 0; i < 20; ++i) {
    GameObject* guest = GameObject::Create("guest");
    const Vector3 a(-9.0f + static_cast<float>(i), 0, -8);
    guest->transform().SetPosition(a);
    guest->AddComponent<NavMeshAgent>()->avoidancePriority = i;
    Pacer* pacer = guest->AddComponent<Pacer>();
    pacer->a = a;
    pacer->b = Vector3(a.x * -0.5f, 0, 8);
  }
  GameObject::Create("picker")->AddComponent<Picker>();

  for (int i = 0; i < 600; ++i) Engine::Step(1.0f / 60.0f);  // every buffer at its working size
  const long before = CountingNew::Total();
  const int tripsBefore = Pacer::trips;
  for (int i = 0; i < 600; ++i) Engine::Step(1.0f / 60.0f);
  const long during = CountingNew::Total() - before;
  EXPECT_EQ(during, 0);
  int enters = 0;
  int exits = 0;
  for (TriggerCounter* c : chairs) {
    enters += c->enters;
    exits += c->exits;
  }
  EXPECT_GT(Pacer::trips - tripsBefore, 20);  // the steady frames did real work
  EXPECT_GT(enters, 50);
  EXPECT_GT(exits, 50);
  Engine::Shutdown();
  NavMesh::Clear();
}

}  // namespace
