// Agents walking on the navmesh: paths, arrival, stopping, giving way, and agents at rest.
#include <algorithm>
#include <cmath>
#include <limits>

#include "NavigationTestSupport.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"

using namespace Platform;
using NavigationTest::QuietNavigationFixture;

namespace {

// Sends agents across small navmeshes and checks where they walk and what they report on the way.
// The usual course is to build a mesh, place an agent, give it a destination and run frames until
// it rests. The order matters: a destination is refused while there is no mesh, a place in the
// crowd is taken as soon as SetDestination succeeds, and the path itself comes with the next
// frame. The mesh and the crowd are shared by the agents of a test, so tests with several rounds
// destroy their agents and run a frame before the next round begins.
class NavMeshAgentTest : public QuietNavigationFixture {};

TEST_F(NavMeshAgentTest, ArrivedAgentReportsRemainingDistanceExactlyItsStoppingDistance) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  // 0.3333f is a value that arithmetic on positions would hardly hit by chance, so the exact
  // comparison below shows that the stopping distance itself is reported, not a measured one.
  for (float stopping : {0.0f, 0.5f, 1.5f, 0.3333f}) {
    SCOPED_TRACE(testing::Message() << "stopping distance " << stopping);
    NavMeshAgent* agent = MakeAgent({-6, 0, -6});
    agent->stoppingDistance = stopping;
    const Vector3 target(5, 0, 4);
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_TRUE(agent->pathPending());  // computed in the next crowd step
    Frames(1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_GE(agent->cornerCount(), 2);
    const float before = agent->remainingDistance();
    // The straight line from (-6, -6) to (5, 4) is sqrt(11² + 10²), about 14.87. One frame of
    // walking has already gone by, which the tolerance has to cover.
    EXPECT_NEAR(before, glm::length(target - Vector3(-6, 0, -6)), 0.3f);
    EXPECT_GT(glm::length(agent->velocity()), 0.0f);

    WalkUntilAtRest(*agent);
    ASSERT_FALSE(agent->isMoving());
    EXPECT_EQ(agent->remainingDistance(), agent->stoppingDistance);  // exactly, not nearly
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->cornerCount(), 0);
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    const Vector3 at = agent->transform().position();
    // Height is left out, so only the distance across the floor counts.
    const float off = glm::length(Vector3(at.x - target.x, 0, at.z - target.z));
    // An agent may come to rest slightly outside its stopping distance, by up to ArrivalSlack.
    // This measured distance therefore differs from remainingDistance(), which reports the
    // stopping distance exactly.
    EXPECT_LE(off, stopping + Detail::NavigationWorld::ArrivalSlack + 1e-3f);
    // Of the four values only 1.5 gets here, and the agent must then stand more than 1.2 from the
    // target. For the small values the lower bound would be at or near zero and say little.
    if (stopping > 0.5f) {
      EXPECT_GT(off, stopping - 0.3f);  // stopped short, not on the point
    }
    // It stays put and keeps reporting the same.
    Frames(10);
    EXPECT_EQ(agent->transform().position(), at);
    EXPECT_EQ(agent->remainingDistance(), agent->stoppingDistance);
    // The next round starts from the same corner, so this agent has to be gone by then.
    Destroy(&agent->gameObject());
    Frames(1);
  }
}

TEST_F(NavMeshAgentTest, WalksAroundAnObstacleAndNeverThroughIt) {
  NavMeshBuildSource source = SquareFloor();
  // The second argument is the full size: the counter covers x from -0.5 to 0.5 and z from -6 to
  // 6, the same bounds the loop below checks on each frame.
  source.AddObstacle({0, 0.5f, 0}, {1, 1, 12});  // a long counter across the middle
  ASSERT_TRUE(NavMesh::Build(source));
  NavMeshAgent* agent = MakeAgent({-5, 0, 0});
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  Frames(1);
  EXPECT_GE(agent->cornerCount(), 3);  // it has to turn round an end of the counter
  // The straight line is only 10 long. Round a corner of the counter it is at least 7.5 + 1 + 7.5
  // = 16, so a value above 12 can't come from a path through it.
  EXPECT_GT(agent->remainingDistance(), 12.0f);
  for (int i = 0; i < 1500 && agent->isMoving(); ++i) {
    Frames(1);
    const Vector3 p = agent->transform().position();
    // Checked after each frame, since an agent that cut through the counter would still end at the
    // right place.
    ASSERT_FALSE(std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f) << "inside the counter at " << p.x << "," << p.z;
  }
  EXPECT_FALSE(agent->isMoving());
  EXPECT_NEAR(agent->transform().position().x, 5.0f, 0.1f);
  EXPECT_NEAR(agent->transform().position().z, 0.0f, 0.1f);
}

