#include "platform/render/MeshData.h"

#include <cmath>
#include <map>
#include <tuple>

namespace Platform {
namespace {

constexpr float Pi = 3.14159265358979f;

class Builder {
public:
  Builder(MeshData& mesh, MeshDetail detail)
      : slices(Pick(detail, 16, 12, 8)), stacks(Pick(detail, 10, 6, 6)), _mesh(mesh) {}

  const int slices;  // around the y axis
  const int stacks;  // from pole to pole

  // Returns the index that Triangle and Quad expect. The normal may have any length but zero,
  // which cannot be normalised; `smooth` stays zero until ComputeSmoothNormals fills it.
  std::uint32_t Vertex(Vector3 position, Vector3 normal) {
    _mesh.vertices.push_back({position, glm::normalize(normal), Vector3(0.0f)});
    return static_cast<std::uint32_t>(_mesh.vertices.size() - 1);
  }

  // Adds the triangle unless it has no area; its winding is made counter-clockwise around the
  // vertices' own normals, so every generator may list corners in either order.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& va = _mesh.vertices[a];
    const auto& vb = _mesh.vertices[b];
    const auto& vc = _mesh.vertices[c];
    Vector3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    // The cross product's length is twice the area. Quads touching a pole or an apex have two
    // corners in one place, so one of their two triangles is dropped here and the other kept.
    if (glm::length(face) < 1e-7f) return;
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
  }

  // Corners must follow the outline, either way round, since the quad is split along the diagonal
  // from a to c.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // A flat disc facing `normal` (+y or -y) at height y.
  void Disc(float y, float radius, Vector3 normal) {
    std::uint32_t centre = Vertex({0.0f, y, 0.0f}, normal);
    // The rim's last vertex repeats the first, so 16 slices give 17 rim vertices and 16 triangles.
    for (int i = 0; i <= slices; ++i) {
      float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(slices);
      std::uint32_t v = Vertex({radius * std::cos(a), y, radius * std::sin(a)}, normal);
      if (i > 0) Triangle(centre, v - 1, v);
    }
  }

private:
  static int Pick(MeshDetail detail, int fine, int medium, int coarse) {
    return detail == MeshDetail::Fine ? fine : detail == MeshDetail::Medium ? medium : coarse;
  }

  MeshData& _mesh;
};

void BuildCube(Builder& b) {
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : normals) {
    // Two axes spanning the face.
    Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    // For n = +x, u is +y and v is +z, so the corners lie at x = 0.5 with y and z at ±0.5. Faces
    // share no vertices, which keeps the edges hard: 24 vertices for 12 triangles.
    Vector3 v = glm::cross(n, u);
    Vector3 c = n * 0.5f;
    std::uint32_t i0 = b.Vertex(c - u * 0.5f - v * 0.5f, n);
    std::uint32_t i1 = b.Vertex(c + u * 0.5f - v * 0.5f, n);
    std::uint32_t i2 = b.Vertex(c + u * 0.5f + v * 0.5f, n);
    std::uint32_t i3 = b.Vertex(c - u * 0.5f + v * 0.5f, n);
    b.Quad(i0, i1, i2, i3);
  }
}

// A surface of revolution around y from a profile of (radius, y, normal radius, normal y) rings.
struct Ring {
  float radius, y, nr, ny;
};

// Joins each ring to the one before it, so rings must be listed in order along the profile. Each
// ring has slices + 1 vertices, the last on top of the first, so `i + 1` needs no wrap-around.
void Revolve(Builder& b, const std::vector<Ring>& rings) {
  std::vector<std::uint32_t> previous, current;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    current.clear();
    for (int i = 0; i <= b.slices; ++i) {
      float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(b.slices);
      float ca = std::cos(a), sa = std::sin(a);
      const Ring& g = rings[r];
      current.push_back(b.Vertex({g.radius * ca, g.y, g.radius * sa}, {g.nr * ca, g.ny, g.nr * sa}));
    }
    if (r > 0) {
      for (int i = 0; i < b.slices; ++i) b.Quad(previous[i], previous[i + 1], current[i + 1], current[i]);
    }
    // The finished ring becomes `previous`; the older buffer is cleared and refilled on the next
    // pass.
    std::swap(previous, current);
  }
}

void BuildSphere(Builder& b) {
  std::vector<Ring> rings;
  for (int s = 0; s <= b.stacks; ++s) {
    float phi = Pi * static_cast<float>(s) / static_cast<float>(b.stacks);  // 0 at the top
    float ny = std::cos(phi), nr = std::sin(phi);
    rings.push_back({0.5f * nr, 0.5f * ny, nr, ny});
  }
  Revolve(b, rings);
}

void BuildCylinder(Builder& b) {
  // The discs add rim vertices of their own, so side and cap keep separate normals where they
  // meet.
  Revolve(b, {{0.5f, 0.5f, 1.0f, 0.0f}, {0.5f, -0.5f, 1.0f, 0.0f}});
  b.Disc(0.5f, 0.5f, {0, 1, 0});
  b.Disc(-0.5f, 0.5f, {0, -1, 0});
}

