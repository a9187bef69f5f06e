#pragma once
// RectTransform: the rectangle of an interface element, laid out inside its parent's rectangle.
//
// Anchors are fractions of the parent rectangle; the pivot is a fraction of this rectangle; the pivot
// sits anchoredPosition (canvas units) away from the anchor point; sizeDelta adds to the anchors' span.
// The object's Transform scale (x and y) scales the element and its children about the pivot; its
// position and rotation are not used by interface layout.
//
// The interface's layout pass (every frame before drawing, and before each hit test) computes the
// rectangles; the computed values below are those of the last pass. Canvas units are reference pixels
// scaled to screen pixels on a screen canvas, and the canvas plane's own units on a world canvas.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectLayout.h"

namespace Platform {

class Canvas;

class RectTransform : public Component {
public:
  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max) { _anchorMin = min; _anchorMax = max; }
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 v) { _pivot = v; }
  Vector2 anchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
  // Anchors at both corners of the parent, no offsets: the element fills its parent.
  void Stretch();

  // --- results of the last layout pass ---
  // Whether the last pass reached this element (false when hidden, inactive, outside any canvas).
  bool isLaidOut() const;
  // The rectangle in the parent's units, before scaling.
  const Rect& rect() const { return _rect; }
  // The rectangle in canvas units (screen pixels on a screen canvas).
  Rect canvasRect() const { return _toCanvas.Apply(_rect); }
  // Where the pivot sits, in canvas units.
  Vector2 canvasPivot() const;
  // The root canvas of the last pass that reached this element, or nullptr.
  Canvas* canvas() const;
  // Corners lower left, upper left, upper right, lower right: in pixels (z 0) on a screen canvas, in
  // world space on a world canvas.
  void GetWorldCorners(Vector3 out[4]) const;

  // Places the pivot at a point in canvas units (on a screen canvas: a screen point in pixels) by
  // changing anchoredPosition. Runs a layout pass first so the parent's rectangle is current.
  void SetCanvasPosition(Vector2 canvasPoint);

  // Used by the layout pass.
  const RectAffine& toCanvas() const { return _toCanvas; }
  void SetLayoutResult(const Rect& rect, const RectAffine& toCanvas, Canvas* canvas, unsigned pass);

private:
  Vector2 _anchorMin{0.5f};
  Vector2 _anchorMax{0.5f};
  Vector2 _pivot{0.5f};
  Vector2 _anchoredPosition{0.0f};
  Vector2 _sizeDelta{100.0f};

  Rect _rect;
  RectAffine _toCanvas;
  Canvas* _canvas = nullptr;
  unsigned _pass = 0;
};

}  // namespace Platform
