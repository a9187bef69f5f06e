#include "services/CrossCanvas.h"

#include "platform/audio/Audio.h"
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

bool CrossCanvas::Quitting() {
  // Also true when quitting began before any canvas existed to hear it: no canvas is made then.
  return (s_quittingRun != 0 && s_quittingRun == Application::runId()) || Application::IsQuitting();
}

CrossCanvas* CrossCanvas::Instance() {
  if (Quitting()) return nullptr;
  std::lock_guard<std::recursive_mutex> guard(Lock);
  if (_instance.IsLive()) return _instance.Get();

  const PrefabPtr prefab = Resources::Load(LoadPath);
  if (!prefab) throw NullReferenceException("Resource by path 'CrossCanvas' not found");
  GameObject* copy = Instantiate(*prefab);
  CrossCanvas* canvas = copy ? copy->GetComponent<CrossCanvas>() : nullptr;
  if (!canvas) {
    // A template without the canvas component is no canvas template.
    Platform::Destroy(copy);
    throw NullReferenceException("Resource by path 'CrossCanvas' not found");
  }
  _instance = canvas;
  return canvas;
}

void CrossCanvas::Awake() {
  gameObject().DontDestroyOnLoad();
  std::lock_guard<std::recursive_mutex> guard(Lock);
  if (!_instance.IsLive()) _instance = this;
}

void CrossCanvas::OnApplicationQuit() { s_quittingRun = Application::runId(); }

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
