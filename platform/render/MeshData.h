#pragma once
// MeshData: the triangles of one primitive shape, ready to upload. Triangles wind counter-clockwise
// seen from outside. `smooth` is the normal averaged over every vertex at the same position; the
// outline pass pushes the shape out along it so hard edges do not open gaps.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshKind.h"

namespace Platform {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector3 smooth;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // Builds the shape from scratch (the renderer keeps one per kind).
  static MeshData Build(MeshKind kind);
};

}  // namespace Platform
