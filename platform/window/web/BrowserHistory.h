#pragma once
// BrowserHistory: the browser's back gesture (a phone's back swipe or button, the page's back
// button) closes the open dialog instead of leaving the game. Each frame the page keeps one entry
// of the browser's history per open dialog (Input::backTargets): opening one pushes an entry, and
// going back over it presses the back action, which closes the dialog; a dialog closed otherwise
// (its X, a tap beside it, Escape) takes its entry back out, so the history never fills up.
namespace Platform {

class BrowserHistory {
public:
  static void Sync();
};

}  // namespace Platform
