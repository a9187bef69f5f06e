// The interface check finds each kind of fault in a small screen built badly, and leaves a good one
// and what lies under an open dialog alone. (It runs over every screen of the shipped levels at the
// players' shapes as its own test, through the designer's tool.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout/InterfaceCheck.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapOutside.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/UiSystem.h"

namespace {

using Platform::Vector2;
using Platform::UiObjects;

// Ends each fault with a newline, so an empty list gives "", which the passing tests compare with,
// and a failed expectation prints one fault a line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// A 390 x 844 phone (a canvas unit is 0.36 px) showing one screen canvas that `build` fills.
std::vector<std::string> Check(const std::function<void(Platform::Transform&)>& build, int width = 390, int height = 844) {
  // The engine and its UI system must stand before the first canvas is made, and the check must
  // run before the shutdown, while the elements still exist. The faults are plain strings, so they
  // can be returned afterwards.
  Platform::Engine::Init(Platform::EngineConfig{"", 1, width, height});
  Platform::Engine::AddSystem(Platform::CreateUiSystem());
  Platform::Canvas* canvas = UiObjects::CreateScreenCanvas("Screen");
  build(canvas->transform());
  std::vector<std::string> faults = VelmoraApp::InterfaceCheck::Run("test", VelmoraApp::InterfaceCheck::Minimums{});
  Platform::Engine::Shutdown();
  return faults;
}

// Size and position are in canvas units, not pixels. On the 390 px wide phone the 44 px a finger
// wants come to about 122 units (44 x 1080 / 390), so a 100 unit button is a fault and a 140 unit
// one is not.
Platform::Button* PlacedButton(const char* name, Platform::Transform& parent, Vector2 size, Vector2 position,
                               const char* caption = nullptr) {
  Platform::Button* button = UiObjects::CreateButton(name, parent, size);
  button->gameObject().GetComponent<Platform::RectTransform>()->SetAnchoredPosition(position);
  if (caption) UiObjects::CreateText("Caption", button->transform(), size - Vector2(10.0f), caption)->SetFontSize(40.0f);
  return button;
}

// Hands the text back so that a case can go on setting it up, as the shrinking prices do. On the
// phone a font size of 40 is drawn about 14.4 px high and one of 24 about 8.7 px.
Platform::Text* PlacedText(const char* name, Platform::Transform& parent, Vector2 size, Vector2 position, const char* text,
                           float fontSize) {
  Platform::Text* label = UiObjects::CreateText(name, parent, size, text);
  label->rectTransform()->SetAnchoredPosition(position);
  label->SetFontSize(fontSize);
  return label;
}

// One badly built screen: `build` gets the screen canvas's transform and hangs its elements there.
struct Case {
  const char* what;
  std::function<void(Platform::Transform&)> build;
  const char* expected;  // part of a fault line
};

}  // namespace

// Faults name an element by its path from the canvas, hence "Screen/Buy/Caption" for a child of a
// button. In the window's edge case the button spans 400 to 600 units from the centre and the
// window ends at 540, so 140 of its 200 units stay visible: 51 of 72 px.
TEST(InterfaceCheck, FindsEachFaultByTheElementsName) {
  const Case cases[] = {
      {"a text too small to read", [](Platform::Transform& t) { PlacedText("Hint", t, {600, 60}, {0, 0}, "tap a chef", 24.0f); },
       "Screen/Hint (\"tap a chef\") is drawn 8.7 px high"},
      {"a long price that shrinks below readable",
       [](Platform::Transform& t) {
         // The box is only 100 units (36 px) wide, so eight characters at size 40 must shrink to
         // fit. The expected text stops before the height they end up with.
         PlacedText("Price", t, {100, 60}, {0, 0}, "123.456k", 40.0f)->SetShrinkToFit(true);
       },
       "Screen/Price (\"123.456k\") is drawn"},
      {"a text wider than its box",
       [](Platform::Transform& t) { PlacedText("Name", t, {200, 60}, {0, 0}, "Beef noodle soup", 40.0f); },
       "Screen/Name (\"Beef noodle soup\") is"},
      {"a button too small for a finger", [](Platform::Transform& t) { PlacedButton("Close", t, {100, 100}, {0, 0}); },
       "Screen/Close is 36 x 36 px (a finger wants at least 44 px each way)"},
      {"a button cut by the window's edge", [](Platform::Transform& t) { PlacedButton("Map", t, {200, 200}, {500, 0}); },
       "Screen/Map is cut by the window's edge (51 of 72 px wide"},
      {"two buttons on top of each other",
       [](Platform::Transform& t) {
         // The buttons span -100 to 100 and 0 to 200 across, so they share a strip 100 units wide.
         PlacedButton("Buy", t, {200, 200}, {0, 0});
         PlacedButton("Sell", t, {200, 200}, {100, 0});
       },
       "Screen/Buy overlaps Screen/Sell"},
      {"two texts on top of each other",
       [](Platform::Transform& t) {
         // The boxes are 60 units high with centres 30 apart, so half of each lies over the other.
         PlacedText("Name", t, {600, 60}, {0, 0}, "Beef noodle soup", 40.0f);
         PlacedText("Price", t, {600, 60}, {0, -30}, "12/piece", 40.0f);
       },
       "Screen/Name (\"Beef noodle soup\") overlaps Screen/Price (\"12/piece\")"},
      {"a caption crowding its button's price",
       [](Platform::Transform& t) {
         // Both texts fit inside the button, but their centres are 40 units apart and their boxes
         // 60 high: they share 20 units. Having the same button as parent does not excuse that.
         Platform::Button* button = PlacedButton("Buy", t, {270, 140}, {0, 0});
         PlacedText("Caption", button->transform(), {250, 60}, {0, 25}, "UNLOCK", 40.0f);
         PlacedText("Price", button->transform(), {250, 60}, {0, -15}, "1.5k", 48.0f);
       },
       "Screen/Buy/Caption (\"UNLOCK\") overlaps Screen/Buy/Price (\"1.5k\")"},
      {"a text over a button it is not part of",
       [](Platform::Transform& t) {
         // The text is the button's sibling, not its child. It reaches down to 35 units above the
         // centre while the button reaches up to 70.
         PlacedButton("Upgrade", t, {270, 140}, {0, 0});
         PlacedText("Difference", t, {270, 50}, {0, 60}, "+3/piece", 36.0f);
       },
       "Screen/Difference (\"+3/piece\") overlaps the button Screen/Upgrade"},
  };
  // Only the expected part is looked for, so a screen may have further faults without failing its
  // case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string faults = Joined(Check(c.build));
    EXPECT_NE(faults.find(c.expected), std::string::npos) << faults;
  }
}

