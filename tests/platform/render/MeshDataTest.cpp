// The primitive shapes, fine and coarse: closed where they should be, wound outwards, inside the unit
// box, and with smooth normals that let the outline pass push hard edges out without gaps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/MeshData.h"

using namespace Platform;

namespace {

constexpr float Pi = 3.14159265f;

struct ShapeCase {
  MeshKind kind;
  const char* name;
  float volume;        // of the ideal shape (closed ones)
  Vector3 halfExtent;  // of the ideal shape's bounds
};

const ShapeCase Shapes[] = {
    {MeshKind::Cube, "Cube", 1.0f, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Sphere, "Sphere", 4.0f / 3.0f * Pi * 0.125f, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Cylinder, "Cylinder", Pi * 0.25f, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Capsule, "Capsule", Pi * 0.0625f * 0.5f + 4.0f / 3.0f * Pi * 0.015625f, {0.25f, 0.5f, 0.25f}},
    {MeshKind::Cone, "Cone", Pi * 0.25f / 3.0f, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Torus, "Torus", 2.0f * Pi * Pi * 0.375f * 0.125f * 0.125f, {0.5f, 0.125f, 0.5f}},
    {MeshKind::Plane, "Plane", 0.0f, {0.5f, 0.0f, 0.5f}},
    {MeshKind::Quad, "Quad", 0.0f, {0.5f, 0.5f, 0.0f}},
};

// Volume enclosed by the triangles; positive only when they face outwards.
float SignedVolume(const MeshData& m) {
  double v = 0.0;
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
            c = m.vertices[m.indices[i + 2]].position;
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

const char* DetailName(MeshDetail detail) {
  return detail == MeshDetail::Fine ? "fine" : detail == MeshDetail::Medium ? "medium" : "coarse";
}

using Key = std::tuple<long, long, long>;
Key KeyOf(Vector3 p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

class Shape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shape, IndicesNormalsAndBoundsAreSound) {
  const ShapeCase& c = GetParam();
  for (MeshDetail detail : {MeshDetail::Fine, MeshDetail::Medium, MeshDetail::Coarse}) {
    SCOPED_TRACE(DetailName(detail));
    MeshData m = MeshData::Build(c.kind, detail);
    ASSERT_GT(m.triangleCount(), 0);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    Vector3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      EXPECT_NEAR(glm::length(v.smooth), 1.0f, 1e-4f);
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(hi[axis], c.halfExtent[axis], 1e-4f) << "axis " << axis;
      EXPECT_NEAR(lo[axis], -c.halfExtent[axis], 1e-4f) << "axis " << axis;
    }
    // Each triangle faces the way its vertices' normals point (the renderer lights by them).
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &cc = m.vertices[m.indices[i + 2]];
      Vector3 face = glm::cross(b.position - a.position, cc.position - a.position);
      ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
      EXPECT_GT(glm::dot(face, a.normal + b.normal + cc.normal), 0.0f) << "triangle " << i / 3;
    }
  }
}

class ClosedShape : public Shape {};

TEST_P(ClosedShape, IsWatertightAndWoundOutwards) {
  const ShapeCase& c = GetParam();
  for (MeshDetail detail : {MeshDetail::Fine, MeshDetail::Medium, MeshDetail::Coarse}) {
    SCOPED_TRACE(DetailName(detail));
    MeshData m = MeshData::Build(c.kind, detail);
    // Every edge, by position, belongs to exactly two triangles, once in each direction.
    std::map<std::pair<Key, Key>, int> directed;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      for (int e = 0; e < 3; ++e) {
        Key from = KeyOf(m.vertices[m.indices[i + e]].position);
        Key to = KeyOf(m.vertices[m.indices[i + (e + 1) % 3]].position);
        ++directed[{from, to}];
      }
    }
    for (const auto& [edge, count] : directed) {
      EXPECT_EQ(count, 1) << c.name << ": an edge is used twice in the same direction";
      auto reverse = directed.find({edge.second, edge.first});
      EXPECT_TRUE(reverse != directed.end()) << c.name << ": an open edge";
    }
    // Outward faces give a positive volume; the low-poly shape lies inside the ideal one and fills most
    // of it (the coarser cuts a little less).
    float volume = SignedVolume(m);
    const float filled = detail == MeshDetail::Fine ? 0.85f : detail == MeshDetail::Medium ? 0.75f : 0.7f;
    EXPECT_GT(volume, filled * c.volume) << c.name;
    EXPECT_LT(volume, 1.0001f * c.volume) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, Shape, ::testing::ValuesIn(Shapes),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Primitives, ClosedShape, ::testing::ValuesIn(Shapes, Shapes + 6),  // all but Plane and Quad
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshData, EachCoarserCutOfARoundShapeHasFewerTriangles) {
  for (MeshKind kind : {MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Capsule, MeshKind::Cone, MeshKind::Torus}) {
    const int fine = MeshData::Build(kind).triangleCount();
    const int medium = MeshData::Build(kind, MeshDetail::Medium).triangleCount();
    const int coarse = MeshData::Build(kind, MeshDetail::Coarse).triangleCount();
    EXPECT_LT(medium, fine) << "kind " << static_cast<int>(kind);
    EXPECT_LT(coarse, medium) << "kind " << static_cast<int>(kind);
    EXPECT_LE(2 * coarse, fine) << "kind " << static_cast<int>(kind);
  }
}

// The sun's map draws every caster at the coarse cut and the frame draws finer ones: the coarse shape
// must lie inside the finer ones, or the part of it that stands out would shade the surface it covers.
TEST(MeshData, TheCoarseCutLiesInsideTheFinerOnes) {
  for (MeshKind kind : {MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Capsule, MeshKind::Cone}) {
    const MeshData coarse = MeshData::Build(kind, MeshDetail::Coarse);
    for (MeshDetail finer : {MeshDetail::Fine, MeshDetail::Medium}) {
      const MeshData m = MeshData::Build(kind, finer);
      // Outward-facing planes of the finer cut: no coarse vertex lies outside any of them by more than a
      // hair (the offset of the sun's map is far larger).
      for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                      c = m.vertices[m.indices[i + 2]].position;
        const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
        for (const auto& v : coarse.vertices) {
          ASSERT_LT(glm::dot(v.position - a, n), 0.02f) << "kind " << static_cast<int>(kind) << ", " << DetailName(finer);
        }
      }
    }
  }
}

TEST(MeshData, FlatShapesFaceTheirDocumentedWay) {
  for (auto [kind, normal] : {std::pair{MeshKind::Plane, Vector3(0, 1, 0)}, std::pair{MeshKind::Quad, Vector3(0, 0, -1)}}) {
    MeshData m = MeshData::Build(kind);
    EXPECT_EQ(m.triangleCount(), 2);
    for (const auto& v : m.vertices) EXPECT_EQ(v.normal, normal);
  }
}

TEST(MeshData, CubeCornersShareOneSmoothNormalAlongTheDiagonal) {
  MeshData m = MeshData::Build(MeshKind::Cube);
  for (const auto& v : m.vertices) {
    Vector3 diagonal = glm::normalize(glm::sign(v.position));
    EXPECT_NEAR(glm::dot(v.smooth, diagonal), 1.0f, 1e-5f);
    EXPECT_LT(glm::dot(v.normal, diagonal), 0.6f);  // the face normal itself is not the diagonal
  }
}

}  // namespace