// A costly disc is walked around when there is room, and still reached when it is the destination.
TEST_F(NavMeshAgentTest, GoesAroundACostlyDiscButReachesOneItIsSentTo) {
  NavMeshBuildSource source = SquareFloor();
  source.AddCostlyDisc({0, 0}, 1.0f);   // right on the straight way from (-5, 0) to (5, 0)
  source.AddCostlyDisc({0, 5}, 1.0f);   // where the second walk ends
  ASSERT_TRUE(NavMesh::Build(source));
  NavMeshAgent* agent = MakeAgent({-5, 0, 0});
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  float closest = 100.0f;
  for (int i = 0; i < 1500 && (i == 0 || agent->isMoving()); ++i) {
    Frames(1);
    const Vector3 p = agent->transform().position();
    closest = std::min(closest, std::sqrt(p.x * p.x + p.z * p.z));
  }
  // The mesh follows the disc's outline to within its simplification (a little over a cell).
  EXPECT_GE(closest, 0.8f) << "walked over the disc in its way";
  EXPECT_NEAR(agent->transform().position().x, 5.0f, 0.1f);
  EXPECT_NEAR(agent->transform().position().z, 0.0f, 0.1f);

  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  WalkUntilAtRest(*agent);
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(agent->transform().position().x, 0.0f, 0.1f);
  EXPECT_NEAR(agent->transform().position().z, 5.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, TargetOnAnotherIslandGivesAPartialPath) {
  NavMeshBuildSource source;
  source.AddRectangle({-6, 0}, {8, 8});
  // The first floor spans x from -10 to -2 and this one from 2 to 10, so no path joins them.
  source.AddRectangle({6, 0}, {8, 8});  // a gap of 4 between them
  ASSERT_TRUE(NavMesh::Build(source));
  NavMeshAgent* agent = MakeAgent({-8, 0, 0});
  // Accepted although the target can't be reached: the target lies on walkable ground, and that
  // the path is partial shows only once it has been computed.
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Frames(1);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  WalkUntilAtRest(*agent);
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  // Resting at the end of a partial path counts as arrival in the distance too. Only pathStatus()
  // tells that the target itself was not reached.
  EXPECT_EQ(agent->remainingDistance(), agent->stoppingDistance);
  EXPECT_NEAR(agent->transform().position().x, -2.0f - source.agentRadius, 0.3f);  // at the gap's edge
}

TEST_F(NavMeshAgentTest, RefusesDestinationsItCannotReach) {
  struct Case {
    const char* name;
    bool buildMesh;
    Vector3 start;
    Vector3 target;
  };
  const Case cases[] = {
      {"no navmesh", false, {0, 0, 0}, {3, 0, 3}},
      {"target far off the mesh", true, {0, 0, 0}, {80, 0, 0}},
      {"agent far off the mesh", true, {80, 0, 0}, {3, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.buildMesh) {
      ASSERT_TRUE(NavMesh::Build(SquareFloor()));
    } else {
      // The mesh outlives a single agent, so the case without one has to remove whatever is there.
      NavMesh::Clear();
    }
    NavMeshAgent* agent = MakeAgent(c.start);
    EXPECT_FALSE(agent->SetDestination(c.target));
    // A refusal is complete at once: nothing is left pending for the next frame, and the agent
    // reads as one that has no path, with an infinite remaining distance.
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_EQ(agent->cornerCount(), 0);
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
    Frames(1);
    // Exact equality: a refused agent is not moved to the nearest walkable point either, even when
    // it stands at x = 80, far off the floor.
    EXPECT_EQ(agent->transform().position(), c.start);
    Destroy(&agent->gameObject());
    Frames(1);
  }
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesTheCrowdAndStandsStill) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  NavMeshAgent* agent = MakeAgent({-6, 0, 0});
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Frames(30);
  ASSERT_TRUE(agent->isMoving());
  agent->SetEnabled(false);
  // No frame has run since disabling, so the agent must leave the crowd inside SetEnabled itself.
  EXPECT_FALSE(agent->isMoving());
  EXPECT_EQ(Detail::NavigationWorld::Instance().movingCount(), 0);
  // A disabled agent refuses new destinations as well, and the path it had is dropped: its status
  // below is PathInvalid.
  EXPECT_FALSE(agent->SetDestination({6, 0, 0}));
  const Vector3 stoppedAt = agent->transform().position();
  Frames(30);
  EXPECT_EQ(agent->transform().position(), stoppedAt);
  EXPECT_EQ(agent->velocity(), Vector3(0.0f));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);

  agent->SetEnabled(true);
  // Enabling doesn't bring the old walk back in this test; the destination is given again before
  // the agent is expected to walk.
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  WalkUntilAtRest(*agent);
  EXPECT_NEAR(agent->transform().position().x, 6.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, SpeedZeroStopsAtOnceAndTheSavedSpeedResumes) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  NavMeshAgent* agent = MakeAgent({-6, 0, 0});
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Frames(40);
  const float saved = agent->speed;
  agent->speed = 0.0f;
  // The speed is a plain field, so one frame runs before the position is noted. The reference is
  // then where the agent stands after a first step at speed zero.
  Frames(1);
  const Vector3 pausedAt = agent->transform().position();
  const float remaining = agent->remainingDistance();
  Frames(60);
  EXPECT_LT(glm::length(agent->transform().position() - pausedAt), 1e-4f);
  // A paused agent keeps its path and its place in the crowd, so setting the speed again is enough
  // and no new destination is needed.
  EXPECT_TRUE(agent->isMoving());  // still on its way, not arrived
  EXPECT_NEAR(agent->remainingDistance(), remaining, 1e-4f);
  agent->speed = saved;
  WalkUntilAtRest(*agent);
  EXPECT_EQ(agent->remainingDistance(), agent->stoppingDistance);
  EXPECT_NEAR(agent->transform().position().x, 6.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, ANewDestinationReplacesTheOldOne) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  NavMeshAgent* agent = MakeAgent({0, 0, 0});
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Frames(20);
  // Given in the middle of the walk, without a reset before it. destination() shows the new target
  // at once, before any frame has run.
  ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
  EXPECT_EQ(agent->destination(), Vector3(0, 0, 6));
  WalkUntilAtRest(*agent);
  EXPECT_NEAR(agent->transform().position().x, 0.0f, 0.1f);
  EXPECT_NEAR(agent->transform().position().z, 6.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, TurnsToFaceWhereItWalks) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  NavMeshAgent* agent = MakeAgent({0, 0, -6});
  // Without rotation forward is +z, so half a turn makes the agent face directly away from its
  // target.
  agent->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), Vector3(0, 1, 0)));  // facing -z
  ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
  Frames(5);
  // 120 degrees a second: after 5 frames it has turned about 10 degrees, not all the way.
  const float early = glm::dot(agent->transform().forward(), Vector3(0, 0, 1));
  // Ten degrees off -z gives a dot product of about -0.98. A value of zero or more would mean it
  // had already turned by 90 degrees.
  EXPECT_LT(early, 0.0f);
  // At 2 degrees a frame, 125 frames allow 250 degrees, more than the 180 needed. The bound of
  // 0.99 accepts about 8 degrees of error.
  Frames(120);
  EXPECT_GT(glm::dot(agent->transform().forward(), Vector3(0, 0, 1)), 0.99f);
}

