#pragma once
// SignArrangement: where a price sign's picture (its badge) sits. The floor's rows of buy spots run
// across its width; while the screen's horizontal runs along them (the view as designed) the badge
// sits on the plate's top edge, and while the view is turned a quarter round, so that a row stands
// one spot above another on the screen, it sits on the plate's left edge, where it reaches no
// neighbour. Looked at after every frame; re-laid only when the view turns.
#include "platform/physics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace VelmoraView {

class SignArrangement : public Platform::Component {
public:
  SignArrangement() = default;
  // `badge` is laid out above the plate as built; `overlap` is how far it reaches over the plate.
  SignArrangement(Platform::RectTransform* badge, float overlap) : _badge(badge), _overlap(overlap) {}

protected:
  void Awake() override;
  void LateUpdate() override;

private:
  void Arrange(bool beside);

  Platform::Ref<Platform::RectTransform> _badge;
  float _overlap = 0.0f;
  bool _arranged = false;
  bool _beside = false;
  Platform::Vector2 _anchor{0.5f, 1.0f}, _pivot{0.5f, 0.0f}, _position{0.0f};
};

}  // namespace VelmoraView
