// The per-frame layout pass: rectangles on the screen at other window sizes, scale, placement of a
// pivot at a screen point, the vertical list, world canvases and the draw list handed to the renderer.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/physics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/OrientationLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace Platform;

namespace {

// x and y are the lower left corner, since the canvas counts upwards from the bottom.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutPass : public UiTest::UiFixture {};

}  // namespace

TEST_F(LayoutPass, ScreenCanvasScalesReferenceUnitsToTheWindow) {
  // The fixture has already started the engine with its own window, so it is shut down before
  // starting with another size.
  Engine::Shutdown();
  Start(540, 960);
  Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
  RectTransform* corner = UiObjects::CreateElement("Coins", canvas->transform(), {200, 100});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  // Measured from the window's top right, so negative values move inwards. The pivot lands at
  // (1070, 1910) and the rectangle starts at (870, 1810), which halves to (435, 905).
  corner->SetAnchoredPosition({-10, -10});
  Frames();
  ASSERT_TRUE(corner->isLaidOut());
  EXPECT_EQ(corner->canvas(), canvas);
  // 1080 × 1920 reference units on a 540 × 960 window: half a pixel per unit.
  ExpectRect(corner->canvasRect(), {435, 905, 100, 50});
  // The canvas itself always spans the whole window, in pixels.
  ExpectRect(canvas->GetComponent<RectTransform>()->canvasRect(), {0, 0, 540, 960});
}

TEST_F(LayoutPass, TallerPhoneKeepsTheWidthAndGainsHeight) {
  Engine::Shutdown();
  Start(1080, 2340);
  Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
  // With the anchors at the left and right edges, the size is added to the distance between them,
  // so a width of 0 means the full 1080.
  RectTransform* top = UiObjects::CreateElement("TopBar", canvas->transform(), {0, 120});
  top->SetAnchors({0, 1}, {1, 1});
  top->SetPivot({0.5f, 1});
  Frames();
  // The scale stays 1, as the width is the reference width. The bar hangs from the new top edge:
  // 2340 - 120 = 2220.
  ExpectRect(top->canvasRect(), {0, 2220, 1080, 120});
}

