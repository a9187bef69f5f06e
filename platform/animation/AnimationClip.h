#pragma once
// AnimationClip: a procedural clip. `pose` places the object (and its children) for a time into the
// clip; looping clips repeat, others hold their last pose once they reach their length.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationEvent.h"

namespace Platform {

class GameObject;

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds; 0 is a clip that is over at once
  bool loop = false;
  std::function<void(GameObject& object, float time)> pose;  // optional
  std::vector<AnimationEvent> events;

  // Adds an event at the clip's end, the usual way a clip tells its owner it has finished.
  AnimationClip& AddEndEvent(std::string functionName, std::function<void(GameObject&)> callback = nullptr) {
    events.push_back(AnimationEvent{length, std::move(functionName), std::move(callback)});
    return *this;
  }
};

}  // namespace Platform
