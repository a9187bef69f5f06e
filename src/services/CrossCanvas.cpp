#include "services/CrossCanvas.h"

#include "platform/audio/Audio.h"
#include "platform/core/EngineWorld.h"
#include "platform/core/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "services/CrossAnimation.h"

namespace VelmoraPresenter {

using namespace Platform;

CrossCanvas::Kept& CrossCanvas::World() { return InWorld<Kept>(); }

bool CrossCanvas::Quitting() {
  // Also true when quitting began before any canvas existed to hear it: no canvas is made then.
  const std::uint64_t run = World().quittingRun;
  return (run != 0 && run == Application::runId()) || Application::IsQuitting();
}

CrossCanvas* CrossCanvas::Instance() {
  if (Quitting()) return nullptr;
  Kept& kept = World();
  std::lock_guard<std::recursive_mutex> guard(kept.lock);
  if (kept.instance.IsLive()) return kept.instance.Get();

  const PrefabPtr prefab = Resources::Load(LoadPath);
  if (!prefab) throw NullReferenceException("Resource by path 'CrossCanvas' not found");
  GameObject* copy = Instantiate(*prefab);
  CrossCanvas* canvas = copy ? copy->GetComponent<CrossCanvas>() : nullptr;
  if (!canvas) {
    // A template without the canvas component is no canvas template.
    Platform::Destroy(copy);
    throw NullReferenceException("Resource by path 'CrossCanvas' not found");
  }
  kept.instance = canvas;
  return canvas;
}

void CrossCanvas::Awake() {
  gameObject().DontDestroyOnLoad();
  Kept& kept = World();
  std::lock_guard<std::recursive_mutex> guard(kept.lock);
  if (!kept.instance.IsLive()) kept.instance = this;
}

void CrossCanvas::OnApplicationQuit() { World().quittingRun = Application::runId(); }

void CrossCanvas::CreateCross(Vector3 screenPosition) {
  // The cross is the game's one sign of a refused tap, and it always comes with the refusal sound.
  Audio::Play(Sound::Refusal);
  const PrefabPtr prefab = Resources::Load(CrossAnimation::LoadPath);
  if (!prefab) throw NullReferenceException("Resource by path 'CrossAnimation' not found");
  GameObject* cross = Instantiate(*prefab, &transform());
  if (RectTransform* rect = cross->GetComponent<RectTransform>()) {
    rect->SetCanvasPosition(Vector2(screenPosition.x, screenPosition.y));
  } else {
    cross->transform().SetPosition(Vector3(screenPosition.x, screenPosition.y, 0.0f));
  }
}

}  // namespace VelmoraPresenter

namespace VelmoraPresenter {

void CrossCanvas::CrossAtPointer() {
  CrossCanvas* canvas = Instance();
  if (!canvas) return;
  const Platform::Vector2 pointer = Platform::Input::mousePosition();
  canvas->CreateCross(Platform::Vector3(pointer.x, pointer.y, 0.0f));
}

}  // namespace VelmoraPresenter