TEST_F(LayoutPass, PhoneOnItsSideDrawsTheInterfaceAsLargeAsUpright) {
  // The same 140-unit button at 390 x 844 and at 844 x 390: 51 px either way, from the short side.
  for (const Vector2 window : {Vector2(390, 844), Vector2(844, 390)}) {
    // Names the window size in a failure, because both sizes run through the same checks.
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    Engine::Shutdown();
    Start(static_cast<int>(window.x), static_cast<int>(window.y));
    Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
    RectTransform* button = UiObjects::CreateElement("Sound", canvas->transform(), {140, 140});
    Frames();
    // 140 * 390 / 1080 is about 50.6 px. Scaling by the width alone would more than double that on
    // the second window.
    EXPECT_NEAR(button->canvasRect().width, 140.0f * 390.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(button->canvasRect().height, 140.0f * 390.0f / 1080.0f, 1e-3f);
  }
}

TEST_F(LayoutPass, OrientationLayoutPlacesElementsForTheWindowAndAgainWhenItTurns) {
  Canvas* canvas = UiObjects::CreateScreenCanvas("Screen");
  RectTransform* panel = UiObjects::CreateElement("Panel", canvas->transform(), {1000, 1560});
  auto* turn = canvas->gameObject().AddComponent<OrientationLayout>();
  // Only the landscape placement is given. The values the panel has at this moment are kept as the
  // portrait one, so it must be fully set up before it is added.
  turn->Add(panel, OrientationLayout::Placement::At({0.5f, 0.5f}, {0, 0}, {1640, 1040}));
  Frames();
  EXPECT_FALSE(turn->landscape());
  // Centred in 1080 × 1920: (1080 - 1000) / 2 = 40 and (1920 - 1560) / 2 = 180.
  ExpectRect(panel->canvasRect(), {40, 180, 1000, 1560});

  // The window turns while the screen is open: the next frame has the landscape placement.
  Screen::SetSize(1920, 1080);
  Frames();
  EXPECT_TRUE(turn->landscape());
  // The short side is still 1080, so the scale is 1: (1920 - 1640) / 2 = 140 and (1080 - 1040) / 2
  // = 20.
  ExpectRect(panel->canvasRect(), {140, 20, 1640, 1040});

  // And back: the portrait placement it had when it was added.
  Screen::SetSize(1080, 1920);
  Frames();
  EXPECT_FALSE(turn->landscape());
  ExpectRect(panel->canvasRect(), {40, 180, 1000, 1560});
}

TEST_F(LayoutPass, OrientationLayoutAppliesAtOnceWhenMadeOnALandscapeWindow) {
  // A screen opened on a landscape window is right on its very first layout, before any Update.
  Screen::SetSize(1920, 1080);
  Canvas* canvas = UiObjects::CreateScreenCanvas("Screen");
  RectTransform* panel = UiObjects::CreateElement("Panel", canvas->transform(), {1000, 1560});
  canvas->gameObject().AddComponent<OrientationLayout>()->Add(
      panel, OrientationLayout::Placement::At({0.0f, 1.0f}, {20, -20}, {600, 400}));
  // Runs the layout without a frame, so no Update can have applied the placement; adding the panel
  // must have done it.
  UiLayout::Refresh();
  // The panel hangs from the top left corner, 20 in from both edges: 1080 - 20 - 400 = 660.
  ExpectRect(panel->canvasRect(), {20, 660, 600, 400});
}

TEST_F(LayoutPass, TransformScaleScalesTheElementAndItsChildrenAboutThePivot) {
  Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
  RectTransform* panel = UiObjects::CreateElement("Panel", canvas->transform(), {200, 100});
  panel->gameObject().transform().SetLocalScale({2, 2, 1});
  RectTransform* child = UiObjects::CreateElement("Badge", panel->transform(), {20, 10});
  child->SetAnchors({1, 1}, {1, 1});
  child->SetPivot({1, 1});
  Frames();
  // Panel centred at (540, 960), 200 × 100 doubled.
  ExpectRect(panel->canvasRect(), {340, 860, 400, 200});
  // The badge sits in the panel's top right corner and doubles with it.
  ExpectRect(child->canvasRect(), {700, 1040, 40, 20});
  // The badge's pivot is its top right corner, the same point as the panel's: 540 + 200 and 960 +
  // 100.
  EXPECT_EQ(child->canvasPivot(), Vector2(740, 1060));
}

TEST_F(LayoutPass, SetCanvasPositionPutsThePivotOnTheScreenPoint) {
  Engine::Shutdown();
  Start(540, 960);
  Canvas* canvas = UiObjects::CreateScreenCanvas("Crosses");
  RectTransform* holder = UiObjects::CreateElement("Holder", canvas->transform(), {300, 300});
  holder->SetAnchors({0, 0}, {0, 0});
  holder->SetAnchoredPosition({400, 400});
  holder->gameObject().transform().SetLocalScale({1.5f, 1.5f, 1});
  RectTransform* cross = UiObjects::CreateElement("Cross", holder->transform(), {80, 80});
  cross->gameObject().transform().SetLocalScale({3, 3, 1});
  // The point is in window pixels and has to be taken back through the canvas scale of a half and
  // the holder's scale of 1.5. In canvas units it is (246, 912). The cross's own scale of 3 does
  // not move its pivot. No layout pass has run yet when this is called.
  cross->SetCanvasPosition({123, 456});
  Frames();
  const Vector2 pivot = cross->canvasPivot();
  EXPECT_NEAR(pivot.x, 123.0f, 1e-3f);
  EXPECT_NEAR(pivot.y, 456.0f, 1e-3f);
}

TEST_F(LayoutPass, VerticalListStacksActiveChildrenFromTheTop) {
  Canvas* canvas = UiObjects::CreateScreenCanvas("Menu");
  RectTransform* list = UiObjects::CreateElement("List", canvas->transform(), {400, 600});
  list->SetAnchors({0, 0}, {0, 0});
  list->SetPivot({0, 0});
  list->SetAnchoredPosition({100, 100});  // the list covers x 100..500, y 100..700
  auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(10);
  // Left 5, right 15, top 20 and bottom 0. This leaves a width of 400 - 20 = 380 from x = 105, and
  // the stack starts at y = 700 - 20 = 680.
  group->SetPadding({5, 15, 20, 0});
  RectTransform* a = UiObjects::CreateElement("A", list->transform(), {50, 100});
  RectTransform* hidden = UiObjects::CreateElement("Hidden", list->transform(), {50, 500});
  // Had it been counted, its height of 500 would have pushed the last child out of the list.
  hidden->gameObject().SetActive(false);
  RectTransform* b = UiObjects::CreateElement("B", list->transform(), {50, 50});
  // Anchors and offsets of stacked children do not matter.
  b->SetAnchoredPosition({999, 999});
  Frames();
  // By default the list sets the width, so 50 becomes 380 while the height of 100 is kept: 680 -
  // 100 = 580.
  ExpectRect(a->canvasRect(), {105, 580, 380, 100});
  // After the gap of 10 the next child hangs from 570, so it starts at 520.
  ExpectRect(b->canvasRect(), {105, 520, 380, 50});
  EXPECT_FALSE(hidden->isLaidOut());

  // Own widths, centred, and a stack that sits in the middle.
  group->SetChildControlWidth(false);
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  Frames();
  // Inner area 105..485 × 100..680 (580 tall); the stack is 160 tall, so it starts 210 below the top.
  ExpectRect(a->canvasRect(), {270, 370, 50, 100});
  ExpectRect(b->canvasRect(), {270, 310, 50, 50});
}

TEST_F(LayoutPass, VerticalListSharesLeftoverHeightWhenForcedAndSizesLabelsByTheirText) {
  Canvas* canvas = UiObjects::CreateScreenCanvas("Menu");
  RectTransform* list = UiObjects::CreateElement("List", canvas->transform(), {400, 300});
  list->SetAnchors({0, 0}, {0, 0});
  list->SetPivot({0, 0});
  auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
  // The list now sets heights too: the label gets what its text needs in place of the 999 it was
  // made with, and the box, which has no text, keeps its 40.
  group->SetChildControlHeight(true);
  Text* label = UiObjects::CreateText("Label", list->transform(), {400, 999}, "two\nlines");
  label->SetFontSize(50);
  RectTransform* box = UiObjects::CreateElement("Box", list->transform(), {400, 40});
  Frames();
  const float labelHeight = label->preferredSize().y;
  EXPECT_GT(labelHeight, 100.0f);  // two lines of 50-unit text
  // Heights are measured down from the top edge at 300, and the expected value is built from the
  // label's own measurement, so it does not depend on the font.
  ExpectRect(label->rectTransform()->canvasRect(), {0, 300 - labelHeight, 400, labelHeight});
  ExpectRect(box->canvasRect(), {0, 300 - labelHeight - 40, 400, 40});

  group->SetChildForceExpandHeight(true);
  Frames();
  // What the two children leave free is split evenly between them, so together they fill the list
  // exactly and the box ends at y = 0.
  const float share = (300 - labelHeight - 40) / 2;
  ExpectRect(label->rectTransform()->canvasRect(), {0, 300 - labelHeight - share, 400, labelHeight + share});
  ExpectRect(box->canvasRect(), {0, 0, 400, 40 + share});
}

TEST_F(LayoutPass, DrawListIsBackToFrontAndSkipsWhatIsHidden) {
  Canvas* world = nullptr;
  {
    GameObject* go = GameObject::Create("WorldCanvas");
    go->AddComponent<RectTransform>()->SetSizeDelta({2, 2});
    world = go->AddComponent<Canvas>();
    world->SetRenderMode(RenderMode::WorldSpace);
    UiObjects::CreateImage("WorldTimer", go->transform(), {1, 1});
  }
  // The canvas with the higher order is created first, so a list that merely followed the order of
  // creation would fail.
  Canvas* top = UiObjects::CreateScreenCanvas("Top", 5);
  Canvas* bottom = UiObjects::CreateScreenCanvas("Bottom", 1);
  Image* topImage = UiObjects::CreateImage("TopImage", top->transform(), {10, 10}, Color(1, 0, 0, 1));
  Image* back = UiObjects::CreateImage("Back", bottom->transform(), {10, 10});
  // A child of the first image, so it is drawn right after its parent and before the parent's
  // later siblings.
  Text* front = UiObjects::CreateText("Front", back->transform(), {10, 10}, "12");
  front->SetFontSize(40);
  Image* disabled = UiObjects::CreateImage("Disabled", bottom->transform(), {10, 10});
  disabled->SetEnabled(false);
  Image* faded = UiObjects::CreateImage("Faded", bottom->transform(), {10, 10});
  // With an alpha of 0 the image would be invisible, so it must not be listed at all.
  faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.0f);
  Image* halfGroup = UiObjects::CreateImage("Half", bottom->transform(), {10, 10}, Color(1, 1, 1, 0.8f));
  halfGroup->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Frames();

  // The list itself is read, not a copy, so no further frame may run while its items are being
  // checked.
  const auto& items = UiLayout::drawList();
  std::vector<const Graphic*> order;
  for (const UiDrawItem& item : items) order.push_back(item.graphic);
  // The world canvas comes first, then the screen canvases by rising order, each with its elements
  // from back to front.
  const std::vector<const Graphic*> expected = {
      world->GetComponentInChildren<Image>(), back, front, halfGroup, topImage};
  EXPECT_EQ(order, expected);
  // Stops here on a wrong size, as the checks below index into the list.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_TRUE(items[0].worldSpace);
  EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Text);
  ASSERT_NE(items[2].text, nullptr);
  EXPECT_EQ(*items[2].text, "12");
  EXPECT_FLOAT_EQ(items[2].fontSize, 40.0f);
  // The group's alpha multiplies the image's own: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(items[3].color.a, 0.4f);
  EXPECT_EQ(items[4].color, Color(1, 0, 0, 1));
}

