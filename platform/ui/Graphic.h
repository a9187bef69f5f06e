#pragma once
// Graphic: the base of everything an interface element draws (Image, Text). It needs a RectTransform
// on its object. `color` is the designer's colour (tweens change it); `tint` is a multiplier that
// interface controls apply on top (a button greys its graphic when not interactable).
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiDrawItem.h"

namespace Platform {

class RectTransform;

class Graphic : public Component {
public:
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }
  Color tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  RectTransform* rectTransform() const;

  // Whether a point (canvas units) inside the element's rectangle counts as a hit on this graphic.
  virtual bool HitsPoint(const Rect& canvasRect, Vector2 canvasPoint) const;
  // Fills the kind-specific fields of a draw item; rect, corners and colour are already set.
  virtual void FillDrawItem(UiDrawItem& item) const = 0;

private:
  Color _color{1.0f};
  Color _tint{1.0f};
  bool _raycastTarget = true;
};

}  // namespace Platform
