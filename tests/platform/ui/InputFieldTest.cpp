// Text fields through the touch list and the typed text: a tap gives the focus, a tap elsewhere takes
// it, and only the focused field takes what is typed, as typed.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

using namespace Platform;

namespace {

// The window's middle at x = 540 shifted by the fields' offsets of -240 and 240. The boxes are 400
// wide and cover x 100..500 and 580..980, and the third point is far below both.
const Vector2 Left{300, 960};
const Vector2 Right{780, 960};
const Vector2 Away{540, 200};
const Color Normal{0.2f, 0.2f, 0.2f, 1.0f};
const Color Lit{0.4f, 0.4f, 0.6f, 1.0f};

class TextFields : public UiTest::UiFixture {
protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = UiObjects::CreateScreenCanvas("Hud");
    // Both fields exist in each test, so text that lands in the wrong one is noticed.
    left = Field("Left", -240.0f);
    right = Field("Right", 240.0f);
  }
  // A field with a box and a label inside it (the label catches no taps: the box passes them on).
  InputField* Field(const char* name, float x) {
    Image* box = UiObjects::CreateImage(name, canvas->transform(), {400, 120}, Normal);
    box->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
    Text* label = UiObjects::CreateText("Label", box->transform(), {380, 120}, "");
    // The label is handed to the field as it is created and is where the field shows its text.
    auto* field = box->gameObject().AddComponent<InputField>(label);
    field->SetNormalColor(Normal);
    field->SetFocusedColor(Lit);
    return field;
  }
  static void Type(const char* text) {
    // Typing is only queued here; the frame that follows delivers it.
    Input::TypeText(text);
    Frames();
  }
  Canvas* canvas = nullptr;
  InputField* left = nullptr;
  InputField* right = nullptr;
};

}  // namespace

TEST_F(TextFields, OnlyTheTappedFieldTakesWhatIsTypedCapitalsKept) {
  Type("lost");
  EXPECT_EQ(left->text(), "");
  EXPECT_EQ(InputField::Focused(), nullptr);

  Tap(Left);
  EXPECT_TRUE(left->isFocused());
  EXPECT_EQ(left->gameObject().GetComponent<Image>()->color(), Lit);
  Type("2B");
  // The two backspaces remove the "2B" of the earlier frame, and the last one removes the Q, which
  // leaves x1.5kM.
  Type("\b\bx1.5kMQ\b");
  EXPECT_EQ(left->text(), "x1.5kM");
  EXPECT_EQ(right->text(), "");

  Tap(Right);
  EXPECT_FALSE(left->isFocused());
  // Losing the focus also gives the box its normal colour back.
  EXPECT_EQ(left->gameObject().GetComponent<Image>()->color(), Normal);
  Type("3M");
  EXPECT_EQ(right->text(), "3M");
  EXPECT_EQ(left->text(), "x1.5kM");

  Tap(Away);
  EXPECT_EQ(InputField::Focused(), nullptr);
  Type("T");
  EXPECT_EQ(right->text(), "3M");
}

TEST_F(TextFields, TextTypedInTheFrameOfTheFocusingTapGoesIntoTheField) {
  // There is no lift, so the focus must come with the finger going down, and before the text of
  // the same frame is handed out.
  Input::BeginTouch(Left);
  Input::TypeText("7");
  Frames();
  EXPECT_EQ(left->text(), "7");
}

TEST_F(TextFields, ATapSplitsTheFramesTypingBetweenTheFieldsAndTakenKeysAreNoCommands) {
  Tap(Left);
  // Text and touches keep their order within the frame: "5M" comes before the touch on the right
  // field and "Q" after it.
  Input::TypeText("5M");
  Input::PressKey('m');
  Input::BeginTouch(Right);
  Input::TypeText("Q");
  Input::PressKey('q');
  Frames();
  EXPECT_EQ(left->text(), "5M") << "typed before the tap that moved the focus";
  EXPECT_EQ(right->text(), "Q");
  // Both keys were taken as text, so neither may also act as a command, whichever field had the
  // focus at that point.
  EXPECT_FALSE(Input::GetKeyDown('m'));
  EXPECT_FALSE(Input::GetKeyDown('q'));
  Input::EndTouch();
  Frames();

  Tap(Away);
  Input::PressKey('m');
  Input::TypeText("m");
  Frames();
  EXPECT_TRUE(Input::GetKeyDown('m')) << "no field has the focus: the key is a command";
  EXPECT_EQ(right->text(), "Q");
}

TEST_F(TextFields, AFieldThatGoesAwayLosesTheFocus) {
  Tap(Left);
  left->gameObject().SetActive(false);
  // No frame has run since the field was switched off, so the focus is given up at once.
  EXPECT_EQ(InputField::Focused(), nullptr);
  Type("9");
  left->gameObject().SetActive(true);
  // Being switched on again brings back neither the focus nor the text typed meanwhile.
  EXPECT_EQ(left->text(), "");

  Tap(Right);
  Destroy(&right->gameObject());
  Frames();
  EXPECT_EQ(InputField::Focused(), nullptr);
}
