#pragma once
// Input: the touch list and the pointer, as of the current frame. The window (and tests) feed events;
// queued events take effect at the start of the next frame, so a touch shows Began on exactly one
// frame, Moved or Stationary while held, and Ended on the frame it lifts (it is gone the frame after).
// A touch that begins and ends between two frames still shows Began on one frame and Ended on the next.
//
// The keyboard comes in two kinds, kept apart: key presses (the letter keys as commands, such as M for
// the sound) and typed text (the characters as typed, capitals included, for a text field). A key
// press of a letter usually also types it; the frame decides which one counts: a focused text field
// (InputField) takes the typing, the characters with the key presses that typed them, and a key press
// it has taken is no command. A tap can move the focus within a frame, so the typing comes in two
// parts: before the frame's first touch began, and from then on.
#include <string_view>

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

  // The letter keys a-z pressed since the last frame (by their lower-case letter), held-down repeats
  // not counted, unless a text field took them.
  static bool GetKeyDown(char letter);
  // The text typed since the last frame: printable characters as typed, '\b' for Backspace.
  static std::string_view typedText();
  // The part of typedText before the frame's first touch began, or from then on; taking a part takes
  // its key presses too (GetKeyDown no longer reports them). Each part is taken once.
  static std::string_view TakeTypingBeforeTouch();
  static std::string_view TakeTypingAfterTouch();

  // Feeding. Events queue until the next frame starts.
  static void BeginTouch(Vector2 position, int fingerId = 0);
  static void MoveTouch(Vector2 position, int fingerId = 0);
  static void EndTouch(int fingerId = 0);
  static void MovePointer(Vector2 position);  // a pointer move without a touch (mouse hover)
  static void PressBack();
  static void PressKey(char letter);       // 'a'..'z' (or 'A'..'Z'); other keys are not read
  static void TypeText(std::string_view text);  // printable ASCII and '\b'; the rest is dropped

  // Called by the engine at the start of each frame.
  static void BeginFrame();
  static void Reset();
};

}  // namespace Platform
