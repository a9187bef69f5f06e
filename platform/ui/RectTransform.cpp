#include "platform/ui/RectTransform.h"

#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace Platform {

void RectTransform::Stretch() {
  _anchorMin = Vector2(0.0f);
  _anchorMax = Vector2(1.0f);
  _anchoredPosition = Vector2(0.0f);
  _sizeDelta = Vector2(0.0f);
}

bool RectTransform::isLaidOut() const { return _pass != 0 && _pass == UiLayout::currentPass() && _canvas; }

Canvas* RectTransform::canvas() const { return isLaidOut() ? _canvas : nullptr; }

Vector2 RectTransform::canvasPivot() const { return _toCanvas.Apply(_rect.min() + _rect.size() * _pivot); }

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  const Rect r = canvasRect();
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  const bool world = _canvas && _canvas->renderMode() == RenderMode::WorldSpace && isLaidOut();
  for (int i = 0; i < 4; ++i) {
    const Vector3 p(corners[i], 0.0f);
    out[i] = world ? _canvas->transform().TransformPoint(p) : p;
  }
}

void RectTransform::SetCanvasPosition(Vector2 canvasPoint) {
  UiLayout::Refresh();
  // The pivot is the fixed point of this element's own scale, so only the parent's map matters.
  // The parent's rectangle and map are what this element was laid out with.
  RectAffine parentMap = _toCanvas;
  const Vector2 pivotPoint = _rect.min() + _rect.size() * _pivot;
  const Vector3 scale = transform().localScale();
  // _toCanvas = parent ∘ (scale about pivotPoint): undo the scale part to get the parent's map.
  if (scale.x != 0.0f && scale.y != 0.0f) {
    parentMap.scale = _toCanvas.scale / Vector2(scale.x, scale.y);
    parentMap.offset = _toCanvas.offset - parentMap.scale * (pivotPoint - Vector2(scale.x, scale.y) * pivotPoint);
  }
  const Vector2 target = parentMap.Inverse(canvasPoint);
  _anchoredPosition += target - pivotPoint;
}

void RectTransform::SetLayoutResult(const Rect& rect, const RectAffine& toCanvas, Canvas* canvas, unsigned pass) {
  _rect = rect;
  _toCanvas = toCanvas;
  _canvas = canvas;
  _pass = pass;
}

}  // namespace Platform
