#pragma once
// MeshRenderer: draws one primitive shape (see MeshKind) with the object's transform, lit, in a flat
// colour, with an optional emissive glow. Drawn while the component is enabled and its object active.
#include <cstdint>
#include <vector>

#include "platform/core/LiveList.h"
#include "platform/core/Math.h"
#include "platform/render/MeshKind.h"
#include "platform/scene/Component.h"

namespace Platform {

class MeshRenderer final : public Component {
public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshKind kind, Color color = Color(1.0f)) : mesh(kind), color(color) {}

  MeshKind mesh = MeshKind::Cube;
  Color color{1.0f};
  Color emissive{0.0f};
  bool castShadows = true;

  // Every drawn mesh renderer, in no particular order (the render system reads it each frame).
  ~MeshRenderer() override;

  static const std::vector<MeshRenderer*>& all();

  // For the render system, once per drawn frame with the mesh's world placement: true once the mesh
  // has stood unchanged (place, shape, colours, shadow) through StillAfterFrames drawn frames. The
  // renderer keeps such meshes in a picture of their own instead of drawing them every frame.
  bool NoteDrawnFrame(const Matrix4& model);
  static constexpr int StillAfterFrames = 120;
  // Changes whenever a mesh starts or stops counting as still (moved, recoloured, switched off).
  static std::uint64_t stillVersion();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class LiveList<MeshRenderer, ListOrder::Any>;
  void StopBeingStill();

  int _slot = -1;
  // What the last drawn frame showed, to tell a mesh that stands still from one that moves.
  Matrix4 _drawnModel{0.0f};
  Color _drawnColor{-1.0f}, _drawnEmissive{-1.0f};
  MeshKind _drawnMesh = MeshKind::Cube;
  bool _drawnCastShadows = true;
  int _unchangedFrames = 0;
  bool _still = false;
};

}  // namespace Platform