TEST_F(LayoutPass, WorldCanvasCornersFollowItsTransform) {
  GameObject* go = GameObject::Create("Panel");
  go->transform().SetPosition({10, 2, 5});
  // At this scale the 200 × 100 element is 2 × 1 in the world, so around (10, 2) it spans x 9..11
  // and y 1.5..2.5.
  go->transform().SetLocalScale(Vector3(0.01f));
  go->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
  Canvas* canvas = go->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::WorldSpace);
  Frames();
  Vector3 corners[4];
  go->GetComponent<RectTransform>()->GetWorldCorners(corners);
  // Corner 0 is the lower left and corner 2 the opposite, upper right one.
  EXPECT_NEAR(corners[0].x, 9.0f, 1e-4f);
  EXPECT_NEAR(corners[0].y, 1.5f, 1e-4f);
  EXPECT_NEAR(corners[2].x, 11.0f, 1e-4f);
  EXPECT_NEAR(corners[2].y, 2.5f, 1e-4f);
  EXPECT_NEAR(corners[2].z, 5.0f, 1e-4f);
}

TEST_F(LayoutPass, DestroyedElementsLeaveTheDrawListAtTheEndOfTheFrame) {
  Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
  Image* image = UiObjects::CreateImage("Gone", canvas->transform(), {10, 10});
  Frames();
  ASSERT_EQ(UiLayout::drawList().size(), 1u);
  Destroy(&image->gameObject());
  // The list points at its graphics, so the layout at the end of this frame must drop the
  // destroyed one.
  Frames();
  EXPECT_TRUE(UiLayout::drawList().empty());
}

