// The page's events as the game hears them: touches and the mouse in drawable pixels from the bottom
// left, focus and visibility as the engine's focus, typed text and key presses as the desktop's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/window/WindowEvents.h"
#include "platform/window/web/BrowserEvents.h"

using namespace Platform;

namespace {

// Each test builds its own WindowEvents, feeds page events through the static BrowserEvents
// functions and reads the result from Input or Application. Input takes queued events over at
// BeginFrame, so a test calls it after sending something and before looking. Input and the
// application's focus are static and outlive a test, which is why both SetUp and TearDown put them
// back.
class BrowserEventsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Input::Reset();
    // A 390 x 844 CSS-pixel phone page drawn at two pixels per CSS pixel.
    events.SetSizes(390, 844, 780, 1688);
  }
  // Focus needs the window and the page together, so both are given back here. Showing a page that
  // was hidden leaves it reading hidden until TakeShown, so that call comes last of the three.
  void TearDown() override {
    BrowserEvents::WindowFocus(events, true);
    BrowserEvents::PageVisible(events, true);
    BrowserEvents::TakeShown(events);
    Input::Reset();
  }

  // Searches by slot because a touch's index in the list may change as fingers come and go. The
  // result points to one static copy that the next call overwrites, so compare or copy what you
  // need before calling again. It is nullptr if no touch has that slot.
  static const Touch* Finger(int slot) {
    static Touch found;
    for (int i = 0; i < Input::touchCount(); ++i) {
      found = Input::GetTouch(i);
      if (found.fingerId == slot) return &found;
    }
    return nullptr;
  }

  WindowEvents events;
};

}  // namespace

