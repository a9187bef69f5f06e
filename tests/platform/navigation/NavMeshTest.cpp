// Building the level's navmesh and sampling the nearest walkable point.
#include <string>
#include <vector>

#include "NavigationTestSupport.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshBuilder.h"

using namespace Platform;
using NavigationTest::NavigationFixture;

namespace {

// Builds navmeshes from rectangles, outlines and obstacles, then asks for the nearest walkable
// point to see what the build made of them. Walkable ground ends an agent's radius short of floor
// edges and obstacles, and the expected positions take that into account. Outlines are
// two-dimensional, their second coordinate being z in the world. The triangulation behind them is
// also checked directly, by counts and areas.
class NavMeshTest : public NavigationFixture {};

TEST_F(NavMeshTest, BuildsAWalkableFloorLyingOnTheFloorPlane) {
  ASSERT_TRUE(NavMesh::Build(SquareFloor()));
  EXPECT_TRUE(NavMesh::IsBuilt());
  EXPECT_GT(NavMesh::polygonCount(), 0);
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({2, 0, 3}, 0.5f, &hit));
  EXPECT_NEAR(hit.position.x, 2.0f, 1e-3f);
  EXPECT_NEAR(hit.position.z, 3.0f, 1e-3f);
  EXPECT_NEAR(hit.position.y, 0.0f, 0.02f);
}

TEST_F(NavMeshTest, EitherWindingAndConcaveOutlinesAreWalkable) {
  // An L-shaped floor given clockwise, then the same counter-clockwise.
  const std::vector<Vector2> lShape = {{0, 0}, {0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}};
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "counter-clockwise" : "clockwise");
    NavMeshBuildSource source;
    source.walkablePolygons.push_back(lShape);
    // Turns round the copy inside the source; lShape itself stays clockwise.
    if (reversed) std::reverse(source.walkablePolygons[0].begin(), source.walkablePolygons[0].end());
    ASSERT_TRUE(NavMesh::Build(source));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0, 8}, 0.1f, &hit));  // in the upright arm
    EXPECT_TRUE(NavMesh::SamplePosition({8, 0, 2}, 0.1f, &hit));  // in the foot
    // The notch of the L is not walkable: its nearest walkable point lies on the notch's edge.
    ASSERT_TRUE(NavMesh::SamplePosition({7, 0, 7}, NavMesh::Infinity, &hit));
    // The point (7, 7) is 3 away from both inner edges, x = 4 and z = 4, and the agent's radius
    // adds to that. If the notch were filled in, the distance would be near zero.
    EXPECT_GT(hit.distance, 2.5f);
  }
}

TEST_F(NavMeshTest, TriangulationCoversThePolygonOnce) {
  const std::vector<std::vector<Vector2>> polygons = {
      {{0, 0}, {1, 0}, {0, 1}},
      {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
      {{0, 0}, {0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}},
      {{0, 0}, {6, 0}, {6, 6}, {3, 2}, {0, 6}},  // a deep notch from above
  };
  for (const auto& polygon : polygons) {
    // Twice the signed area, by the shoelace formula. The sign depends on the winding: the
    // clockwise L gives -128 for its area of 64.
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vector2 a = polygon[i];
      const Vector2 b = polygon[(i + 1) % polygon.size()];
      area += a.x * b.y - b.x * a.y;
    }
    std::vector<int> tris;
    Detail::TriangulatePolygon(polygon, tris);
    // A simple polygon of n corners splits into n - 2 triangles, so the L with 6 corners needs 4
    // triangles, or 12 indices.
    ASSERT_EQ(tris.size(), (polygon.size() - 2) * 3);
    float sum = 0.0f;
    for (std::size_t t = 0; t < tris.size(); t += 3) {
      const Vector2 a = polygon[static_cast<std::size_t>(tris[t])];
      const Vector2 b = polygon[static_cast<std::size_t>(tris[t + 1])];
      const Vector2 c = polygon[static_cast<std::size_t>(tris[t + 2])];
      const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      EXPECT_GT(std::abs(twice), 0.0f);
      // Summed without sign, so that a triangle with the opposite winding can't cancel out
      // another. Both sums are twice the area and need no halving.
      sum += std::abs(twice);
    }
    EXPECT_NEAR(sum, std::abs(area), 1e-3f);
  }
}

TEST_F(NavMeshTest, FailsLoudlyWithoutWalkableGround) {
  std::vector<std::string> logged;
  // The sink writes to a local vector, so it has to be removed before the test ends. The checks
  // until then are EXPECTs, since a failing ASSERT would return before the reset.
  Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  NavMeshBuildSource empty;
  EXPECT_FALSE(NavMesh::Build(empty));
  NavMeshBuildSource narrow;  // thinner than an agent
  narrow.AddRectangle({0, 0}, {0.4f, 10});
  EXPECT_FALSE(NavMesh::Build(narrow));
  NavMeshBuildSource covered = SquareFloor();
  covered.AddObstacle({0, 0.5f, 0}, {30, 1, 30});
  EXPECT_FALSE(NavMesh::Build(covered));
  Log::SetSink(nullptr);
  EXPECT_FALSE(NavMesh::IsBuilt());
  // One line for each of the three failed builds.
  EXPECT_EQ(logged.size(), 3u);
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, NavMesh::Infinity, &hit));
  EXPECT_FALSE(hit.hit);
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestWalkablePoint) {
  NavMeshBuildSource source = SquareFloor();
  source.AddObstacle({0, 0.5f, 0}, {2, 1, 2});  // a table in the middle
  ASSERT_TRUE(NavMesh::Build(source));
  const float edge = 10.0f - source.agentRadius;    // the floor's edge, less an agent's radius
  const float tableEdge = 1.0f + source.agentRadius;
  // The mesh is built on a grid of cells, so its edges may lie off the exact outline by about a
  // cell.
  const float tolerance = source.cellSize * 1.5f;
  struct Case {
    const char* name;
    Vector3 point;
    float maxDistance;
    bool found;
    Vector3 expected;
  };
  // Distance counts in all three dimensions: from 3 above the floor a reach of 3.5 finds it and
  // 2.5 doesn't. Under the table the edge in z is 0.2 plus the radius away and the one in x 0.7
  // plus the radius, so the point moves along z only.
  const Case cases[] = {
      {"on the floor", {4, 0, -3}, 0.1f, true, {4, 0, -3}},
      {"above the floor", {4, 3, -3}, 3.5f, true, {4, 0, -3}},
      {"above, out of reach", {4, 3, -3}, 2.5f, false, {}},
      {"beside the floor", {15, 0, 2}, 6.0f, true, {edge, 0, 2}},
      {"far away, any distance", {60, 0, 2}, NavMesh::Infinity, true, {edge, 0, 2}},
      {"far away, out of reach", {60, 0, 2}, 40.0f, false, {}},
      {"under the table", {0.3f, 0, 0.8f}, 5.0f, true, {0.3f, 0, tableEdge}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshHit hit;
    ASSERT_EQ(NavMesh::SamplePosition(c.point, c.maxDistance, &hit), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (!c.found) continue;
    EXPECT_NEAR(hit.position.x, c.expected.x, tolerance);
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.02f);
    EXPECT_NEAR(hit.position.z, c.expected.z, tolerance);
    // Measured to the position actually returned, so the grid's tolerance does not apply here.
    EXPECT_NEAR(hit.distance, glm::length(hit.position - c.point), 1e-4f);
  }
}

}  // namespace
