#pragma once
// UiDrawItem: one thing the interface asks the renderer to draw, in draw order (back to front).
// Pointers refer to the drawn component's own data and stay valid until the next frame's destruction.
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/FillMethod.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace Platform {

class Canvas;
class Graphic;

struct UiDrawItem {
  enum class Kind { Image, Text };

  Kind kind = Kind::Image;
  const Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
  bool worldSpace = false;
  // The element's rectangle in canvas units (screen pixels for a screen canvas).
  Rect rect;
  // Lower left, upper left, upper right, lower right: pixels (z 0) on a screen canvas, world space on a
  // world canvas.
  Vector3 corners[4];
  // Final colour: the graphic's colour times its tint, alpha times the canvas groups' alpha.
  Color color{1.0f};

  // Image
  const std::string* sprite = nullptr;  // empty name: a plain coloured quad
  bool filled = false;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;

  // Text
  const std::string* text = nullptr;
  float fontSize = 0.0f;  // in canvas units (pixels on a screen canvas)
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool shrinkToFit = false;
};

}  // namespace Platform
