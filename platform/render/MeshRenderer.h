#pragma once
// MeshRenderer: draws one primitive shape (see MeshKind) with the object's transform, lit, in a flat
// colour, with an optional emissive glow. Drawn while the component is enabled and its object active.
#include <vector>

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

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend struct RenderList;
  int _slot = -1;
};

}  // namespace Platform
