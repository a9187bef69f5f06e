// The pointer hit test: what counts as under the pointer, in which order, and world canvases seen
// through their camera.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiTestSupport.h"
#include "platform/physics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

using namespace Platform;

namespace {

// Both helpers return hits in the order RaycastAll delivers them, front to back. Comparing names
// therefore checks what was hit and in which order at the same time.
class HitTest : public UiTest::UiFixture {
protected:
  std::vector<UIHit> Hits(Vector2 at) {
    std::vector<UIHit> hits;
    EventSystem::RaycastAll(at, hits);
    return hits;
  }
  std::vector<std::string> HitNames(Vector2 at) {
    std::vector<std::string> names;
    for (const UIHit& hit : Hits(at)) names.push_back(hit.gameObject->Name());
    return names;
  }
};

const Vector2 Centre{540, 960};

}  // namespace

TEST_F(HitTest, AnElementUnderThePointerIsHitWithItsObjectAndLayer) {
  Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
  Image* button = UiObjects::CreateImage("Buy", canvas->transform(), {200, 100});
  // The image is 200 × 100 about the centre, so its edges are 100 to the side and 50 up and down.
  // An offset of (99, 49) is just inside, while 101 to the side or 51 down is just outside.
  const auto hits = Hits(Centre + Vector2(99, 49));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, &button->gameObject());
  EXPECT_EQ(hits[0].graphic, button);
  EXPECT_EQ(hits[0].canvas, canvas);
  EXPECT_EQ(hits[0].layer, "UI");
  EXPECT_TRUE(Hits(Centre + Vector2(101, 0)).empty());
  EXPECT_TRUE(Hits(Centre + Vector2(0, -51)).empty());
}

