#pragma once
// Input: the touch list and the pointer, as of the current frame. The window (and tests) feed events;
// queued events take effect at the start of the next frame, so a touch shows Began on exactly one
// frame, Moved or Stationary while held, and Ended on the frame it lifts (it is gone the frame after).
// A touch that begins and ends between two frames still shows Began on one frame and Ended on the next.
#include "platform/core/Math.h"
#include "platform/input/Touch.h"

namespace Platform {

class Input {
public:
  static constexpr int MaxTouches = 10;

  static int touchCount();
  static Touch GetTouch(int index);  // throws ArgumentOutOfRangeException outside [0, touchCount)
  static Vector3 mousePosition();    // pointer in pixels (z = 0): the last touch or pointer move
  // Button 0 is the primary finger: held, pressed this frame, released this frame.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // The back action (Escape, a phone's back key, a mouse's back button): true on the frame after the
  // press. One press closes one thing: whoever acts on it takes it, and it reads false after that.
  static bool GetBackDown();
  static bool TakeBack();
  // How many things on screen the back action would close now (open dialogs: BackAction counts
  // them). The page keeps one entry of the browser's history per open dialog from it, so the
  // browser's back gesture closes the dialog instead of leaving the game.
  static int backTargets();
  static void CountBackTarget(int change);

  // Feeding. Events queue until the next frame starts.
  static void BeginTouch(Vector2 position, int fingerId = 0);
  static void MoveTouch(Vector2 position, int fingerId = 0);
  static void EndTouch(int fingerId = 0);
  static void MovePointer(Vector2 position);  // a pointer move without a touch (mouse hover)
  static void PressBack();

  // Called by the engine at the start of each frame.
  static void BeginFrame();
  static void Reset();
};

}  // namespace Platform
