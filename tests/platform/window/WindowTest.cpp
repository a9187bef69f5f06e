// The window's side of the game, without a display: SDL events become touches, pointer moves, focus
// changes, visibility, resizes, quit requests and key presses; the pacer keeps 60 Hz; and a machine
// without a display gets a one-line error that names --headless.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <epoxy/gl.h>

#include "platform/input/Input.h"
#include "platform/physics/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"
#include "platform/window/WindowError.h"
#include "platform/window/WindowEvents.h"
#include "support/Harness.h"

using namespace Platform;

namespace {

// Feeds hand-made SDL events to the event translator and checks the engine's input, focus and
// window state that result, then tests frame pacing, window sizing and a real window. The small
// builders fill in the event fields these tests need. Touches and back presses are queued by the
// translator and appear only after the next frame step, while focus, visibility and quit flags
// change at once. SDL counts y down from the top in window points and the engine counts up from
// the bottom in pixels, so positions are scaled and flipped on the way.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}
// Carries the same device id as a button event, so motion can also be marked as coming from a
// touch.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, unlike mouse positions, which
// are in window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
// A repeat count other than zero marks the events SDL sends while a key is held down.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
  return e;
}

// Records every focus call in order, so a test can check that none is missing or doubled.
class FocusListener : public Component {
public:
  std::vector<bool> heard;

protected:
  void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};

class WindowEventsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A 540 x 960 window whose drawable surface has twice the pixels (a HiDPI screen).
    events.SetSizes(540, 960, 1080, 1920);
  }
  // Applies the queued input as the next frame does.
  void Frame() { harness.Step(1); }

  // The engine's screen has the size of the drawable surface, so translated positions and screen
  // pixels match. Declared before the translator, it is built first and destroyed last.
  VelmoraTest::Harness harness{1, 1080, 1920};
  WindowEvents events;
};

TEST_F(WindowEventsTest, AMousePressIsTheTouchThatBeginsInScreenPixelsFromTheBottomLeft) {
  // Doubling gives (20, 40) from the top left, and flipping y gives 1920 - 40 = 1880.
  events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(t.position.x, 20.0f);
  EXPECT_FLOAT_EQ(t.position.y, 1920.0f - 40.0f);

  events.Handle(MouseMotion(100, 200));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 200.0f);

  events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 200));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays visible for exactly one frame, so readers get to see its last phase.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowEventsTest, HoverMovesThePointerWithoutATouchAndOtherButtonsAreIgnored) {
  events.Handle(MouseMotion(270, 480));
  // The right button is pressed elsewhere, yet the pointer checks below still expect the hover
  // point (540, 960): an ignored button does not move the pointer either.
  events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 540.0f);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 960.0f);
  events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 5, 5));  // a release without a press
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowEventsTest, FingersAreTouchesAndTheirMouseCopiesAreDropped) {
  // Fractions scale by the drawable size: x is 0.5 × 1080 = 540, and y is 1920 - 0.25 × 1920 =
  // 1440.
  events.Handle(Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f));
  // SDL can report a finger a second time as a mouse press under this special id. The copy is at
  // the same spot, and counting it would make two touches out of one finger.
  events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 540.0f);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 1440.0f);

  events.Handle(Finger(SDL_FINGERDOWN, 9002, 0.1f, 0.9f));
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // Only the difference between the ids is checked, since the engine may number fingers in its own
  // way.
  EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);

  events.Handle(Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f));
  events.Handle(Finger(SDL_FINGERUP, 9002, 0.1f, 0.9f));
  Frame();
  for (int i = 0; i < Input::touchCount(); ++i) EXPECT_EQ(Input::GetTouch(i).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowEventsTest, FocusChangesReachComponentsAndEndAHeldPress) {
  auto* listener = GameObject::Create("Listener")->AddComponent<FocusListener>();
  // The listener hears the initial focus state during its first frame, so the step has to come
  // before the check.
  Frame();
  ASSERT_EQ(listener->heard, std::vector<bool>{true});  // the window opened with focus
  events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  Frame();
  // The button is never released here. With the focus gone the release may not arrive, so losing
  // focus itself must end the press, or the touch would stay down.
  events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(events.focused());
  Frame();
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  // No frame is stepped between the event and this check: components hear of the change while the
  // event is being handled.
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false, true}));
}

