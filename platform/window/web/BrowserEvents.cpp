/*
 * Applies page events to the same WindowEvents state and Input calls that the desktop build uses,
 * with finger slots and scaling shared. Focus depends on both the window and the page's
 * visibility, so changes to either go through ApplyFocus, which works from the remembered page
 * state. Returning to view takes two steps: PageVisible notes it, and the window reads as visible
 * only once the frame loop calls TakeShown through Window::WaitWhileHidden.
 */
#include "platform/window/web/BrowserEvents.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/window/WindowEvents.h"

namespace Platform {
namespace {

// WindowEvents::_focused holds only the combined result; the two inputs are kept here so that
// either can change alone.
struct PageState {
  bool windowFocused = true;
  bool pageVisible = true;
  bool shownPending = false;
};

PageState& Page() {
  static PageState page;
  return page;
}

}  // namespace

void BrowserEvents::Touch(WindowEvents& events, TouchPhase phase, long finger, float x, float y) {
  const int slot = events.FingerSlot(finger);
  if (slot < 0) return;
  const Vector2 at = events.ToScreen(x, y);
  switch (phase) {
    case TouchPhase::Began: Input::BeginTouch(at, slot); break;
    case TouchPhase::Moved: Input::MoveTouch(at, slot); break;
    case TouchPhase::Ended:
      // The last position is applied before the end, and the slot is released only afterwards, so
      // the finger keeps one slot for the whole touch.
      Input::MoveTouch(at, slot);
      Input::EndTouch(slot);
      events.ReleaseFinger(finger);
      break;
    case TouchPhase::Stationary: break;
  }
}

void BrowserEvents::Mouse(WindowEvents& events, TouchPhase phase, int button, float x, float y) {
  if (button != 0) return;
  const Vector2 at = events.ToScreen(x, y);
  switch (phase) {
    case TouchPhase::Began:
      events._mouseDown = true;
      Input::BeginTouch(at, 0);
      break;
    case TouchPhase::Moved:
      if (events._mouseDown) Input::MoveTouch(at, 0);
      break;
    case TouchPhase::Ended:
      if (!events._mouseDown) return;
      events._mouseDown = false;
      Input::MoveTouch(at, 0);
      Input::EndTouch(0);
      break;
    case TouchPhase::Stationary: break;
  }
}

void BrowserEvents::Hover(WindowEvents& events, float x, float y) {
  if (events._mouseDown) return;
  Input::MovePointer(events.ToScreen(x, y));
}

void BrowserEvents::WindowFocus(WindowEvents& events, bool focused) {
  Page().windowFocused = focused;
  ApplyFocus(events);
}

void BrowserEvents::PageVisible(WindowEvents& events, bool visible) {
  PageState& page = Page();
  if (visible == page.pageVisible) return;
  page.pageVisible = visible;
  if (visible) {
    page.shownPending = true;  // events._hidden clears when the loop takes it
  } else {
    events._hidden = true;
    // Hidden again before the loop took the return: the pending return is dropped, so the window
    // keeps reading as hidden.
    page.shownPending = false;
  }
  ApplyFocus(events);
}

bool BrowserEvents::TakeShown(WindowEvents& events) {
  PageState& page = Page();
  if (!page.shownPending) return false;
  page.shownPending = false;
  events._hidden = false;
  return true;
}

void BrowserEvents::ApplyFocus(WindowEvents& events) {
  const PageState& page = Page();
  const bool focused = page.windowFocused && page.pageVisible;
  // Engine hears only of changes: a blur followed by the page hiding gives one SetFocus(false),
  // and showing the page while the window is still blurred gives none.
  if (focused == events._focused) return;
  events._focused = focused;
  Engine::SetFocus(focused);
  // A press cannot end while the page is away: end it now, as a lifted finger.
  if (!focused && events._mouseDown) {
    events._mouseDown = false;
    Input::EndTouch(0);
  }
}

void BrowserEvents::Resized(WindowEvents& events) { events._resized = true; }

void BrowserEvents::Key(const std::string& key, bool repeat, bool withCommand) {
  if (key == "Escape" || key == "GoBack" || key == "BrowserBack") {
    if (!repeat) Input::PressBack();
    return;
  }
  if (key == "Backspace") {
    Input::TypeText("\b");  // held down, it goes on erasing
    return;
  }
  // A key's value is the character it types (KeyboardEvent.key: "M" with Shift, "m" without); longer
  // values name keys that type nothing ("Shift", "Enter", "ArrowLeft").
  if (key.size() != 1 || withCommand) return;
  Input::TypeText(key);
  // A held key repeats its text but counts as one key press.
  if (!repeat) Input::PressKey(key[0]);
}

}  // namespace Platform