TEST_F(HitTest, HiddenElementsAreNotHitAndLetTheOneBehindThrough) {
  struct Case {
    const char* what;
    // Each case hides the front image in its own way. It gets the canvas as well, because some
    // cases act on that and not on the image; the image's parent is the holder element.
    std::function<void(Image& front, Canvas& frontCanvas)> hide;
  };
  const Case cases[] = {
      {"object inactive", [](Image& f, Canvas&) { f.gameObject().SetActive(false); }},
      {"parent inactive", [](Image& f, Canvas&) { f.transform().parent()->gameObject().SetActive(false); }},
      {"image disabled", [](Image& f, Canvas&) { f.SetEnabled(false); }},
      {"not a raycast target", [](Image& f, Canvas&) { f.SetRaycastTarget(false); }},
      {"group alpha 0", [](Image& f, Canvas&) { f.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.0f); }},
      {"parent group alpha 0",
       [](Image& f, Canvas&) { f.transform().parent()->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.0f); }},
      {"group blocks no raycasts",
       [](Image& f, Canvas&) { f.gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
      {"canvas disabled", [](Image&, Canvas& c) { c.SetEnabled(false); }},
      {"canvas object inactive", [](Image&, Canvas& c) { c.gameObject().SetActive(false); }},
      {"canvas takes no raycasts", [](Image&, Canvas& c) { c.SetReceivesRaycasts(false); }},
      {"object destroyed", [](Image& f, Canvas&) { Destroy(&f.gameObject()); }},
      {"image destroyed", [](Image& f, Canvas&) { Destroy(&f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The engine is restarted for every case, so that the canvases of the case before are not hit
    // too.
    Engine::Shutdown();
    Start(1080, 1920);
    Canvas* backCanvas = UiObjects::CreateScreenCanvas("BackCanvas", 0);
    UiObjects::CreateImage("Back", backCanvas->transform(), {400, 400});
    Canvas* frontCanvas = UiObjects::CreateScreenCanvas("FrontCanvas", 10);
    RectTransform* holder = UiObjects::CreateElement("Holder", frontCanvas->transform(), {400, 400});
    Image* front = UiObjects::CreateImage("Front", holder->transform(), {400, 400});
    // Both images must be hit before hiding, otherwise a front image that was never under the
    // pointer would pass the check below.
    ASSERT_EQ(HitNames(Centre), (std::vector<std::string>{"Front", "Back"}));
    c.hide(*front, *frontCanvas);
    // No frame runs between hiding and testing, so each switch, and destruction too, must take
    // effect for the pointer at once.
    EXPECT_EQ(HitNames(Centre), (std::vector<std::string>{"Back"}));
  }
}

// The point is 40 off the centre on both axes, inside the 100 × 100 rectangle whose edges are 50
// away. The image's rectangle counts, not its alpha or fill. This differs from a CanvasGroup with
// alpha 0, which does hide its elements from the pointer.
TEST_F(HitTest, TransparentColourAndPartialFillStillCatchThePointer) {
  // Only switches hide an element from the pointer; how it looks does not.
  Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
  Image* clear = UiObjects::CreateImage("Clear", canvas->transform(), {100, 100}, Color(1, 1, 1, 0));
  clear->SetType(Image::Type::Filled);
  clear->SetFillAmount(0.1f);
  EXPECT_EQ(HitNames(Centre + Vector2(-40, -40)), (std::vector<std::string>{"Clear"}));
}

// Within a canvas a child lies in front of its parent, and a later sibling in front of an earlier
// one and its children. So PanelSibling comes before PanelChild, and PanelChild before Panel.
// Between screen canvases the higher sorting order wins, 3 over -1. The world canvas comes last in
// spite of its order of 100.
TEST_F(HitTest, FrontToBackFollowsHierarchyThenSortingOrderWithScreenOverWorld) {
  Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->transform().SetPosition({0, 0, -10});
  GameObject* worldGo = GameObject::Create("WorldCanvas");
  worldGo->AddComponent<RectTransform>()->SetSizeDelta({4, 4});
  Canvas* world = worldGo->AddComponent<Canvas>();
  world->SetRenderMode(RenderMode::WorldSpace);
  world->SetSortingOrder(100);  // sorting order never lifts a world canvas over the screen
  world->SetWorldCamera(camera);
  UiObjects::CreateImage("WorldTimer", worldGo->transform(), {4, 4});

  Canvas* low = UiObjects::CreateScreenCanvas("Low", -1);
  Image* panel = UiObjects::CreateImage("Panel", low->transform(), {300, 300});
  UiObjects::CreateImage("PanelChild", panel->transform(), {100, 100});
  UiObjects::CreateImage("PanelSibling", low->transform(), {50, 50});
  Canvas* high = UiObjects::CreateScreenCanvas("High", 3);
  UiObjects::CreateImage("Popup", high->transform(), {600, 600});

  EXPECT_EQ(HitNames(Centre),
            (std::vector<std::string>{"Popup", "PanelSibling", "PanelChild", "Panel", "WorldTimer"}));
  const auto hits = Hits(Centre);
  // The last hit is the world image. It lies about ten units from the camera at z = -10, so its
  // distance comes from the ray and not from the screen.
  EXPECT_GT(hits.back().distance, 9.0f);
  // Depth falls strictly from hit to hit, so no two elements share a value and the order is never
  // left to a tie.
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_GT(hits[i - 1].depth, hits[i].depth);
}

// The canvas is 100 × 0.01 = 1 unit wide about x = 1 and spans 0.5 to 1.5. The world point at x =
// 1.2 and y = 0.3 is on it, and the one at x = 1.7 is beside it. Projecting these points through
// the camera gives the pointer positions, so the hit test has to undo that projection.
TEST_F(HitTest, WorldCanvasIsHitThroughItsCameraWhereTheRayMeetsIt) {
  Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->transform().SetPosition({0, 0, -10});
  GameObject* go = GameObject::Create("GuestTimer");
  go->transform().SetPosition({1, 0, 0});
  go->transform().SetLocalScale(Vector3(0.01f));
  go->AddComponent<RectTransform>()->SetSizeDelta({100, 100});  // 1 × 1 world units about (1, 0, 0)
  Canvas* canvas = go->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::WorldSpace);
  UiObjects::CreateImage("Fill", go->transform(), {100, 100});

  const Vector3 onPanel = camera->WorldToScreenPoint({1.2f, 0.3f, 0});
  const Vector3 beside = camera->WorldToScreenPoint({1.7f, 0, 0});
  const Vector3 centre = camera->WorldToScreenPoint({1, 0, 0});
  EXPECT_EQ(HitNames(Vector2(onPanel)), (std::vector<std::string>{"Fill"}));
  EXPECT_TRUE(HitNames(Vector2(beside)).empty());
  const auto hits = Hits(Vector2(centre));
  ASSERT_EQ(hits.size(), 1u);
  // Measured along the ray from the camera's near plane to the panel, about ten units away.
  EXPECT_GT(hits[0].distance, 9.0f);
  EXPECT_LT(hits[0].distance, 10.1f);
  // The hit point is given in the canvas's own coordinates, measured from its centre. The ray
  // through the centre therefore gives 0 and not the world x of 1.
  EXPECT_NEAR(hits[0].canvasPoint.x, 0.0f, 1e-2f);

  // Without its own camera the canvas is seen through the main one; without any camera it is not hit.
  canvas->SetWorldCamera(nullptr);
  EXPECT_EQ(HitNames(Vector2(onPanel)).size(), 1u);
  // This is the only camera, so disabling it leaves none to see the canvas through.
  camera->SetEnabled(false);
  EXPECT_TRUE(HitNames(Vector2(onPanel)).empty());
}

// The panel lies ten units behind the camera, and the line through the screen centre would meet it
// if extended backwards. It is made very large so that only its being behind can keep it from
// being hit.
TEST_F(HitTest, WorldCanvasBehindTheCameraIsNotHit) {
  Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->transform().SetPosition({0, 0, 10});  // looks along +Z, away from the panel at z 0
  GameObject* go = GameObject::Create("Panel");
  go->AddComponent<RectTransform>()->SetSizeDelta({1000, 1000});
  go->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  UiObjects::CreateImage("Fill", go->transform(), {1000, 1000});
  EXPECT_TRUE(HitNames(Centre).empty());
}

TEST_F(HitTest, LabelsLetTapsThroughUnlessMadeTargets) {
  Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
  // CreateText leaves the label off as a raycast target, so the first check finds nothing even
  // though the 300 × 100 label covers the centre.
  Text* label = UiObjects::CreateText("Coins", canvas->transform(), {300, 100}, "1.5K");
  EXPECT_TRUE(HitNames(Centre).empty());
  label->SetRaycastTarget(true);
  EXPECT_EQ(HitNames(Centre), (std::vector<std::string>{"Coins"}));
  EXPECT_TRUE(EventSystem::IsPointerOverUi(Centre));
  // The screen canvas itself does not count as being under the pointer. Near the corner there is
  // no element, so the answer is no.
  EXPECT_FALSE(EventSystem::IsPointerOverUi({5, 5}));
}
