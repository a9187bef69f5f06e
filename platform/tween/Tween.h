#pragma once
// Tween: smooth changes of a value over a duration, driven by the engine's tween step.
//
// Every tween starts from the value its target has when the tween is created and advances from the
// next frame on by the frame's unscaled time, in the tween step that follows the after-update steps
// (`FramePhase::AfterLateUpdate`). Nothing of the game's own pause reaches it. A tween reaches its end
// value exactly, then runs its completion callback. A tween whose target is destroyed (or marked for
// destruction) ends silently: no end value, no callback. The default easing is Ease::OutQuad.
//
// Several tweens may run on one target; the per-target calls complete or kill all of them at once.
#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {

class Object;
class Transform;

class Tween {
public:
  // World position to `to`.
  static TweenHandle Move(Transform& target, Vector3 to, float duration);
  // Local position to `to`.
  static TweenHandle LocalMove(Transform& target, Vector3 to, float duration);
  // World rotation to `to`, turning the shortest way.
  static TweenHandle Rotate(Transform& target, Quaternion to, float duration);
  // World rotation to Euler angles in degrees, read as Transform::SetEulerAngles reads them.
  static TweenHandle Rotate(Transform& target, Vector3 eulerDegrees, float duration);
  // Local rotation, shortest way.
  static TweenHandle LocalRotate(Transform& target, Quaternion to, float duration);
  static TweenHandle LocalRotate(Transform& target, Vector3 eulerDegrees, float duration);
  // Local scale to `to`.
  static TweenHandle Scale(Transform& target, Vector3 to, float duration);
  // Pushes the local scale by `punch` and swings it back and forth around the start scale, `vibrato`
  // times, with `elasticity` (0..1) of each forward swing on the far side; it ends exactly at the start
  // scale. The shape is its own: easing does not apply to punches.
  static TweenHandle PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);

  // Colour of an interface graphic: any scene object with `Color color() const` and
  // `void SetColor(Color)` (the interface's Graphic, Image and Text).
  template <class Graphic>
  static TweenHandle Color(Graphic& graphic, Platform::Color to, float duration) {
    Graphic* target = &graphic;
    return ColorOf(graphic, graphic.color(), to, duration, [target](const Platform::Color& c) { target->SetColor(c); });
  }
  // A colour driven through a setter; `owner` is the object whose destruction ends the tween.
  static TweenHandle ColorOf(Object& owner, Platform::Color from, Platform::Color to, float duration,
                             std::function<void(const Platform::Color&)> setter);

  // A plain number driven through a setter; it has no target and runs until it ends or is killed.
  static TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter);
  // The same, ended silently when `owner` is destroyed.
  static TweenHandle Float(Object& owner, float from, float to, float duration, std::function<void(float)> setter);

  // Every running tween on the target (a Transform, a graphic, or the owner of a ColorOf/Float tween):
  // jumps to its end, with or without the completion callbacks. Returns how many were completed.
  static int Complete(const Object& target, bool withCallbacks);
  // Kills every running tween on the target. Returns how many were killed.
  static int Kill(const Object& target);
  static bool IsTweening(const Object& target);

  // Tweens running now, in the whole game.
  static int ActiveCount();
  // Ends every tween silently (used when the engine shuts down).
  static void KillAll();
};

}  // namespace Platform
