/*
 * Builds interface objects by adding components in layers: CreateButton starts from CreateImage,
 * which like CreateText starts from CreateElement, so the layer and size are set in one place. The
 * canvas is created without a parent, while elements need one. Callers get the main component back
 * and reach the object through it.
 */
#include "platform/ui/UiObjects.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

Canvas* UiObjects::CreateScreenCanvas(const std::string& name, int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(Layer);
  go->AddComponent<RectTransform>()->Stretch();
  Canvas* canvas = go->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

RectTransform* UiObjects::CreateElement(const std::string& name, Transform& parent, Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent);
  go->SetLayer(Layer);
  RectTransform* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  return rt;
}

Image* UiObjects::CreateImage(const std::string& name, Transform& parent, Vector2 size, Color color) {
  RectTransform* rt = CreateElement(name, parent, size);
  Image* image = rt->gameObject().AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Text* UiObjects::CreateText(const std::string& name, Transform& parent, Vector2 size, const std::string& text) {
  RectTransform* rt = CreateElement(name, parent, size);
  Text* label = rt->gameObject().AddComponent<Text>();
  label->SetText(text);
  return label;
}

Button* UiObjects::CreateButton(const std::string& name, Transform& parent, Vector2 size) {
  Image* image = CreateImage(name, parent, size);
  // The button shares the image's object, so a tap that hits the image finds the button by
  // searching upwards from there.
  Button* button = image->gameObject().AddComponent<Button>();
  button->SetTargetGraphic(image);
  return button;
}

}  // namespace Platform
