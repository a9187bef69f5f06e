// Steady-state interface frames touch no heap: the layout pass, the draw list, button tints and the
// hit tests of taps all reuse their storage. A counting global operator new watches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/physics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/CountingNew.h"

using namespace Platform;

namespace {

// Builds a small world of world-space canvases and a screen list of buttons, then steps frames
// while a finger taps the middle of the screen. A warm-up run lets buffers grow to their working
// size, and only the second run is measured. Click counts prove that the taps reached a button in
// both phases.
class UiAllocation : public UiTest::UiFixture {};

}  // namespace

TEST_F(UiAllocation, SteadyFramesWithTapsAllocateNothing) {
  Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->transform().SetPosition({0, 0, -10});
  for (int i = 0; i < 5; ++i) {
    GameObject* go = GameObject::Create("Timer" + std::to_string(i));
    go->transform().SetPosition({static_cast<float>(i) - 2.0f, 0, 0});
    // 80 units at 0.01 make 0.8 world units, so canvases spaced 1 apart don't overlap.
    go->transform().SetLocalScale(Vector3(0.01f));
    go->AddComponent<RectTransform>()->SetSizeDelta({80, 80});
    go->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    Image* fill = UiObjects::CreateImage("Fill", go->transform(), {80, 80});
    fill->SetType(Image::Type::Filled);
  }
  Canvas* hud = UiObjects::CreateScreenCanvas("Hud");
  RectTransform* list = UiObjects::CreateElement("List", hud->transform(), {600, 1200});
  list->gameObject().AddComponent<VerticalLayoutGroup>()->SetSpacing(8);
  list->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.9f);
  int clicks = 0;
  // Twelve 80-unit rows with eleven 8-unit gaps take 1048 of the list's 1200.
  for (int i = 0; i < 12; ++i) {
    Button* button = UiObjects::CreateButton("Row" + std::to_string(i), list->transform(), {600, 80});
    button->onClick().Subscribe([&clicks] { ++clicks; });
    UiObjects::CreateText("Label", button->transform(), {600, 80}, "Upgrade " + std::to_string(i));
  }
  // Declared outside the lambda so its capacity survives from frame to frame; a local vector would
  // allocate inside the measured run.
  std::vector<UIHit> hits;
  auto frameWithTap = [&](int frame) {
    // The finger goes down on frames 0, 10, 20 and lifts three frames later, so 30 warm-up frames
    // hold three whole taps and end with no touch held.
    if (frame % 10 == 0) Input::BeginTouch({540, 960});
    if (frame % 10 == 3) Input::EndTouch();
    Frames();
    EventSystem::RaycastAll({540, 960}, hits);
  };
  for (int frame = 0; frame < 30; ++frame) frameWithTap(frame);
  // Fails early if the tap misses the rows, for instance by landing in a gap.
  ASSERT_GT(clicks, 0);
  ASSERT_FALSE(UiLayout::drawList().empty());

  // Read after the warm-up and its assertions, so nothing they allocate is counted.
  const long before = CountingNew::Total();
  for (int frame = 0; frame < 120; ++frame) frameWithTap(frame);
  EXPECT_EQ(CountingNew::Total() - before, 0);
  // Clicks aren't reset: 3 warm-up taps and 12 measured ones can give 15.
  EXPECT_GE(clicks, 12);
}