TEST_F(WindowEventsTest, EscapeTheBackKeyAndTheMouseBackButtonAreTheBackActionTakenOnce) {
  struct Case {
    const char* what;
    SDL_Event event;
    bool back;
  };
  // All cases run on the same translator and engine, so each one must leave no back press behind
  // for the next.
  const Case cases[] = {{"Escape", Key(SDLK_ESCAPE), true},
                        {"the back key", Key(SDLK_AC_BACK), true},
                        {"the mouse's back button", MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_X1), true},
                        {"Escape held down", Key(SDLK_ESCAPE, 1), false},
                        {"another key", Key(SDLK_b), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.Handle(c.event);
    // The press is queued first, which gives all readers of one frame the same answer.
    EXPECT_FALSE(Input::GetBackDown()) << "seen from the next frame on";
    Frame();
    EXPECT_EQ(Input::GetBackDown(), c.back);
    EXPECT_EQ(Input::TakeBack(), c.back);
    // Taking the press uses it up, so only one screen can react to a single back action.
    EXPECT_FALSE(Input::TakeBack()) << "one press is taken once";
    Frame();
    EXPECT_FALSE(Input::GetBackDown()) << "nor kept for a later frame";
  }
}

TEST_F(WindowEventsTest, VisibilityResizeQuitAndKeys) {
  struct Case {
    Uint8 event;
    bool visibleAfter;
  };
  const Case cases[] = {{SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_RESTORED, true},
                        {SDL_WINDOWEVENT_HIDDEN, false},    {SDL_WINDOWEVENT_SHOWN, true},
                        {SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_MAXIMIZED, true}};
  for (const Case& c : cases) {
    events.Handle(WindowEvent(c.event));
    EXPECT_EQ(events.visible(), c.visibleAfter) << int(c.event);
  }
  EXPECT_FALSE(events.resized());
  events.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  EXPECT_TRUE(events.resized());

  // Shift+B then M, as X delivers them: each key press, then the text it typed.
  for (const SDL_Event& e : {Key(SDLK_2), Typed("2"), Key(SDLK_LSHIFT), Key(SDLK_b), Typed("B"), Key(SDLK_BACKSPACE),
                             Key(SDLK_m), Typed("M"), Key(SDLK_m, 1), Typed("M"), Key(SDLK_RETURN), Typed("\xc3\xa9.")}) {
    events.Handle(e);
  }
  EXPECT_EQ(Input::typedText(), "") << "seen from the next frame on";
  Frame();
  EXPECT_EQ(Input::typedText(), "2B\bMM.") << "as typed, capitals kept; no letter outside ASCII";
  EXPECT_TRUE(Input::GetKeyDown('m'));
  EXPECT_TRUE(Input::GetKeyDown('b'));
  EXPECT_FALSE(Input::GetKeyDown('k'));
  Frame();
  EXPECT_EQ(Input::typedText(), "");
  EXPECT_FALSE(Input::GetKeyDown('m')) << "a press counts on one frame, held repeats are none";

  EXPECT_FALSE(events.quitRequested());
  events.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(events.quitRequested());
  WindowEvents other;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  other.Handle(quit);
  EXPECT_TRUE(other.quitRequested());
}

TEST(FramePacer, WaitsForTheNextSixtiethAndDoesNotRushAfterALateFrame) {
  FramePacer pacer(60.0);
  const double p = 1.0 / 60.0;
  struct Step {
    double now, wait;
  };
  const Step steps[] = {
      {10.0, 0.0},                   // the first frame starts at once
      {10.0 + 0.004, p - 0.004},     // a quick frame waits for the rest of its period
      {10.0 + p + 0.002, p - 0.002}, // woke at the deadline: the next one is a period later
      {10.0 + 5 * p, 0.0},           // ran long: no wait
      {10.0 + 5 * p + 0.001, p - 0.001},  // deadlines count from the late frame, not the old grid
      {10.0 - 20.0, p},                   // the clock stepped back 20 s: one period, not 20 s
      {10.0 - 20.0 + 0.001, p - 0.001},   // and the frames go on from the new time
      {-2592000.0, p},                    // back 30 days: still one period
      {2592000.0, 0.0},                   // forward 30 days: a late frame, no wait
      {2592000.0 + 0.002, p - 0.002},
  };
  for (const Step& s : steps) EXPECT_NEAR(pacer.Delay(s.now), s.wait, 1e-9) << s.now;
}