void BuildCapsule(Builder& b) {
  const float r = 0.25f, half = 0.25f;  // cylinder part from -half to +half
  std::vector<Ring> rings;
  const int hemi = b.stacks / 2;
  for (int s = 0; s <= hemi; ++s) {
    float phi = 0.5f * Pi * static_cast<float>(s) / hemi;
    rings.push_back({r * std::sin(phi), half + r * std::cos(phi), std::sin(phi), std::cos(phi)});
  }
  // Starts with a second ring at full radius, now at y = -half. The quads between it and the last
  // ring of the upper cap form the straight side.
  for (int s = 0; s <= hemi; ++s) {
    float phi = 0.5f * Pi + 0.5f * Pi * static_cast<float>(s) / hemi;
    rings.push_back({r * std::sin(phi), -half + r * std::cos(phi), std::sin(phi), std::cos(phi)});
  }
  Revolve(b, rings);
}

void BuildCone(Builder& b) {
  // Side normal of a cone with base radius 0.5 and height 1: (1, 0.5) normalised in (r, y).
  const float len = std::sqrt(1.0f + 0.25f);
  const float nr = 1.0f / len, ny = 0.5f / len;
  // The apex is a ring of radius 0 so each slice keeps its own normal there.
  Revolve(b, {{0.0f, 0.5f, nr, ny}, {0.5f, -0.5f, nr, ny}});
  b.Disc(-0.5f, 0.5f, {0, -1, 0});
}

void BuildPlane(Builder& b) {
  const Vector3 n(0, 1, 0);
  // The compiler may evaluate these Vertex calls in any order, but each argument still receives
  // its own corner's index.
  b.Quad(b.Vertex({-0.5f, 0, -0.5f}, n), b.Vertex({0.5f, 0, -0.5f}, n), b.Vertex({0.5f, 0, 0.5f}, n),
         b.Vertex({-0.5f, 0, 0.5f}, n));
}

void BuildQuad(Builder& b) {
  const Vector3 n(0, 0, -1);
  b.Quad(b.Vertex({-0.5f, -0.5f, 0}, n), b.Vertex({0.5f, -0.5f, 0}, n), b.Vertex({0.5f, 0.5f, 0}, n),
         b.Vertex({-0.5f, 0.5f, 0}, n));
}

void BuildTorus(Builder& b) {
  const float major = 0.375f, minor = 0.125f;
  // Eight steps around the tube at every detail: a multiple of four reaches the unit box on every side.
  const int tube = 8;
  std::vector<Ring> rings;
  // The tube has 8 segments at both details; ring 8 lies on ring 0 and closes it. The radius runs
  // from 0.25 to 0.5.
  for (int t = 0; t <= tube; ++t) {
    float a = 2.0f * Pi * static_cast<float>(t) / tube;
    rings.push_back({major + minor * std::cos(a), minor * std::sin(a), std::cos(a), std::sin(a)});
  }
  Revolve(b, rings);
}

// Averages the normals of all vertices sharing a position.
void ComputeSmoothNormals(MeshData& mesh) {
  using Key = std::tuple<int, int, int>;
  std::map<Key, Vector3> sums;
  // Rounds to steps of 0.0001, so 0.5 becomes 5000 and seam vertices that differ only by float
  // error share a key.
  auto key = [](Vector3 p) {
    return Key(static_cast<int>(std::lround(p.x * 1e4f)), static_cast<int>(std::lround(p.y * 1e4f)),
               static_cast<int>(std::lround(p.z * 1e4f)));
  };
  for (const auto& v : mesh.vertices) sums[key(v.position)] += v.normal;
  for (auto& v : mesh.vertices) {
    Vector3 s = sums[key(v.position)];
    // Opposing normals can cancel to almost nothing, which cannot be normalised, so the vertex
    // then keeps its own.
    v.smooth = glm::length(s) > 1e-6f ? glm::normalize(s) : v.normal;
  }
}

}  // namespace

MeshData MeshData::Build(MeshKind kind, MeshDetail detail) {
  MeshData mesh;
  Builder b(mesh, detail);
  switch (kind) {
    case MeshKind::Cube: BuildCube(b); break;
    case MeshKind::Sphere: BuildSphere(b); break;
    case MeshKind::Cylinder: BuildCylinder(b); break;
    case MeshKind::Capsule: BuildCapsule(b); break;
    case MeshKind::Cone: BuildCone(b); break;
    case MeshKind::Plane: BuildPlane(b); break;
    case MeshKind::Torus: BuildTorus(b); break;
    case MeshKind::Quad: BuildQuad(b); break;
  }
  ComputeSmoothNormals(mesh);
  return mesh;
}

}  // namespace Platform