TEST_F(NavMeshAgentTest, WarpPlacesOnTheNearestWalkablePointAndForgetsThePath) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  NavMeshAgent* agent = MakeAgent({0, 0, 0});
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Frames(5);
  // The point is 2 above the floor; the agent keeps x and z and lands at height zero. This shows
  // without running a frame.
  ASSERT_TRUE(agent->Warp({-3, 2, 4}));
  EXPECT_FALSE(agent->isMoving());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_NEAR(agent->transform().position().x, -3.0f, 1e-3f);
  EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.02f);
  // 50 beyond the floor's edge there is no walkable point near enough, and Warp reports failure.
  EXPECT_FALSE(agent->Warp({60, 0, 0}));
}

TEST_F(NavMeshAgentTest, AgentsAtRestAreOutOfTheCrowd) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  std::vector<NavMeshAgent*> agents;
  // The agents stand at x = -8, -4, 0, 4 and 8, so their parallel walks along z keep clear of each
  // other.
  for (int i = 0; i < 5; ++i) agents.push_back(MakeAgent({-8.0f + 4.0f * static_cast<float>(i), 0, -8}));
  Detail::NavigationWorld& world = Detail::NavigationWorld::Instance();
  EXPECT_EQ(world.movingCount(), 0);  // none has a destination
  // Two walk far, three take a step.
  for (int i = 0; i < 5; ++i) {
    const Vector3 p = agents[static_cast<std::size_t>(i)]->transform().position();
    ASSERT_TRUE(agents[static_cast<std::size_t>(i)]->SetDestination(i < 2 ? p + Vector3(0, 0, 16) : p + Vector3(0, 0, 1)));
  }
  // Places are taken by SetDestination, before any frame has run.
  EXPECT_EQ(world.movingCount(), 5);
  // 90 frames are long enough for a walk of 1 but not for one of 16, so exactly the first two
  // agents are still under way.
  Frames(90);
  EXPECT_EQ(world.movingCount(), 2);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(agents[static_cast<std::size_t>(i)]->remainingDistance(), 0.0f);
  Destroy(&agents[0]->gameObject());
  Frames(1);
  EXPECT_EQ(world.movingCount(), 1);
}

