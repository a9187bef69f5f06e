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

// How finely round shapes are cut: Fine for what is seen large, Coarse (half the slices around, fewer
// rings from pole to pole) for what covers only a few pixels of the frame.
enum class MeshDetail { Fine, Coarse };
inline constexpr int MeshDetailCount = 2;

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // Builds the shape from scratch (the renderer keeps one per kind and detail). Flat shapes and the
  // cube are the same at both details.
  static MeshData Build(MeshKind kind, MeshDetail detail = MeshDetail::Fine);
};

}  // namespace Platform
