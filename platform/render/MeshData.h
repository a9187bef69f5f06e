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

// How finely round shapes are cut: Fine (16 slices around, 10 rings from pole to pole) for what is seen
// large, Medium (12 and 6) for what covers a few dozen pixels, such as a dish on the belt or a guest,
// and Coarse (8 and 6) for what covers only a few pixels of the frame, and for the sun's map.
enum class MeshDetail { Fine, Medium, Coarse };
inline constexpr int MeshDetailCount = 3;

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // Builds the shape from scratch (the renderer keeps one per kind and detail). Flat shapes and the
  // cube are the same at every detail.
  static MeshData Build(MeshKind kind, MeshDetail detail = MeshDetail::Fine);
};

}  // namespace Platform