// The crowd holds as many walking agents as the mesh was built for; one more is refused and may walk
// once another has arrived and left the crowd.
TEST_F(NavMeshAgentTest, TheCrowdTakesAsManyWalkersAsTheMeshWasBuiltFor) {
  NavMeshBuildSource source = SquareFloor();
  source.maxAgents = 2;
  ASSERT_TRUE(NavMesh::Build(source));
  EXPECT_EQ(NavMesh::crowdCapacity(), 2);
  NavMeshAgent* near = MakeAgent({-8, 0, -8}, "near");
  NavMeshAgent* far = MakeAgent({-4, 0, -8}, "far");
  NavMeshAgent* third = MakeAgent({0, 0, -8}, "third");
  // This walk of 1 frees its place early, while the walk of 16 below holds the other one
  // throughout.
  ASSERT_TRUE(near->SetDestination({-8, 0, -7}));
  ASSERT_TRUE(far->SetDestination({-4, 0, 8}));
  EXPECT_FALSE(third->SetDestination({0, 0, 8}));
  EXPECT_EQ(third->pathStatus(), NavMeshPathStatus::PathInvalid);
  WalkUntilAtRest(*near);
  ASSERT_FALSE(near->isMoving());
  // The place that was freed is usable at once, and the earlier refusal leaves no mark on the
  // agent.
  EXPECT_TRUE(third->SetDestination({0, 0, 8}));
  NavMesh::Clear();
  EXPECT_EQ(NavMesh::crowdCapacity(), 0);
}

// Two agents meet head on in a corridor. The one that matters less steps aside; with the priorities
// swapped, so do the roles.
TEST_F(NavMeshAgentTest, LessImportantAgentGivesWay) {
  NavMeshBuildSource source;
  source.AddRectangle({0, 0}, {20, 4});
  ASSERT_TRUE(NavMesh::Build(source));
  struct Result {
    float westDeviation = 0.0f;
    float eastDeviation = 0.0f;
  };
  // Returns the largest sideways distance each agent reached from the centre line z = 0. Checks
  // inside use EXPECT because ASSERT returns without a value, which a lambda returning Result
  // can't do.
  auto meet = [&](int westPriority, int eastPriority) {
    NavMeshAgent* west = MakeAgent({-7, 0, 0}, "west");
    NavMeshAgent* east = MakeAgent({7, 0, 0}, "east");
    west->avoidancePriority = westPriority;
    east->avoidancePriority = eastPriority;
    EXPECT_TRUE(west->SetDestination({7, 0, 0}));
    EXPECT_TRUE(east->SetDestination({-7, 0, 0}));
    Result r;
    for (int i = 0; i < 600 && (west->isMoving() || east->isMoving()); ++i) {
      Frames(1);
      r.westDeviation = std::max(r.westDeviation, std::abs(west->transform().position().z));
      r.eastDeviation = std::max(r.eastDeviation, std::abs(east->transform().position().z));
    }
    EXPECT_FALSE(west->isMoving());
    EXPECT_FALSE(east->isMoving());
    // Both must be gone before the second meeting, or the new pair would start on top of agents at
    // rest.
    Destroy(&west->gameObject());
    Destroy(&east->gameObject());
    Frames(1);
    return r;
  };
  // The lower number matters more: 0 keeps its line and 99 gives way.
  const Result westMatters = meet(0, 99);
  EXPECT_LT(westMatters.westDeviation * 2.0f, westMatters.eastDeviation);
  const Result eastMatters = meet(99, 0);
  EXPECT_LT(eastMatters.eastDeviation * 2.0f, eastMatters.westDeviation);
  // Both pass each other: neither can walk the centre line all the way.
  EXPECT_GT(westMatters.eastDeviation, 0.3f);
}

