#pragma once
// CanvasGroup: fades and switches a whole interface subtree. Nested groups multiply their alpha and
// combine their flags: an element is interactable, and catches pointer hits, only when every group
// above it allows it. An element whose combined alpha is 0 is neither drawn nor hit.
#include "platform/scene/Component.h"

namespace Platform {

class CanvasGroup : public Component {
public:
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha);  // clamped to [0, 1]
  bool interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace Platform
