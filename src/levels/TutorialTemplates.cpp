#include "levels/TutorialTemplates.h"

#include <memory>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"
#include "view/ChefTutorialCanvas.h"

namespace VelmoraLevels {

using Platform::Vector2;

Platform::PrefabPtr TutorialTemplates::Arrow() {
  static const Platform::PrefabPtr prefab = [] {
    auto p = std::make_shared<Platform::Prefab>();
    p->name = "TutorialArrow";
    p->build = [](Platform::GameObject& root) {
      // A glowing arrow over the target, its tip just above the head. It leans back along the way the
      // floor camera looks down (about 60 degrees), so from there it shows its whole length.
      using Platform::Vector3;
      const Platform::Color gold(1.0f, 0.82f, 0.1f, 1.0f);
      Platform::GameObject* arrow = Platform::GameObject::Create("Tip", &root.transform());
      arrow->transform().SetLocalPosition(Vector3(0.0f, 2.1f, 0.0f));
      arrow->transform().SetLocalEulerAngles(Vector3(60.0f, 0.0f, 0.0f));
      auto part = [&](const char* name, Platform::MeshKind kind, Vector3 at, Vector3 size, float angle) {
        Platform::GameObject* made = Platform::GameObject::Create(name, &arrow->transform());
        made->transform().SetLocalPosition(at);
        made->transform().SetLocalEulerAngles(Vector3(angle, 0.0f, 0.0f));
        made->transform().SetLocalScale(size);
        auto* mesh = made->AddComponent<Platform::MeshRenderer>(kind, gold);
        mesh->emissive = Platform::Color(0.45f, 0.32f, 0.0f, 1.0f);
        mesh->castShadows = false;
      };
      part("Head", Platform::MeshKind::Cone, Vector3(0.0f, 0.35f, 0.0f), Vector3(0.8f, 0.7f, 0.8f), 180.0f);  // points down
      part("Shaft", Platform::MeshKind::Cylinder, Vector3(0.0f, 1.05f, 0.0f), Vector3(0.32f, 0.8f, 0.32f), 0.0f);
    };
    return p;
  }();
  return prefab;
}

Platform::PrefabPtr TutorialTemplates::ChefOverlay() {
  static const Platform::PrefabPtr prefab = [] {
    auto p = std::make_shared<Platform::Prefab>();
    p->name = "ChefTutorialCanvas";
    p->layer = Platform::UiObjects::Layer;
    p->build = [](Platform::GameObject& root) {
      root.SetLayer(Platform::UiObjects::Layer);
      root.AddComponent<Platform::RectTransform>()->Stretch();
      auto* canvas = root.AddComponent<Platform::Canvas>();
      canvas->SetSortingOrder(25);          // over the upgrade screen
      canvas->SetReceivesRaycasts(false);   // the highlighted button still takes the tap
      Platform::Image* highlight = Platform::UiObjects::CreateImage("Highlight", root.transform(), Vector2(300.0f, 150.0f),
                                                                    Platform::Color(1.0f, 0.9f, 0.2f, 0.45f));
      highlight->SetRaycastTarget(false);
      // The slots are the open upgrade screen's own buttons (ChefTutorialCanvas::TakeSlots).
      root.AddComponent<VelmoraView::ChefTutorialCanvas>(nullptr, nullptr, highlight->rectTransform());
    };
    return p;
  }();
  return prefab;
}

}  // namespace VelmoraLevels
