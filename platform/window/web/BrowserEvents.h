#pragma once
// BrowserEvents: the page's events into the engine's input and window state, as WindowEvents::Handle
// does with SDL's on the desktop. BrowserListeners.cpp hears them and calls in here:
//   touchstart / touchmove / touchend, touchcancel on the canvas -> Input touches, one slot a finger
//   mouse button 0 down / move / up on the canvas                -> Input touch 0; a move unpressed -> the pointer
//   window blur / focus, page hidden / shown                     -> Engine::SetFocus (the game pauses as on
//                                                                   the desktop when the window loses focus)
//   page hidden / shown                                          -> visible()
//   window resize                                                -> resized()
//   Escape                                                       -> Input::PressBack
//   a key that types a character, Backspace                      -> Input::TypeText as typed; letters also
//                                                                   Input::PressKey
// Positions are CSS pixels from the canvas's top left; WindowEvents::ToScreen maps them to drawable pixels.
#include <string>

#include "platform/input/Touch.h"

namespace Platform {

class WindowEvents;

class BrowserEvents {
public:
  // Began, Moved or Ended (Stationary is the engine's own).
  static void Touch(WindowEvents& events, TouchPhase phase, long finger, float x, float y);
  // Button 0 only; other buttons are not the player's finger.
  static void Mouse(WindowEvents& events, TouchPhase phase, int button, float x, float y);
  static void Hover(WindowEvents& events, float x, float y);
  // The game has focus while the window has it and the page is in view.
  static void WindowFocus(WindowEvents& events, bool focused);
  static void PageVisible(WindowEvents& events, bool visible);
  static void Resized(WindowEvents& events);
  // `key` as the page names it (KeyboardEvent.key): "Escape", "m", "M", "5", ...; `withCommand` when
  // Ctrl, Alt or Meta is held (the browser's own shortcuts, which type nothing).
  static void Key(const std::string& key, bool repeat, bool withCommand);

  // True once after the page came back into view: the loop then skips one frame and restarts its
  // clock (the browser runs no frames while the page is hidden, so the gap is no game time). Until
  // it is taken, the window still reads as hidden.
  static bool TakeShown(WindowEvents& events);

private:
  static void ApplyFocus(WindowEvents& events);
};

}  // namespace Platform