TEST(FitWindowToDisplay, KeepsWhatFitsAndShrinksWhatDoesNotToTheSameShape) {
  struct Case {
    int width, height, usableWidth, usableHeight, wantWidth, wantHeight;
  };
  // Shrinking scales both sides by the same factor and drops the fraction. For 1280 × 800 the
  // height becomes 0.95 × 800 = 760 and the width 540 × 760 / 960 = 427.5, so 427. For 400 × 2000
  // the width becomes 380 and the height 675.56, so 675.
  const Case cases[] = {
      {540, 960, 1920, 1080, 540, 960},  // fits: unchanged
      {540, 960, 1280, 800, 427, 760},   // too tall: 95% of the height, same shape
      {540, 960, 400, 2000, 380, 675},   // too wide
      {540, 960, 0, 0, 540, 960},        // display bounds unknown
      {540, 960, 540, 960, 540, 960},    // exactly the display
  };
  for (const Case& c : cases) {
    const WindowSize got = FitWindowToDisplay(c.width, c.height, c.usableWidth, c.usableHeight);
    EXPECT_EQ(got.width, c.wantWidth) << c.usableWidth << "x" << c.usableHeight;
    EXPECT_EQ(got.height, c.wantHeight) << c.usableWidth << "x" << c.usableHeight;
    // Taking the larger of the two allows for the row with unknown bounds, where the usable width
    // is 0.
    EXPECT_LE(got.width, std::max(c.width, c.usableWidth));
  }
}

TEST(WindowOpen, WithoutADisplayTheErrorNamesTheHeadlessOption) {
  // Whatever this machine has, the offscreen driver shows nothing: the window must refuse it.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  try {
    auto window = Window::Open({});
    FAIL() << "a window opened with nothing to show it on";
  } catch (const WindowError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
  }
  // The variable applies to the whole process, and left in place it would also steer the next
  // test's window to the offscreen driver.
  unsetenv("SDL_VIDEODRIVER");
}

TEST(WindowOpen, OnADisplayTheWindowShowsTheDrawnFrame) {
  // CI runs the tests inside Xvfb and asks for the display (VELMORA_REQUIRE_DISPLAY): there a missing
  // display is a failure, elsewhere the test is skipped.
  const bool required = std::getenv("VELMORA_REQUIRE_DISPLAY") != nullptr;
  // Either variable is enough, as the window may open under X11 or Wayland.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    if (required) FAIL() << "no display, though VELMORA_REQUIRE_DISPLAY asks for one";
    GTEST_SKIP() << "no display on this machine";
  }
  VelmoraTest::Harness harness(1, 540, 960);
  std::unique_ptr<Window> window;
  try {
    window = Window::Open({"Velmora test", 540, 960, true});
  } catch (const WindowError& e) {
    // A display variable can be set while nothing answers behind it, so failing to open follows
    // the same rule as having no display.
    if (required) FAIL() << e.what();
    GTEST_SKIP() << e.what();
  }
  window->PumpEvents();
  // Opening the window must also tell the engine its real size in pixels, which may differ from
  // the 540 × 960 asked for.
  EXPECT_EQ(Screen::width(), window->drawableWidth());
  const int w = window->drawableWidth(), h = window->drawableHeight();
  // Created after the window, since OpenGL calls need the context that comes with it, and sized by
  // the drawable surface rather than by the window.
  Engine::AddSystem(CreateRenderSystem(std::make_unique<GlRenderer>(w, h, true)));
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag(Camera::MainCameraTag);
  cam->transform().SetPosition({0, 10, 0});
  cam->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0)));  // straight down
  cam->AddComponent<Camera>();
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetLocalScale({50, 1, 50});
  floor->AddComponent<MeshRenderer>(MeshKind::Plane, Color(0.2f, 0.6f, 0.9f, 1));
  // Several frames are checked, so that a picture which is right only before the first swap would
  // be noticed.
  for (int i = 0; i < 3; ++i) {
    window->PumpEvents();
    harness.Step(1);
    // What reached the window's own framebuffer, before it is swapped away.
    unsigned char pixel[4] = {};
    // Framebuffer 0 is the window's own. The read has to come before presenting, because the
    // contents of the back buffer are undefined after a swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(w / 2, h / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Red is expected near 0.2 × 255 × 0.96 = 49 and blue near 220. The margin of 25 leaves room
    // for shading differences but still rejects a black or white window.
    EXPECT_NEAR(pixel[0], 0.2 * 255 * 0.96, 25);
    EXPECT_NEAR(pixel[2], 0.9 * 255 * 0.96, 25);
    window->Present();
  }
  EXPECT_TRUE(window->visible());
  EXPECT_FALSE(window->quitRequested());
}

}  // namespace
