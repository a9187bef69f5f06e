#pragma once
// UIHit: one interface element under the pointer.
#include <string_view>

#include "platform/core/Math.h"

namespace Platform {

class Canvas;
class GameObject;
class Graphic;

struct UIHit {
  GameObject* gameObject = nullptr;  // the object of the graphic that was hit
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;          // its root canvas
  std::string_view layer;            // the object's layer name ("UI" for interface objects)
  int depth = 0;                     // draw order; higher is in front
  float distance = 0.0f;             // from the camera on a world canvas; 0 on a screen canvas
  Vector2 canvasPoint{0.0f};         // the pointer in the canvas's units
};

}  // namespace Platform
