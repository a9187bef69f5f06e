/*
 * Builds the two prefabs behind the tap-error cross and registers them under the load paths that
 * their component classes declare. Each prefab carries a build function that fills an empty root
 * object with its components, so nothing is created in the scene until a prefab is instantiated.
 */
#include "services/CrossTemplates.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"
#include "services/CrossAnimation.h"
#include "services/CrossCanvas.h"
#include "services/CrossPopAnimation.h"

namespace VelmoraPresenter {

using namespace Platform;

namespace {
constexpr int CrossCanvasSortingOrder = 1000;  // over every other screen canvas
constexpr float CrossSize = 120.0f;            // reference pixels
}  // namespace

PrefabPtr MakeCrossCanvasTemplate() {
  auto prefab = std::make_shared<Prefab>();
  prefab->name = CrossCanvas::LoadPath;
  prefab->layer = UiObjects::Layer;
  prefab->build = [](GameObject& root) {
    root.AddComponent<RectTransform>()->Stretch();
    Canvas* canvas = root.AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(CrossCanvasSortingOrder);
    // Drawn above other canvases and stretched over its whole area, this one would otherwise stand
    // between the pointer and the buttons below.
    canvas->SetReceivesRaycasts(false);
    root.AddComponent<CrossCanvas>();
  };
  return prefab;
}

PrefabPtr MakeCrossAnimationTemplate() {
  auto prefab = std::make_shared<Prefab>();
  prefab->name = CrossAnimation::LoadPath;
  prefab->layer = UiObjects::Layer;
  prefab->build = [](GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta(Vector2(CrossSize));
    Image* image = root.AddComponent<Image>();
    image->SetSprite("Cross");
    image->SetColor(Color(0.9f, 0.1f, 0.1f, 1.0f));
    image->SetRaycastTarget(false);  // the next tap must reach what lies under the cross
    root.AddComponent<CrossAnimation>();
    // CrossPopAnimation reads the Image's alpha when enabled and looks up CrossAnimation when it
    // ends, so both are in place before it is added.
    root.AddComponent<CrossPopAnimation>();
  };
  return prefab;
}

void RegisterCrossTemplates() {
  Resources::Register(CrossCanvas::LoadPath, MakeCrossCanvasTemplate());
  Resources::Register(CrossAnimation::LoadPath, MakeCrossAnimationTemplate());
}

}  // namespace VelmoraPresenter
