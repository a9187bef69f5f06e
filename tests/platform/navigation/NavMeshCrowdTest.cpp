// The crowd's bookkeeping: several walkers each reaching their own destination while others join and
// leave, a place in the crowd used again, and a level's mesh replaced by another.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "NavigationTestSupport.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"

using namespace Platform;
using NavigationTest::QuietNavigationFixture;

namespace {

class NavMeshCrowdTest : public QuietNavigationFixture {
protected:
  static int WalkUntilAllAtRest(int maxFrames = 1500) {
    int frames = 0;
    while (frames < maxFrames && Detail::NavigationWorld::Instance().movingCount() > 0) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
  static float FlatDistance(Vector3 a, Vector3 b) { return glm::length(Vector3(a.x - b.x, 0.0f, a.z - b.z)); }
};

// Six walkers cross the floor to each other's side; one is removed half way and a seventh joins. Each
// that walks on ends on its own destination, whatever happens to the others' places in the crowd.
TEST_F(NavMeshCrowdTest, EachOfSeveralWalkersEndsOnItsOwnDestination) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  std::vector<NavMeshAgent*> agents;
  std::vector<Vector3> targets;
  for (int i = 0; i < 6; ++i) {
    const float x = -7.5f + 3.0f * static_cast<float>(i);
    agents.push_back(MakeAgent({x, 0, -8}));
    targets.emplace_back(-x, 0, 8.0f - static_cast<float>(i));  // mirrored: the paths cross
    ASSERT_TRUE(agents.back()->SetDestination(targets.back()));
  }
  Frames(40);
  ASSERT_EQ(Detail::NavigationWorld::Instance().movingCount(), 6);
  Destroy(&agents[1]->gameObject());
  agents.erase(agents.begin() + 1);
  targets.erase(targets.begin() + 1);
  Frames(1);
  agents.push_back(MakeAgent({0, 0, 0}, "late"));
  targets.emplace_back(-6, 0, 0);
  ASSERT_TRUE(agents.back()->SetDestination(targets.back()));

  EXPECT_LT(WalkUntilAllAtRest(), 1500);
  for (std::size_t i = 0; i < agents.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "walker " << i);
    EXPECT_EQ(agents[i]->remainingDistance(), agents[i]->stoppingDistance);
    EXPECT_EQ(agents[i]->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_LT(FlatDistance(agents[i]->transform().position(), targets[i]), 0.1f);
  }
}

// The only place of a one-walker crowd is freed while its walker stands paused in the middle of a
// walk; the next walker there walks at its own settings, not at what was left of the first.
TEST_F(NavMeshCrowdTest, APlaceFreedMidWalkIsTakenAfresh) {
  NavMeshBuildSource source = SquareFloor();
  source.maxAgents = 1;
  ASSERT_TRUE(NavMesh::Build(source));
  NavMeshAgent* first = MakeAgent({-8, 0, 0}, "first");
  first->speed = 6.0f;
  first->avoidancePriority = 0;
  ASSERT_TRUE(first->SetDestination({8, 0, 0}));
  Frames(30);
  first->speed = 0.0f;
  Frames(2);
  Destroy(&first->gameObject());
  Frames(1);
  EXPECT_EQ(Detail::NavigationWorld::Instance().movingCount(), 0);

  NavMeshAgent* second = MakeAgent({0, 0, -8}, "second");
  second->speed = 2.0f;
  second->stoppingDistance = 0.5f;
  ASSERT_TRUE(second->SetDestination({0, 0, 6}));
  float fastest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    fastest = std::max(fastest, glm::length(second->velocity()));
  }
  EXPECT_GT(second->transform().position().z, -7.0f);  // it walks...
  EXPECT_LE(fastest, 2.0f + 1e-3f);                    // ...at its own speed
  EXPECT_LT(WalkUntilAllAtRest(), 1500);
  EXPECT_EQ(second->remainingDistance(), 0.5f);
  EXPECT_NEAR(FlatDistance(second->transform().position(), {0, 0, 6}), 0.5f, Detail::NavigationWorld::ArrivalSlack);
}