TEST(InterfaceCheck, PassesAWellBuiltScreenAtEitherOrientation) {
  // A row as the chef screen builds it: a name, a price and a button with its caption and price.
  auto row = [](Platform::Transform& t) {
    // The name ends 10 units above the centre and the cost begins 5 below it, and both end well
    // left of the button, whose left edge is at 115.
    PlacedText("Name", t, {420, 60}, {-200, 40}, "Maki roll", 44.0f);
    PlacedText("Cost", t, {300, 50}, {-200, -30}, "5/piece", 36.0f);
    Platform::Button* button = PlacedButton("Upgrade", t, {270, 140}, {250, 0});
    PlacedText("Price", button->transform(), {250, 66}, {0, -30}, "1.25k", 48.0f)->SetShrinkToFit(true);
  };
  // Comparing with "" makes any fault at all a failure. The same row is built anew for each window
  // shape.
  EXPECT_EQ(Joined(Check(row)), "");
  EXPECT_EQ(Joined(Check(row, 844, 390)), "");
  EXPECT_EQ(Joined(Check(row, 360, 800)), "");
  // A note struck through, as the sound button shows it off: one drawn over the other on purpose.
  EXPECT_EQ(Joined(Check([](Platform::Transform& t) {
              // Both signs have the same centre and width, so they overlap far more than the
              // caption and price in the faulty case above, and yet must pass.
              Platform::Button* sound = PlacedButton("Sound", t, {170, 170}, {0, 0});
              PlacedText("Icon", sound->transform(), {170, 100}, {0, 22}, "\u266A", 84.0f);
              PlacedText("Stroke", sound->transform(), {170, 110}, {0, 22}, "\u2572", 100.0f);
            })),
            "");
}

TEST(InterfaceCheck, WhatLiesUnderAnOpenDialogIsNotLookedAt) {
  // The floor's tiny label is covered by the dialog's veil; the dialog itself is still checked.
  const std::string faults = Joined(Check([](Platform::Transform& floor) {
    // At size 10 the label is drawn under 4 px high, which would be a fault if it were looked at.
    PlacedText("Under", floor, {600, 60}, {0, 0}, "covered", 10.0f);
    Platform::Canvas* dialog = UiObjects::CreateScreenCanvas("Dialog", 10);
    Platform::Image* veil = UiObjects::CreateImage("Veil", dialog->transform(), Vector2(0.0f), Platform::Color(0, 0, 0, 0.5f));
    veil->rectTransform()->Stretch();
    // Too small on purpose: its fault proves that the dialog was checked, where an empty result
    // could also come from looking at nothing.
    Platform::Button* close = PlacedButton("Close", dialog->transform(), {100, 100}, {300, 600});
    veil->gameObject().AddComponent<Platform::TapOutside>(close);
  }));
  EXPECT_EQ(faults.find("Under"), std::string::npos) << faults;
  EXPECT_NE(faults.find("Dialog/Close is 36 x 36 px"), std::string::npos) << faults;
  EXPECT_EQ(faults.find("Veil"), std::string::npos) << "a veil is the whole window on purpose\n" << faults;
}
