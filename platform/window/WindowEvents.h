#pragma once
// WindowEvents: turns the window's SDL events into the engine's input and window state (in the
// browser, web/BrowserEvents does the same from the page's events).
//   mouse press (left button) or finger down  -> Input::BeginTouch   (the touch that begins)
//   motion while pressed / finger motion      -> Input::MoveTouch
//   release / finger up                       -> Input::EndTouch
//   motion without a press                    -> Input::MovePointer
//   focus gained / lost                       -> Engine::SetFocus
//   minimised, hidden / restored, shown       -> visible()
//   resized                                   -> Screen::SetSize (in drawable pixels)
//   close request                             -> quitRequested()
//   Escape, the back key, the mouse's back button -> Input::PressBack
//   a letter key                              -> Input::PressKey (the lower-case letter; no repeats)
//   typed text (SDL_TEXTINPUT), Backspace     -> Input::TypeText, as typed ('\b' for Backspace)
// Positions become drawable pixels with the origin at the bottom left, as the engine's screen space.
// Touches that SDL also reports as mouse events are taken once, as touches.
#include <cstdint>

#include "platform/core/Math.h"

union SDL_Event;

namespace Platform {

class WindowEvents {
public:
  // The window's size in SDL's window coordinates and in drawable pixels (they differ on HiDPI).
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  void Handle(const SDL_Event& event);

  bool quitRequested() const { return _quit; }
  bool visible() const { return !_minimised && !_hidden; }
  bool focused() const { return _focused; }
  bool resized() const { return _resized; }   // since the last ClearResized
  void ClearResized() { _resized = false; }
  // The desktop lost the window's picture (uncovered, shown again) since the last TakeExposed.
  bool TakeExposed() {
    const bool exposed = _exposed;
    _exposed = false;
    return exposed;
  }
  int drawableWidth() const { return _drawableWidth; }
  int windowWidth() const { return _windowWidth; }
  int windowHeight() const { return _windowHeight; }
  int drawableHeight() const { return _drawableHeight; }
  // A window point (origin top left) in the engine's screen space.
  Vector2 ToScreen(float windowX, float windowY) const;

private:
  friend class BrowserEvents;  // the browser's events (web/BrowserEvents.h) feed the same state

  int FingerSlot(std::int64_t fingerId);
  void ReleaseFinger(std::int64_t fingerId);

  int _windowWidth = 1, _windowHeight = 1, _drawableWidth = 1, _drawableHeight = 1;
  bool _quit = false, _minimised = false, _hidden = false, _focused = true, _resized = false;
  bool _exposed = false;
  bool _mouseDown = false;
  std::int64_t _fingers[10] = {};   // SDL finger ids by our finger slot (1..9; 0 is the mouse)
  bool _fingerUsed[10] = {};
};

}  // namespace Platform