// A level replaced by another while its guests walk: the new floor, its obstacle and its crowd size
// hold, and nothing of the old floor is left to walk or sample on.
TEST_F(NavMeshCrowdTest, ARebuiltLevelWalksOnItsOwnFloorAndCrowd) {
  NavMeshBuildSource first = SquareFloor();
  first.maxAgents = 1;
  ASSERT_TRUE(NavMesh::Build(first));
  NavMeshAgent* walker = MakeAgent({-6, 0, -6});
  ASSERT_TRUE(walker->SetDestination({6, 0, 6}));
  Frames(20);

  NavMeshBuildSource second;
  second.AddRectangle({0, 0}, {12, 12});          // a smaller floor...
  second.AddObstacle({0, 0.5f, 0}, {1, 1, 8});    // ...with a counter across its middle
  second.maxAgents = 3;
  ASSERT_TRUE(NavMesh::Build(second));
  EXPECT_EQ(NavMesh::crowdCapacity(), 3);
  EXPECT_FALSE(walker->isMoving());
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({8, 0, 8}, 1.0f, &hit));  // the old floor's corner is gone

  std::vector<NavMeshAgent*> agents = {walker, MakeAgent({-4, 0, 1}), MakeAgent({-4, 0, -1})};
  for (NavMeshAgent* agent : agents) {
    ASSERT_TRUE(agent->Warp(agent->transform().position()));
    ASSERT_TRUE(agent->SetDestination({4, 0, agent->transform().position().z}));
  }
  for (int i = 0; i < 1500 && Detail::NavigationWorld::Instance().movingCount() > 0; ++i) {
    Frames(1);
    for (const NavMeshAgent* agent : agents) {
      const Vector3 p = agent->transform().position();
      ASSERT_FALSE(std::abs(p.x) < 0.5f && std::abs(p.z) < 4.0f) << "inside the counter at " << p.x << "," << p.z;
      ASSERT_LE(std::max(std::abs(p.x), std::abs(p.z)), 6.0f) << "off the floor at " << p.x << "," << p.z;
    }
  }
  for (const NavMeshAgent* agent : agents) {
    EXPECT_FALSE(agent->isMoving());
    EXPECT_NEAR(agent->transform().position().x, 4.0f, 0.1f);
  }
}

// Twelve walkers of mixed priorities cross the floor past a table, giving way to each other. The walk,
// frame by frame, is Detour's on the desktop; the browser's crowd (the same library, driven through its
// bridge) must walk it the same: the frame all are at rest and a sum over every position of every frame
// are pinned from the desktop (Debian's Detour 1.5.1; another Detour may walk it otherwise).
TEST_F(NavMeshCrowdTest, ACrossingOfTwelveWalkersIsTheSameOnEveryPlatform) {
  NavMeshBuildSource source = SquareFloor();
  source.AddObstacle({0, 0.5f, 0}, {2, 1, 2});
  ASSERT_TRUE(NavMesh::Build(source));
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 12; ++i) {
    const Vector3 start(-7.5f + static_cast<float>(i % 6) * 3.0f, 0, -8.0f + static_cast<float>(i / 6) * 1.5f);
    agents.push_back(MakeAgent(start));
    agents.back()->avoidancePriority = (i * 37) % 100;
    agents.back()->stoppingDistance = 0.25f * static_cast<float>(i % 3);
    ASSERT_TRUE(agents.back()->SetDestination({-start.x, 0, -start.z}));
  }
  double trail = 0.0;
  int frames = 0;
  while (frames < 3000 && Detail::NavigationWorld::Instance().movingCount() > 0) {
    Frames(1);
    ++frames;
    for (std::size_t k = 0; k < agents.size(); ++k) {
      const Vector3 p = agents[k]->transform().position();
      trail += (3.0 * p.x + p.z) * static_cast<double>(k + 1);
    }
  }
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.9g", trail);
  EXPECT_EQ(frames, 512);
  EXPECT_STREQ(printed, "49192.8068");
}

}  // namespace
