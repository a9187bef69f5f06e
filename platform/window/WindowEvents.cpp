/*
 * Routes SDL events two ways: touches, keys and text go straight to Input, while window changes
 * mostly end in flags that Window reads later. Window::PumpEvents polls until the queue is empty,
 * then takes the resized and exposed flags and passes visibility to the render system. The mouse
 * uses touch 0 and fingers use slots 1 to 9, so the two never share a touch. Positions go through
 * ToScreen, which relies on the sizes last given to SetSizes.
 */
#include "platform/window/WindowEvents.h"

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

namespace Platform {

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _quit = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: _quit = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          _focused = true;
          Engine::SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          _focused = false;
          Engine::SetFocus(false);
          // A press cannot end while the window is away: end it now, as a lifted finger.
          if (_mouseDown) {
            // Clearing the flag turns a button release that still comes later into a no-op, so
            // touch 0 is not ended twice.
            _mouseDown = false;
            Input::EndTouch(0);
          }
          break;
        case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
        case SDL_WINDOWEVENT_HIDDEN: _hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN: _hidden = false; break;
        // visible() needs both flags clear, so either event resets the two together.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          _minimised = false;
          _hidden = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: _resized = true; break;
        case SDL_WINDOWEVENT_EXPOSED: _exposed = true; break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Tested before the left-button filter below, which would drop it.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_X1) Input::PressBack();
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      _mouseDown = true;
      Input::BeginTouch(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), 0);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
      _mouseDown = false;
      // Moves first, so the touch ends where the button came up, even if no motion event reported
      // that point.
      Input::MoveTouch(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), 0);
      Input::EndTouch(0);
      break;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Vector2 p = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      if (_mouseDown) Input::MoveTouch(p, 0);
      else Input::MovePointer(p);
      break;
    }
    case SDL_FINGERDOWN: {
      int slot = FingerSlot(event.tfinger.fingerId);
      if (slot < 0) break;
      // SDL gives finger positions as fractions of the window, so they are scaled to window units
      // first: 0.5 across a 540-wide window is 270.
      Input::BeginTouch(ToScreen(event.tfinger.x * static_cast<float>(_windowWidth), event.tfinger.y * static_cast<float>(_windowHeight)), slot);
      break;
    }
    case SDL_FINGERMOTION: {
      int slot = FingerSlot(event.tfinger.fingerId);
      if (slot < 0) break;
      Input::MoveTouch(ToScreen(event.tfinger.x * static_cast<float>(_windowWidth), event.tfinger.y * static_cast<float>(_windowHeight)), slot);
      break;
    }
    case SDL_FINGERUP: {
      int slot = FingerSlot(event.tfinger.fingerId);
      if (slot < 0) break;
      Input::MoveTouch(ToScreen(event.tfinger.x * static_cast<float>(_windowWidth), event.tfinger.y * static_cast<float>(_windowHeight)), slot);
      Input::EndTouch(slot);
      ReleaseFinger(event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN: {
      SDL_Keycode key = event.key.keysym.sym;
      if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) Input::PressBack();
      // Letter keycodes run in order, so the offset from SDLK_a gives the letter: SDLK_c is 2 past
      // it and yields 'c'.
      if (!event.key.repeat && key >= SDLK_a && key <= SDLK_z) Input::PressKey(static_cast<char>('a' + (key - SDLK_a)));
      if (key == SDLK_BACKSPACE) Input::TypeText("\b");  // held down, it goes on erasing
      break;
    }
    case SDL_TEXTINPUT:
      Input::TypeText(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace Platform