TEST_F(BrowserEventsTest, ATouchArrivesInDrawablePixelsFromTheBottomLeft) {
  BrowserEvents::Touch(events, TouchPhase::Began, 7, 100.0f, 44.0f);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  // Two drawable pixels per CSS pixel and y turned over: x is 100 * 2 = 200, y is 1688 - 44 * 2 =
  // 1600.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(200.0f, 1688.0f - 88.0f));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  BrowserEvents::Touch(events, TouchPhase::Ended, 7, 110.0f, 44.0f);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(220.0f, 1600.0f));
  // An ended touch stays readable for the frame that reports it, and the following BeginFrame
  // drops it.
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(BrowserEventsTest, EachFingerKeepsItsOwnSlotAndAFreedSlotIsUsedAgain) {
  BrowserEvents::Touch(events, TouchPhase::Began, 31, 10.0f, 10.0f);
  BrowserEvents::Touch(events, TouchPhase::Began, 32, 20.0f, 20.0f);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  // The ids read back are slots and not the page's own 31 and 32, so the test remembers them to
  // find the same fingers later.
  const int first = Input::GetTouch(0).fingerId, second = Input::GetTouch(1).fingerId;
  EXPECT_NE(first, second);
  EXPECT_NE(first, 0);  // slot 0 is the mouse's
  EXPECT_NE(second, 0);

  BrowserEvents::Touch(events, TouchPhase::Moved, 32, 25.0f, 20.0f);
  Input::BeginFrame();
  const Touch* moved = Finger(second);
  ASSERT_NE(moved, nullptr);
  // 25 * 2 = 50 and 1688 - 20 * 2 = 1648; finger 31 did not move and must not pick up this
  // position.
  EXPECT_EQ(moved->position, Vector2(50.0f, 1648.0f));

  BrowserEvents::Touch(events, TouchPhase::Ended, 31, 10.0f, 10.0f);
  // The first frame reports the end of finger 31, the second drops its touch, and then the slot is
  // free for finger 33.
  Input::BeginFrame();
  Input::BeginFrame();
  BrowserEvents::Touch(events, TouchPhase::Began, 33, 30.0f, 30.0f);
  Input::BeginFrame();
  ASSERT_NE(Finger(first), nullptr);  // the new finger took the freed slot
  EXPECT_EQ(Finger(first)->phase, TouchPhase::Began);
}

TEST_F(BrowserEventsTest, TheLeftButtonIsTouchZeroAndOtherButtonsAreIgnored) {
  // Button 2 is the right button in the browser's numbering, 0 the left.
  BrowserEvents::Mouse(events, TouchPhase::Began, 2, 50.0f, 50.0f);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);

  BrowserEvents::Hover(events, 50.0f, 100.0f);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  // Hovering moves the mouse position without making a touch: 50 * 2 = 100 and 1688 - 100 * 2 =
  // 1488.
  EXPECT_EQ(Input::mousePosition(), Vector3(100.0f, 1488.0f, 0.0f));

  BrowserEvents::Mouse(events, TouchPhase::Began, 0, 50.0f, 50.0f);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  BrowserEvents::Mouse(events, TouchPhase::Ended, 0, 60.0f, 50.0f);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // A second release (outside the canvas, say) ends nothing more.
  BrowserEvents::Mouse(events, TouchPhase::Ended, 0, 60.0f, 50.0f);
  // This frame drops the touch ended above; a second release that got through would show here as a
  // touch.
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(BrowserEventsTest, TheGameHasFocusOnlyWhileTheWindowHasItAndThePageIsInView) {
  struct Step {
    const char* what;
    bool windowFocused, pageVisible;
    bool expectFocused;
  };
  const Step steps[] = {
      {"the window loses focus", false, true, false},
      {"the page hides as well", false, false, false},
      {"the window gets focus while the page is hidden", true, false, false},
      {"the page shows again", true, true, true},
      {"the page hides", true, false, false},
      {"the page shows", true, true, true},
  };
  // Both flags are sent on every step although a row changes just one of them from the row before,
  // so a repeated event must leave the state as it is.
  for (const Step& step : steps) {
    BrowserEvents::WindowFocus(events, step.windowFocused);
    BrowserEvents::PageVisible(events, step.pageVisible);
    EXPECT_EQ(events.focused(), step.expectFocused) << step.what;
    EXPECT_EQ(Application::isFocused(), step.expectFocused) << step.what;
  }
}

TEST_F(BrowserEventsTest, APageShownAgainReadsHiddenUntilTheLoopTakesIt) {
  EXPECT_TRUE(events.visible());
  EXPECT_FALSE(BrowserEvents::TakeShown(events));
  BrowserEvents::PageVisible(events, false);
  EXPECT_FALSE(events.visible());
  BrowserEvents::PageVisible(events, true);
  // The page is in view again, yet visible() still answers false, so a hide and a show that arrive
  // between two turns of the loop are not lost. TakeShown answers true once and then clears this.
  EXPECT_FALSE(events.visible());
  EXPECT_TRUE(BrowserEvents::TakeShown(events));
  EXPECT_TRUE(events.visible());
  EXPECT_FALSE(BrowserEvents::TakeShown(events));
}

TEST_F(BrowserEventsTest, LosingFocusDuringAPressLiftsTheFinger) {
  BrowserEvents::Mouse(events, TouchPhase::Began, 0, 50.0f, 50.0f);
  Input::BeginFrame();
  BrowserEvents::WindowFocus(events, false);
  Input::BeginFrame();
  // No release was sent by the page: losing focus ended the touch itself.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The release that comes after focus returns is not a second one.
  BrowserEvents::WindowFocus(events, true);
  BrowserEvents::Mouse(events, TouchPhase::Ended, 0, 50.0f, 50.0f);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(BrowserEventsTest, KeysTypeWhatTheyShowAndLettersArePressedAsOnTheDesktop) {
  // The arguments are the browser's key name, whether the key repeats while held, and whether Ctrl
  // is down.
  BrowserEvents::Key("2", false, false);
  BrowserEvents::Key("Shift", false, false);  // names a key, types nothing
  BrowserEvents::Key("B", false, false);
  BrowserEvents::Key("Backspace", false, false);
  BrowserEvents::Key("M", false, false);
  BrowserEvents::Key("M", true, false);   // held: types again, but is no new press
  BrowserEvents::Key("r", false, true);   // Ctrl+R is the browser's, not typed
  BrowserEvents::Key(".", false, false);
  Input::BeginFrame();
  // Shift and Ctrl+R add nothing, Backspace arrives as \b, and the held M types a second time.
  EXPECT_EQ(Input::typedText(), "2B\bMM.");
  // Presses are looked up by the small letter, though the page reported a capital.
  EXPECT_TRUE(Input::GetKeyDown('m'));
  EXPECT_TRUE(Input::GetKeyDown('b'));
  EXPECT_FALSE(Input::GetKeyDown('r'));
  EXPECT_FALSE(Input::GetBackDown());

  BrowserEvents::Key("Escape", false, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetBackDown());
  // Escape types nothing, and the text of the frame before has been cleared.
  EXPECT_EQ(Input::typedText(), "");
  EXPECT_FALSE(Input::GetKeyDown('m')) << "a press counts on one frame";
}
