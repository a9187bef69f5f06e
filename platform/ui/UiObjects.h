#pragma once
// UiObjects: shorthands for building interface trees in code (templates, level building, tests).
// Interface objects go on the layer "UI".
#include <string>

#include "platform/core/Math.h"

namespace Platform {

class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class Button;

class UiObjects {
public:
  static constexpr const char* Layer = "UI";

  // A root screen canvas object with a full-screen RectTransform.
  static Canvas* CreateScreenCanvas(const std::string& name, int sortingOrder = 0);
  // An element object on the UI layer with a RectTransform of the given size, centred in its parent.
  static RectTransform* CreateElement(const std::string& name, Transform& parent, Vector2 size = Vector2(100.0f));
  static Image* CreateImage(const std::string& name, Transform& parent, Vector2 size, Color color = Color(1.0f));
  static Text* CreateText(const std::string& name, Transform& parent, Vector2 size, const std::string& text);
  // An image with a button on it (the image is the button's target graphic).
  static Button* CreateButton(const std::string& name, Transform& parent, Vector2 size);
};

}  // namespace Platform
