// Buttons through the touch list: a click is a finger that goes down and lifts over the same button.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/UiSystem.h"

using namespace Platform;

namespace {

// The middle of the 1080 × 1920 window. The 300 × 150 button is centred on it and covers x
// 390..690 and y 885..1035, so the other point lies well outside.
const Vector2 Centre{540, 960};
const Vector2 Away{50, 50};

class ButtonClicks : public UiTest::UiFixture {
protected:
  void SetUp() override {
    // The base set-up has to run first, because it prepares the engine and window that the canvas
    // is created in.
    UiFixture::SetUp();
    canvas = UiObjects::CreateScreenCanvas("Hud");
    button = UiObjects::CreateButton("Buy", canvas->transform(), {300, 150});
    // The handler holds this fixture and only counts, so the tests can tell one click from none or
    // several.
    button->onClick().Subscribe([this] { ++clicks; });
  }
  Canvas* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

}  // namespace

TEST_F(ButtonClicks, DownAndUpOverTheButtonClicksOnceOnTheLift) {
  Press(Centre);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->isPressed());
  Frames(5);  // held
  EXPECT_EQ(clicks, 0);
  // 100 to the side is x = 640, still inside the button's right edge at 690.
  Input::MoveTouch(Centre + Vector2(100, 0));  // sliding within the button keeps it
  Frames();
  Lift();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPressed());
  Frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClicks, NoClickWhenTheFingerStartsOrEndsElsewhere) {
  Press(Centre);
  Input::MoveTouch(Away);
  Frames();
  Lift();
  EXPECT_EQ(clicks, 0);

  // The reverse path: a finger that only arrives over the button has not pressed it, so its lift
  // is no click.
  Press(Away);
  Input::MoveTouch(Centre);
  Frames();
  Lift();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClicks, ALabelOnTheButtonPassesTheTapToIt) {
  Text* label = UiObjects::CreateText("Label", button->transform(), {300, 150}, "Buy");
  label->SetRaycastTarget(true);  // even a label that catches the pointer belongs to its button
  Tap(Centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClicks, NotInteractableTakesNoTapAndIsGreyed) {
  // A frame has to run before the tint is read, as the button needs one to show its state.
  Frames();
  Image* image = button->GetComponent<Image>();
  EXPECT_EQ(image->tint(), button->normalColor());
  button->SetInteractable(false);
  // The tap also runs the frames in which the image takes on the disabled tint.
  Tap(Centre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(image->tint(), button->disabledColor());
  button->SetInteractable(true);
  Tap(Centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->tint(), button->normalColor());
}

TEST_F(ButtonClicks, ATapOnAGreyedButtonIsReportedAsRefusedAndNeverAsAClick) {
  // Refused taps have their own counter, so a tap reported through both events or through the
  // wrong one would show.
  int refused = 0;
  button->onRefusedClick().Subscribe([&refused] { ++refused; });
  button->SetInteractable(false);
  Tap(Centre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(refused, 1);

  Press(Centre);  // a finger that slides off before lifting refuses nothing
  Input::MoveTouch(Away);
  Frames();
  Lift();
  EXPECT_EQ(refused, 1);

  button->SetInteractable(true);
  Tap(Centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(refused, 1);
}

TEST_F(ButtonClicks, ACanvasGroupThatIsNotInteractableStopsTheButtonsUnderIt) {
  auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  // The button's own flag was not touched; its answer takes in the group above it.
  EXPECT_FALSE(button->IsInteractable());
  Tap(Centre);
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  Tap(Centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClicks, BecomingNotInteractableWhileHeldCancelsTheClick) {
  Press(Centre);
  // The press was valid when it began, so the state has to count again at the lift.
  button->SetInteractable(false);
  Lift();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClicks, AButtonCoveredByAnotherElementIsNotPressed) {
  // The cover is a later sibling and lies in front. Unlike a label inside the button, it is not a
  // child, so the tap is not passed on to the button.
  UiObjects::CreateImage("Cover", canvas->transform(), {600, 600});
  Tap(Centre);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClicks, ASecondFingerDoesNotPress) {
  // Finger 0 goes down away from the button and stays there, so finger 1 is not the first touch
  // when it lands on the button.
  Input::BeginTouch(Away, 0);
  Frames();
  Input::BeginTouch(Centre, 1);
  Frames();
  Input::EndTouch(1);
  Frames();
  Input::EndTouch(0);
  Frames();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClicks, AButtonDestroyedWhileHeldIsForgotten) {
  Press(Centre);
  Destroy(&button->gameObject());
  // The frame frees the button while the finger is still down. The lift must then find no
  // remembered button.
  Frames();
  Lift();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Engine::GetSystem<UiSystem>()->pressedButton(), nullptr);
}

TEST_F(ButtonClicks, AClickHandlerMayDestroyTheButton) {
  // The button is destroyed from within its own click event, so sending the event must survive
  // this. After the next frame the pointer is stale and is no longer used.
  button->onClick().Subscribe([this] { Destroy(&button->gameObject()); });
  Tap(Centre);
  EXPECT_EQ(clicks, 1);
  Frames();
  Tap(Centre);
  EXPECT_EQ(clicks, 1);
}
