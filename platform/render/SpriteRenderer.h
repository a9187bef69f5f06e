#pragma once
// SpriteRenderer: a flat coloured rectangle in the world, `size` across in the object's local xy plane
// (scaled by the transform), blended over the scene without lighting: darkening masks, floor marks.
// Higher sortingOrder draws later (on top).
#include <vector>

#include "platform/core/LiveList.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class SpriteRenderer final : public Component {
public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Color color, Vector2 size = Vector2(1.0f)) : color(color), size(size) {}

  Color color{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 size{1.0f, 1.0f};
  int sortingOrder = 0;

  ~SpriteRenderer() override;

  static const std::vector<SpriteRenderer*>& all();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class LiveList<SpriteRenderer, ListOrder::Any>;
  int _slot = -1;
};

}  // namespace Platform