TEST_F(LayoutPass, ColourTweensReachImagesAndTextsAndShowInTheDrawList) {
  // The fixture does not add the tween system; without it the colours would stay as they were.
  Engine::AddSystem(CreateTweenSystem());
  Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
  Image* image = UiObjects::CreateImage("Flash", canvas->transform(), {10, 10}, Color(1, 1, 1, 1));
  Text* label = UiObjects::CreateText("Coins", canvas->transform(), {10, 10}, "9");
  bool done = false;
  Tween::Color(*image, Color(1, 0, 0, 0.5f), 0.5f).OnComplete([&done] { done = true; });
  Tween::Color(*label, Color(0, 1, 0, 1), 0.25f);
  // 40 frames are about 0.67 s, longer than both tweens.
  Frames(40);
  EXPECT_TRUE(done);
  EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(label->color(), Color(0, 1, 0, 1));
  ASSERT_EQ(UiLayout::drawList().size(), 2u);
  // The image was created first and so is drawn first. Its tweened alpha reaches the list as well.
  EXPECT_EQ(UiLayout::drawList()[0].color, Color(1, 0, 0, 0.5f));
}

TEST_F(LayoutPass, WithoutTheFrameLayoutNothingIsListedUntilSomeoneLooks) {
  Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
  RectTransform* panel = UiObjects::CreateElement("Panel", canvas->transform(), {200, 100});
  panel->gameObject().AddComponent<Image>();
  // The switch is static and not tied to this canvas, so it is set back further down.
  UiLayout::SetFrameLayout(false);
  Frames(2);
  EXPECT_TRUE(UiLayout::drawList().empty());
  EXPECT_FALSE(panel->isLaidOut()) << "no pass ran at the end of the frames";
  UiLayout::Refresh();
  EXPECT_TRUE(panel->isLaidOut()) << "a reader lays it out on demand";
  UiLayout::SetFrameLayout(true);
  Frames();
  EXPECT_FALSE(UiLayout::drawList().empty()) << "turned back on, the frame lists what to draw again";
}

