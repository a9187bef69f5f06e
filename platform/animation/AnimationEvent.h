#pragma once
// AnimationEvent: a call placed at a moment of a clip. When the clip's playback passes that moment the
// animator runs `callback` (if any) with its object, then every receiver registered on the animator
// under `functionName` (Animator::AddEventReceiver), in the order they were added.
#include <functional>
#include <string>

namespace Platform {

class GameObject;

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip; the clip's length for an end-of-clip event
  std::string functionName;
  std::function<void(GameObject&)> callback;
};

}  // namespace Platform