// Several agents sent to one spot (or to a spot on the edge of the walkable area) cannot all stand on it;
// each comes to rest as near as the others let it and reports that it has arrived.
TEST_F(NavMeshAgentTest, AgentsCrowdingOneSpotAllComeToRest) {
  NavMeshBuildSource source;
  source.AddRectangle({0, 0}, {12, 6});
  ASSERT_TRUE(NavMesh::Build(source));
  for (const Vector3 spot : {Vector3(3, 0, 0), Vector3(3, 0, 2.7f)}) {  // open floor; the far edge
    SCOPED_TRACE(testing::Message() << "spot z " << spot.z);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 3; ++i) {
      NavMeshAgent* agent = MakeAgent({-4.0f, 0, -2.0f + 2.0f * static_cast<float>(i)});
      // Equal priorities, so no agent outranks the others for the spot.
      agent->avoidancePriority = 50;
      ASSERT_TRUE(agent->SetDestination(spot));
      agents.push_back(agent);
    }
    int frames = 0;
    while (frames < 900 && Detail::NavigationWorld::Instance().movingCount() > 0) {
      Frames(1);
      ++frames;
    }
    EXPECT_LT(frames, 900);
    for (NavMeshAgent* agent : agents) {
      // Holds also for those that were kept off the spot: being stopped by others counts as
      // arrival, so the distance reported is not the one measured on the next line.
      EXPECT_EQ(agent->remainingDistance(), agent->stoppingDistance);
      EXPECT_LT(glm::length(agent->transform().position() - spot), 1.5f);
      Destroy(&agent->gameObject());
    }
    Frames(1);
  }
}

TEST_F(NavMeshAgentTest, RebuildingTheMeshStopsWalkingAgents) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  NavMeshAgent* agent = MakeAgent({-6, 0, 0});
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Frames(20);
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  // Stopped inside Build, even though the new mesh has the same shape as the old. A walk is not
  // carried over, and the agent needs a new destination.
  EXPECT_FALSE(agent->isMoving());
  const Vector3 at = agent->transform().position();
  Frames(10);
  EXPECT_EQ(agent->transform().position(), at);
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  WalkUntilAtRest(*agent);
  EXPECT_NEAR(agent->transform().position().x, 6.0f, 0.1f);
}

}  // namespace

namespace {

// What the agent's corners say afresh: their number and the length along them.
void ExpectSummaryMatchesCorners(const NavMeshAgent& agent, const char* when) {
  std::vector<Vector3> corners;
  agent.GetCorners(corners);
  EXPECT_EQ(agent.cornerCount(), static_cast<int>(corners.size())) << when;
  // Without a path only the corner count is compared.
  if (!agent.hasPath()) return;
  float length = 0.0f;
  // Added in float from the first corner to the last. The comparison below is exact, so a
  // different order or precision could fail on rounding alone. A single corner gives length 0.
  for (std::size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
  if (corners.empty()) {
    EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity()) << when;
  } else {
    EXPECT_EQ(agent.remainingDistance(), length) << when;
  }
}

}  // namespace

// The remaining distance and corner count, kept while the crowd stands as it is, are those of the
// corners afresh in every frame of walks that are redirected, warped, stopped and joined by others.
TEST_F(NavMeshAgentTest, RemainingDistanceAndCornersFollowEveryChangeOfTheWalk) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  NavMeshAgent* walker = MakeAgent({-6, 0, -6});
  NavMeshAgent* other = MakeAgent({6, 0, 6});
  ASSERT_TRUE(walker->SetDestination({6, 0, 6}));
  for (int frame = 0; frame < 240; ++frame) {
    bool done = true;
    // The changes fall between frames, so the checks before Frames see them while the crowd has
    // not stepped yet. A kept value that was not renewed by the call itself shows there.
    if (frame == 30) done = walker->SetDestination({-6, 0, 6});
    if (frame == 60) done = other->SetDestination({-6, 0, -6});
    if (frame == 90) done = walker->Warp({0, 0, 0});
    if (frame == 91) done = walker->SetDestination({6, 0, -6});
    if (frame == 120) walker->ResetPath();
    if (frame == 121) done = walker->SetDestination({0, 0, 6});
    ASSERT_TRUE(done) << "frame " << frame;
    ExpectSummaryMatchesCorners(*walker, "before the frame");
    ExpectSummaryMatchesCorners(*other, "before the frame");
    Frames(1);
    ExpectSummaryMatchesCorners(*walker, "after the frame");
    ExpectSummaryMatchesCorners(*other, "after the frame");
    // The helper's EXPECTs don't end the test, so this stops at the first bad frame instead of
    // repeating the failure for the rest of the 240.
    if (HasFailure()) FAIL() << "frame " << frame;
  }
}