// Whether a canvas is a root is kept between passes; every change that can alter the answer is seen
// at once: a new canvas above it, moving it under a canvas or out again, the canvas above destroyed
// (then freed), a canvas further up taking over.
TEST_F(LayoutPass, RootCanvasAnswersFollowEveryChangeAboveTheCanvas) {
  GameObject* top = GameObject::Create("Top");
  GameObject* middle = GameObject::Create("Middle");
  middle->transform().SetParent(&top->transform());
  Canvas* inner = UiObjects::CreateScreenCanvas("Inner");
  EXPECT_TRUE(inner->isRootCanvas());
  // Asked twice so that the second answer comes from the kept value.
  EXPECT_TRUE(inner->isRootCanvas());  // kept

  inner->transform().SetParent(&middle->transform());
  EXPECT_TRUE(inner->isRootCanvas());  // no canvas above yet
  // Added two levels up, where the inner canvas itself is not touched, yet its kept answer has to
  // change.
  Canvas* onTop = top->AddComponent<Canvas>();
  EXPECT_FALSE(inner->isRootCanvas());
  Canvas* onMiddle = middle->AddComponent<Canvas>();
  EXPECT_FALSE(inner->isRootCanvas());
  EXPECT_FALSE(onMiddle->isRootCanvas());
  EXPECT_TRUE(onTop->isRootCanvas());

  // The object stays and only its canvas is marked as destroyed, which is enough for it to stop
  // counting.
  Destroy(onTop);
  EXPECT_FALSE(inner->isRootCanvas());  // the middle one is still above
  EXPECT_TRUE(onMiddle->isRootCanvas());
  Destroy(onMiddle);
  EXPECT_TRUE(inner->isRootCanvas());  // at once, before the frame frees them
  Frames();
  // Asked again once both are freed, so the answer must not depend on a canvas that no longer
  // exists.
  EXPECT_TRUE(inner->isRootCanvas());

  // A canvas on the same object as before must be noticed again after the earlier one was freed.
  Canvas* again = middle->AddComponent<Canvas>();
  EXPECT_FALSE(inner->isRootCanvas());
  inner->transform().SetParent(nullptr);
  EXPECT_TRUE(inner->isRootCanvas());
  // Nothing above it carries a canvas any more, so it is a root itself.
  EXPECT_TRUE(again->isRootCanvas());
}
