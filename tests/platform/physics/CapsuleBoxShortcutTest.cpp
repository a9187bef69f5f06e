// A capsule far from a box is answered without the search along its segment, and one that reaches the
// box stops the search at the first point found within its radius. Both shortcuts must give the answer
// of the full test for every capsule, near misses and touches included.
#include <gtest/gtest.h>

#include <random>

#include "platform/physics/Geometry.h"

using namespace Platform;
using namespace Platform::Geometry;

namespace {

Shape BoxShape(Vector3 center, float yawDegrees, float tiltDegrees, Vector3 half) {
  Shape shape;
  shape.kind = ShapeKind::Box;
  shape.box.center = center;
  shape.box.axes = glm::mat3_cast(glm::angleAxis(glm::radians(yawDegrees), Vector3(0, 1, 0)) *
                                  glm::angleAxis(glm::radians(tiltDegrees), Vector3(1, 0, 0)));
  shape.box.halfExtents = half;
  return shape;
}

Shape CapsuleShape(Vector3 a, Vector3 b, float radius) {
  Shape shape;
  shape.kind = ShapeKind::Capsule;
  shape.capsule.a = a;
  shape.capsule.b = b;
  shape.capsule.radius = radius;
  return shape;
}

bool FullTest(const Shape& box, const Shape& capsule) {
  return SegmentBoxDistanceSquared(capsule.capsule.a, capsule.capsule.b, box.box) <=
         capsule.capsule.radius * capsule.capsule.radius;
}

}  // namespace

TEST(CapsuleBoxShortcut, AgreesWithTheFullTestEverywhere) {
  const Shape box = BoxShape({1, 0.5f, -2}, 35.0f, 20.0f, {0.4f, 0.45f, 3.25f});  // a long trigger over a belt
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> spread(-6.0f, 6.0f);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  int overlapping = 0;
  int apart = 0;
  for (int i = 0; i < 20000; ++i) {
    const Vector3 a(spread(random), spread(random) * 0.3f, spread(random));
    const Vector3 b = a + Vector3(spread(random), spread(random), spread(random)) * unit(random) * 0.5f;
    const Shape capsule = CapsuleShape(a, b, 0.05f + unit(random) * 1.5f);
    const bool expected = FullTest(box, capsule);
    ASSERT_EQ(Overlap(box, capsule), expected) << i;
    ASSERT_EQ(Overlap(capsule, box), expected) << i;
    (expected ? overlapping : apart) += 1;
  }
  // Both answers were met often, so both sides of the shortcut were exercised.
  EXPECT_GT(overlapping, 2000);
  EXPECT_GT(apart, 2000);
}

TEST(CapsuleBoxShortcut, TouchingAndJustApartAtTheEnds) {
  // An upright guest-sized capsule beside a box face: at the distance of its radius it touches, a
  // little farther it does not, and a long capsule whose far end reaches the box overlaps.
  const Shape box = BoxShape({0, 0, 0}, 0.0f, 0.0f, {0.5f, 0.5f, 0.5f});
  struct Case {
    Vector3 a, b;
    float radius;
    bool overlaps;
  };
  const Case cases[] = {
      {{1.0f, -0.2f, 0}, {1.0f, 0.2f, 0}, 0.4999f, false},
      {{1.0f, -0.2f, 0}, {1.0f, 0.2f, 0}, 0.55f, true},
      {{3.0f, 0, 0}, {9.0f, 0, 0}, 0.2f, false},
      {{0.6f, 0, 0}, {9.0f, 0, 0}, 0.2f, true},   // the near end reaches the face
      {{9.0f, 0, 0}, {0.6f, 0, 0}, 0.2f, true},   // the same, ends swapped
      {{0, 0, 0}, {0, 0, 0}, 0.1f, true},          // a ball at the centre
      {{0, 5, 0}, {0, 5, 0}, 0.5f, false},
  };
  for (const Case& test : cases) {
    const Shape capsule = CapsuleShape(test.a, test.b, test.radius);
    EXPECT_EQ(Overlap(box, capsule), test.overlaps);
    EXPECT_EQ(FullTest(box, capsule), test.overlaps);
  }
}
