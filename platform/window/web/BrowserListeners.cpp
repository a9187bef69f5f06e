/*
 * Registers html5.h callbacks and unpacks each browser event into plain values for BrowserEvents,
 * which holds the input logic. The address of the WindowEvents travels as the callbacks' user
 * pointer, so that object must stay in place until StopListeningToPage. Touches, mouse presses and
 * moves are heard on the canvas; releases, focus, resizes and keys on the window. The return value
 * tells the browser whether to suppress its default action: touches are consumed, the rest pass
 * through.
 */
#include "platform/window/web/BrowserListeners.h"

#include <emscripten/html5.h>

#include <string>

#include "platform/window/WindowEvents.h"
#include "platform/window/web/BrowserEvents.h"

namespace Platform {
namespace {

WindowEvents& Of(void* user) { return *static_cast<WindowEvents*>(user); }

// Consumed (true): the page neither scrolls nor zooms, nor sends the copied mouse events.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  // A cancelled touch also lands in the last case and ends like a lifted finger, so its slot is
  // freed.
  const TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? TouchPhase::Began
                           : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::Moved
                                                                : TouchPhase::Ended;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that did not cause this event: with two down and one moving,
    // only the moving one is passed on.
    if (!t.isChanged) continue;
    BrowserEvents::Touch(Of(user), phase, t.identifier, static_cast<float>(t.targetX), static_cast<float>(t.targetY));
  }
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  const float x = static_cast<float>(e->targetX), y = static_cast<float>(e->targetY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN: BrowserEvents::Mouse(Of(user), TouchPhase::Began, e->button, x, y); break;
    case EMSCRIPTEN_EVENT_MOUSEUP: BrowserEvents::Mouse(Of(user), TouchPhase::Ended, e->button, x, y); break;
    default:
      // A move names no button, so the held ones come from the bit mask, whose bit 0 is the left
      // button: 3 (left and right) drags, 2 (right alone) hovers.
      if (e->buttons & 1) BrowserEvents::Mouse(Of(user), TouchPhase::Moved, 0, x, y);
      else BrowserEvents::Hover(Of(user), x, y);
      break;
  }
  return EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* user) {
  BrowserEvents::WindowFocus(Of(user), type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  BrowserEvents::PageVisible(Of(user), !e->hidden);
  return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* user) {
  // Only sets a flag; Window::PumpEvents then measures the canvas once, however many resize events
  // came before it.
  BrowserEvents::Resized(Of(user));
  return EM_FALSE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
  BrowserEvents::Key(std::string(e->key), e->repeat != 0, e->ctrlKey || e->altKey || e->metaKey);
  return EM_FALSE;  // the browser's own keys (reload, zoom) keep working
}

}  // namespace

void ListenToPage(WindowEvents& events, const char* canvas) {
  void* user = &events;
  emscripten_set_touchstart_callback(canvas, user, EM_TRUE, &OnTouch);
  emscripten_set_touchmove_callback(canvas, user, EM_TRUE, &OnTouch);
  emscripten_set_touchend_callback(canvas, user, EM_TRUE, &OnTouch);
  emscripten_set_touchcancel_callback(canvas, user, EM_TRUE, &OnTouch);
  emscripten_set_mousedown_callback(canvas, user, EM_TRUE, &OnMouse);
  emscripten_set_mousemove_callback(canvas, user, EM_TRUE, &OnMouse);
  // Released outside the canvas still ends the press.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE, &OnMouse);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE, &OnFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE, &OnFocus);
  // Visibility belongs to the document, so this call takes no target.
  emscripten_set_visibilitychange_callback(user, EM_TRUE, &OnVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE, &OnResize);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE, &OnKey);
}

void StopListeningToPage(const char* canvas) {
  // A null callback removes the listener. The targets must match those used in ListenToPage, and a
  // listener added there needs its counterpart here, or it would go on using a WindowEvents that
  // may be gone.
  emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

}  // namespace Platform
