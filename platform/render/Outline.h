#pragma once
// Outline: a coloured rim around every mesh of its object and the object's active children, drawn
// while the component is enabled (switch it with SetEnabled). The width is in pixels of a 1080-wide
// frame and scales with the frame.
#include <vector>

#include "platform/core/LiveList.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class Outline final : public Component {
public:
  Outline() = default;
  explicit Outline(Color color, float width = 6.0f) : color(color), width(width) {}

  Color color{1.0f, 0.85f, 0.2f, 1.0f};
  float width = 6.0f;

  ~Outline() override;

  static const std::vector<Outline*>& all();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class LiveList<Outline, ListOrder::Any>;
  int _slot = -1;
};

}  // namespace Platform
