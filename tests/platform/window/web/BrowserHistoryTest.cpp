// The browser's back gesture and the open dialogs: one history entry per dialog from the frame it
// opens; the gesture going back over it is the game's back action (which closes the dialog), and a
// dialog closed otherwise takes its entry back out without a back action of its own. The page's
// history stands in (history.pre.js).
#include <gtest/gtest.h>

#include <emscripten/emscripten.h>

#include "platform/input/Input.h"
#include "platform/window/web/BrowserHistory.h"

using namespace Platform;

namespace {

// The entries the page pushed, and the back steps it took itself.
int Pushed() { return EM_ASM_INT({ return Module['historyRecord'](0); }); }
int Backs() { return EM_ASM_INT({ return Module['historyRecord'](1); }); }
void BackGesture() { EM_ASM({ Module['backGesture'](); }); }
void DeliverPops() { EM_ASM({ Module['deliverPops'](); }); }
// The back action as the next frame sees it.
bool BackPressed() {
  Input::BeginFrame();
  return Input::TakeBack();
}

}  // namespace

TEST(BrowserHistory, TheBackGestureOverAnOpenDialogIsTheBackActionAndLeavesNoEntry) {
  Input::Reset();
  BrowserHistory::Sync();
  EXPECT_EQ(Pushed(), 0) << "no dialog, no entry";

  Input::CountBackTarget(1);  // a dialog opens
  BrowserHistory::Sync();
  BrowserHistory::Sync();
  EXPECT_EQ(Pushed(), 1);
  BackGesture();
  EXPECT_TRUE(BackPressed());
  Input::CountBackTarget(-1);  // the back action closed it
  BrowserHistory::Sync();
  EXPECT_EQ(Backs(), 0) << "the gesture already took the entry";

  // Closed by its X: the page takes the entry out itself, and that step is no back action.
  Input::CountBackTarget(1);
  BrowserHistory::Sync();
  EXPECT_EQ(Pushed(), 2);
  Input::CountBackTarget(-1);
  BrowserHistory::Sync();
  EXPECT_EQ(Backs(), 1);
  DeliverPops();
  EXPECT_FALSE(BackPressed());

  // A back gesture with no dialog open is the browser's own: the game hears nothing.
  BackGesture();
  EXPECT_FALSE(BackPressed());
}
