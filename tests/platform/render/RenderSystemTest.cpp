// The render system in the frame loop: what it gathers from the scene and the interface, the floor as
// it appears in a PNG of a real frame, captures of cameras, and pausing while the window is hidden.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "GlTestContext.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "support/Harness.h"

using namespace Platform;

namespace {

// Runs the render system inside a test harness and checks what it gathers, draws and captures.
// Most tests use a NullRenderer and inspect the draw lists that GatherScene and GatherOverlay
// fill, or the count of drawn frames; two draw with a GlRenderer and read pixels back from a
// captured PNG. Start or StartNull has to come first in a test, since it creates the harness and
// registers the system that the other helpers and the checks rely on. The window is a quarter of
// the 1080 x 1920 interface layout on each side, which is where the factor of four in the
// interface checks comes from.
constexpr int W = 270, H = 480;
const Color Floor{0.78f, 0.62f, 0.40f, 1.0f};

class RenderSystemTest : public ::testing::Test {
protected:
  // The harness is created before the system is registered with the Engine. The raw pointer is
  // taken before the move because the Engine then owns the system; render only observes it and
  // must not be deleted here.
  void Start(std::unique_ptr<Renderer> r) {
    harness = std::make_unique<VelmoraTest::Harness>(7, W, H);
    auto system = CreateRenderSystem(std::move(r));
    render = static_cast<RenderSystem*>(system.get());
    Engine::AddSystem(std::move(system));
  }
  void StartNull() { Start(std::make_unique<NullRenderer>(W, H)); }

  Camera* MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag(Camera::MainCameraTag);
    // From (0, 9, -7) the origin lies 9 down and 7 ahead, so a tilt of atan(9 / 7), about 52
    // degrees, puts it in the centre of the view. Changing the position without the angle moves
    // the scene off centre.
    go->transform().SetPosition({0.0f, 9.0f, -7.0f});
    // Looking down at the origin: forward (+z) tipped down by atan(9 / 7).
    go->transform().SetRotation(glm::angleAxis(std::atan2(9.0f, 7.0f), Vector3(1, 0, 0)));
    return go->AddComponent<Camera>();
  }
  GameObject* MakeFloor() {
    GameObject* go = GameObject::Create("Floor");
    go->transform().SetLocalScale({20.0f, 1.0f, 20.0f});
    go->AddComponent<MeshRenderer>(MeshKind::Plane, Floor)->castShadows = false;
    return go;
  }
  // The path lies in the harness's data folder, so this can only be called after Start.
  std::string TempPath(const std::string& name) {
    auto dir = std::filesystem::path(harness->dataDir());
    return (dir / name).string();
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
  RenderSystem* render = nullptr;
};

TEST_F(RenderSystemTest, AFrameDrawnOffscreenShowsTheFloorColourWhereTheFloorIs) {
  VELMORA_REQUIRE_GL();
  Start(std::make_unique<GlRenderer>(W, H));
  Camera* camera = MakeCamera();
  MakeFloor();
  GameObject* crate = GameObject::Create("Crate");
  crate->transform().SetPosition({0.0f, 0.5f, 0.0f});
  crate->AddComponent<MeshRenderer>(MeshKind::Cube, Color(0.2f, 0.3f, 0.9f, 1.0f));
  harness->Step(2);
  ASSERT_EQ(render->framesDrawn(), 2);

  std::string path = TempPath("frame.png");
  ASSERT_TRUE(render->CaptureScreen(path));
  Bitmap image;
  ASSERT_TRUE(PngFile::Read(path, image));
  ASSERT_EQ(image.width, W);
  ASSERT_EQ(image.height, H);
  // Screen y counts up from the bottom while image rows count down from the top, so y = 0 maps to
  // row 479 and y = 479 to row 0.
  auto pixel = [&](Vector3 world) {
    Vector3 s = camera->WorldToScreenPoint(world);
    return image.Pixel(static_cast<int>(s.x), H - 1 - static_cast<int>(s.y));  // PNG rows from the top
  };
  // Three floor points to the sides of the crate, which stands at the origin, so that none of them
  // samples the crate itself.
  for (Vector3 spot : {Vector3(2.5f, 0, 2), Vector3(-2, 0, 3), Vector3(1.5f, 0, -2)}) {
    const std::uint8_t* p = pixel(spot);
    // The floor colour times 0.96 gives about 191, 152 and 98 for red, green and blue. The margin
    // of 22 levels leaves room for shading, yet still tells the floor from the blue crate.
    EXPECT_NEAR(p[0], Floor.r * 255 * 0.96f, 22) << spot.x << "," << spot.z;
    EXPECT_NEAR(p[1], Floor.g * 255 * 0.96f, 22);
    EXPECT_NEAR(p[2], Floor.b * 255 * 0.96f, 22);
  }
  const std::uint8_t* top = pixel({0.0f, 1.0f, 0.0f});
  // On the floor red exceeds blue by roughly 93 levels, so a pixel where blue leads by more than
  // 60 can't be floor.
  EXPECT_GT(top[2], top[0] + 60) << "the crate shows blue, not floor";
  // Not blank: the sky, the floor and the crate all show.
  const std::uint8_t* sky = image.Pixel(W / 2, 2);
  // The background isn't shaded like the meshes, so it has to match within 2 levels, not 22.
  EXPECT_NEAR(sky[2], camera->backgroundColor.b * 255, 2);
}

TEST_F(RenderSystemTest, GathersDrawnComponentsOnlyWhileEnabledAndActive) {
  StartNull();
  MakeCamera();
  GameObject* a = GameObject::Create("A");
  MeshRenderer* ra = a->AddComponent<MeshRenderer>(MeshKind::Sphere, Color(1, 0, 0, 1));
  GameObject* b = GameObject::Create("B");
  b->AddComponent<MeshRenderer>(MeshKind::Cone);
  SceneDrawList list;
  render->GatherScene(Camera::main(), list);
  EXPECT_TRUE(list.hasCamera);
  EXPECT_EQ(list.meshes.size(), 2u);

  // The two ways of hiding are tried together: one renderer is switched off as a component, the
  // other through its object. The same list is passed in again, so an empty result also shows that
  // GatherScene clears the entries of the previous call.
  ra->SetEnabled(false);
  b->SetActive(false);
  render->GatherScene(Camera::main(), list);
  EXPECT_TRUE(list.meshes.empty());

  ra->SetEnabled(true);
  b->SetActive(true);
  Destroy(b);
  harness->Step(1);  // destruction happens at the end of the frame
  render->GatherScene(Camera::main(), list);
  ASSERT_EQ(list.meshes.size(), 1u);
  EXPECT_EQ(list.meshes[0].mesh, MeshKind::Sphere);
  EXPECT_EQ(list.meshes[0].color, Color(1, 0, 0, 1));

  // A null camera is accepted and only clears hasCamera. Tests below that look just at meshes,
  // outlines, sprites or particles pass null for that reason.
  render->GatherScene(nullptr, list);
  EXPECT_FALSE(list.hasCamera);
}

TEST_F(RenderSystemTest, MeshesFollowTheirWorldTransform) {
  StartNull();
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({5, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("Child", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  child->AddComponent<MeshRenderer>();
  SceneDrawList list;
  render->GatherScene(nullptr, list);
  ASSERT_EQ(list.meshes.size(), 1u);
  // The parent's scale applies to the child's offset as well as its size: the centre is 5 + 2 * 1
  // = 7, and the point 0.5 along the child's x axis is 5 + 2 * 1.5 = 8.
  Vector4 centre = list.meshes[0].model * Vector4(0, 0, 0, 1);
  EXPECT_NEAR(centre.x, 7.0f, 1e-5f);
  Vector4 corner = list.meshes[0].model * Vector4(0.5f, 0, 0, 1);
  EXPECT_NEAR(corner.x, 8.0f, 1e-5f);
}

TEST_F(RenderSystemTest, AnOutlineRingsEveryActiveMeshOfItsTreeWhileEnabled) {
  StartNull();
  GameObject* guest = GameObject::Create("Guest");
  guest->AddComponent<MeshRenderer>(MeshKind::Capsule);
  GameObject* hat = GameObject::Create("Hat", &guest->transform());
  hat->AddComponent<MeshRenderer>(MeshKind::Cylinder);
  GameObject* hidden = GameObject::Create("Hidden", &guest->transform());
  hidden->AddComponent<MeshRenderer>(MeshKind::Sphere);
  hidden->SetActive(false);
  // This cube stands outside the guest's tree, so it must be drawn without a ring; the inactive
  // sphere inside the tree gets neither a ring nor a mesh entry.
  GameObject::Create("Other")->AddComponent<MeshRenderer>(MeshKind::Cube);
  Outline* outline = guest->AddComponent<Outline>(Color(0, 1, 0, 1), 5.0f);

  SceneDrawList list;
  render->GatherScene(nullptr, list);
  ASSERT_EQ(list.outlines.size(), 2u);
  for (const OutlineItem& o : list.outlines) {
    EXPECT_TRUE(o.mesh == MeshKind::Capsule || o.mesh == MeshKind::Cylinder);
    EXPECT_EQ(o.color, Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(o.width, 5.0f);
  }
  outline->SetEnabled(false);
  render->GatherScene(nullptr, list);
  EXPECT_TRUE(list.outlines.empty());
  // Switching the outline off removes the rings but not the meshes: capsule, cylinder and cube
  // remain, and the hidden sphere is still left out.
  EXPECT_EQ(list.meshes.size(), 3u);
}

TEST_F(RenderSystemTest, SpritesAreScaledToTheirSize) {
  StartNull();
  GameObject* mask = GameObject::Create("Mask");
  mask->transform().SetPosition({0, 2, 0});
  auto* sprite = mask->AddComponent<SpriteRenderer>(Color(0, 0, 0, 0.6f), Vector2(4, 3));
  sprite->sortingOrder = 5;
  SceneDrawList list;
  render->GatherScene(nullptr, list);
  ASSERT_EQ(list.sprites.size(), 1u);
  // The corner (0.5, 0.5) of the unit quad is scaled by the 4 x 3 size and then moved up by 2,
  // giving x = 0.5 * 4 = 2 and y = 2 + 0.5 * 3 = 3.5.
  Vector4 corner = list.sprites[0].model * Vector4(0.5f, 0.5f, 0, 1);
  EXPECT_NEAR(corner.x, 2.0f, 1e-5f);
  EXPECT_NEAR(corner.y, 3.5f, 1e-5f);
  EXPECT_EQ(list.sprites[0].sortingOrder, 5);
}

TEST_F(RenderSystemTest, LiveParticlesOfBurstsAreDrawnWhereTheyAre) {
  StartNull();
  ParticleSettings settings;
  settings.count = 12;
  // Equal limits give every particle the same half-second life, so all 12 are still alive after
  // two frames and all are gone after the full second stepped at the end.
  settings.lifetimeMin = settings.lifetimeMax = 0.5f;
  settings.worldSpace = false;  // local particles follow their object
  GameObject* burst = GameObject::Create("Burst");
  burst->transform().SetPosition({10, 0, 0});
  ParticleSystem* system = burst->AddComponent<ParticleSystem>(settings);
  harness->Step(2);
  ASSERT_EQ(system->particleCount(), 12);
  SceneDrawList list;
  render->GatherScene(nullptr, list);
  ASSERT_EQ(list.particles.size(), 12u);
  for (std::size_t i = 0; i < list.particles.size(); ++i) {
    // Gathered particles keep the order of the system's own list, so they can be compared index by
    // index. Their positions are local to the burst at x = 10, hence the added 10.
    const Particle& p = system->particles()[i];
    EXPECT_NEAR(list.particles[i].position.x, 10.0f + p.position.x, 1e-4f);
    EXPECT_FLOAT_EQ(list.particles[i].size, p.size);
  }
  harness->StepSeconds(1.0f);  // the burst has ended and removed itself
  render->GatherScene(nullptr, list);
  EXPECT_TRUE(list.particles.empty());
}

TEST_F(RenderSystemTest, TheInterfaceArrivesInFramePixels) {
  StartNull();
  Canvas* canvas = UiObjects::CreateScreenCanvas("Canvas");
  Image* image = UiObjects::CreateImage("Coin", canvas->transform(), {200, 100}, Color(1, 0.8f, 0, 1));
  image->SetSprite("Circle");
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(FillMethod::Radial360);
  image->SetFillAmount(0.4f);
  Text* text = UiObjects::CreateText("Label", canvas->transform(), {400, 80}, "Coins");
  text->SetFontSize(40);
  harness->Step(1);

  OverlayDrawList overlay;
  render->GatherOverlay(W, H, overlay);
  ASSERT_EQ(overlay.quads.size(), 1u);
  ASSERT_EQ(overlay.texts.size(), 1u);
  // Quads and texts are kept in separate lists; order records how they interleave, so that a later
  // element is painted over an earlier one whatever its kind.
  ASSERT_EQ(overlay.order.size(), 2u);
  EXPECT_EQ(overlay.order[0].kind, OverlayDrawList::Kind::Quad);  // drawn before the later label

  // A 270 x 480 screen shows the 1080 x 1920 reference layout at a quarter: 200 x 100 becomes 50 x 25,
  // centred.
  const OverlayQuad& q = overlay.quads[0];
  EXPECT_NEAR(q.corners[0].x, 135 - 25, 0.01f);
  EXPECT_NEAR(q.corners[0].y, 240 - 12.5f, 0.01f);
  EXPECT_NEAR(q.corners[2].x, 135 + 25, 0.01f);
  EXPECT_NEAR(q.corners[2].y, 240 + 12.5f, 0.01f);
  EXPECT_NEAR(q.corners[1].x, 135 + 25, 0.01f);  // counter-clockwise: lower right second
  EXPECT_NEAR(q.corners[1].y, 240 - 12.5f, 0.01f);
  // The sprite name given to the image has become the library's id by the time the quad is
  // gathered.
  EXPECT_EQ(q.sprite, SpriteLibrary::Find("Circle"));
  EXPECT_EQ(q.fill, OverlayFill::Radial);
  EXPECT_FLOAT_EQ(q.fillAmount, 0.4f);
  EXPECT_EQ(q.color, Color(1, 0.8f, 0, 1));

  const OverlayText& t = overlay.texts[0];
  // At a quarter scale the font size of 40 becomes 10 pixels and the 400 wide rectangle becomes
  // 100.
  EXPECT_NEAR(t.pixelSize, 10.0f, 0.01f);
  EXPECT_NEAR(t.size.x, 100.0f, 0.01f);
  EXPECT_EQ(*t.text, "Coins");

  // Drawn at twice the screen's size, everything doubles.
  render->GatherOverlay(2 * W, 2 * H, overlay);
  // The list is read afresh here instead of through q and t, because gathering again refills the
  // vectors those references point into. The right edge goes from 160 to 320.
  EXPECT_NEAR(overlay.quads[0].corners[2].x, 2 * (135 + 25), 0.01f);
  EXPECT_NEAR(overlay.texts[0].pixelSize, 20.0f, 0.01f);

  image->gameObject().SetActive(false);
  harness->Step(1);
  render->GatherOverlay(W, H, overlay);
  EXPECT_TRUE(overlay.quads.empty());
}

TEST_F(RenderSystemTest, AShrinkingTextIsDrawnSmallerOnlyWhenItIsWiderThanItsRectangle) {
  StartNull();
  Canvas* canvas = UiObjects::CreateScreenCanvas("Canvas");
  Text* fits = UiObjects::CreateText("Short", canvas->transform(), {400, 80}, "9000");
  // This label and the next share their string, font size and rectangle, so shrinking is the only
  // difference between them. Texts are gathered in creation order, which the indices 0, 1 and 2
  // below depend on.
  Text* wide = UiObjects::CreateText("Long", canvas->transform(), {200, 80}, "123.456k coins");
  Text* plain = UiObjects::CreateText("Plain", canvas->transform(), {200, 80}, "123.456k coins");
  for (Text* t : {fits, wide, plain}) t->SetFontSize(40);
  fits->SetShrinkToFit(true);
  wide->SetShrinkToFit(true);
  harness->Step(1);

  OverlayDrawList overlay;
  render->GatherOverlay(W, H, overlay);
  ASSERT_EQ(overlay.texts.size(), 3u);
  EXPECT_NEAR(overlay.texts[0].pixelSize, 10.0f, 0.01f);  // a quarter of 40: it fits as it is
  EXPECT_NEAR(overlay.texts[2].pixelSize, 10.0f, 0.01f);  // too wide, but not asked to shrink
  const OverlayText& shrunk = overlay.texts[1];
  EXPECT_LT(shrunk.pixelSize, 10.0f);
  // Measured at its reduced size, the string has to fit the 50 pixels that its 200 wide rectangle
  // covers on this screen.
  EXPECT_LE(render->renderer().MeasureText(*shrunk.text, shrunk.pixelSize, false).x, shrunk.size.x);
}

TEST_F(RenderSystemTest, NullCapturesAreBlankImagesOfTheRightSize) {
  StartNull();
  Camera* camera = MakeCamera();
  harness->Step(1);
  Bitmap image;
  ASSERT_TRUE(render->CaptureScreen(TempPath("screen.png")));
  ASSERT_TRUE(PngFile::Read(TempPath("screen.png"), image));
  EXPECT_EQ(image.width, W);
  EXPECT_EQ(image.height, H);
  // With a target texture the capture takes its size from the texture, not from the window, so the
  // picture is 64 x 48 rather than 270 x 480.
  camera->targetTexture = std::make_shared<RenderTexture>(RenderTexture{64, 48});
  ASSERT_TRUE(render->CaptureCamera(*camera, TempPath("camera.png")));
  ASSERT_TRUE(PngFile::Read(TempPath("camera.png"), image));
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 48);
}

TEST_F(RenderSystemTest, ACameraCaptureShowsOnlyWhatThatCameraSees) {
  VELMORA_REQUIRE_GL();
  Start(std::make_unique<GlRenderer>(W, H));
  MakeCamera();
  MakeFloor();
  GameObject* shot = GameObject::Create("Food camera");
  // The camera isn't rotated, so it looks along +z straight at the dish 3 units ahead, which
  // therefore lands in the middle of the picture. Both stand 50 units along x from the main scene,
  // keeping the floor out of the shot.
  shot->transform().SetPosition({50.0f, 1.0f, -3.0f});
  Camera* foodCamera = shot->AddComponent<Camera>();
  foodCamera->backgroundColor = {1, 1, 1, 1};
  foodCamera->targetTexture = std::make_shared<RenderTexture>(RenderTexture{96, 96});
  GameObject* dish = GameObject::Create("Dish");
  dish->transform().SetPosition({50.0f, 1.0f, 0.0f});
  dish->AddComponent<MeshRenderer>(MeshKind::Sphere, Color(0.9f, 0.2f, 0.1f, 1));
  harness->Step(1);
  ASSERT_TRUE(render->CaptureCamera(*foodCamera, TempPath("dish.png")));
  Bitmap image;
  ASSERT_TRUE(PngFile::Read(TempPath("dish.png"), image));
  ASSERT_EQ(image.width, 96);
  const std::uint8_t* centre = image.Pixel(48, 48);
  EXPECT_GT(centre[0], 60);
  // Comparing channels tests the hue and not the brightness: the dish's red is 4.5 times its
  // green, and shading that dims both alike keeps that ratio.
  EXPECT_GT(centre[0], 2 * centre[1]) << "the red dish fills the middle";
  const std::uint8_t* corner = image.Pixel(2, 2);
  // Exact white in the corner shows that this camera's own background was used and that nothing of
  // the main camera's view got in.
  EXPECT_EQ(corner[0], 255) << "white background around the dish";
  EXPECT_EQ(corner[1], 255);
}

TEST_F(RenderSystemTest, NothingIsDrawnWhileDrawingIsPaused) {
  StartNull();
  harness->Step(3);
  // Skipping unchanged frames is off unless asked for, so three identical frames count as three.
  EXPECT_EQ(render->framesDrawn(), 3);
  render->SetDrawingPaused(true);
  harness->Step(3);
  EXPECT_EQ(render->framesDrawn(), 3);
  render->SetDrawingPaused(false);
  harness->Step(1);
  // One step after resuming adds exactly one frame; those missed during the pause aren't made up.
  EXPECT_EQ(render->framesDrawn(), 4);
}

// A window's screen at rest: a frame that would show what the last one showed is not drawn; a moved
// mesh, a changed text, a redraw asked for (the window uncovered) and drawing resumed each draw again.
TEST_F(RenderSystemTest, UnchangedFramesAreSkippedWhenAskedAndAnyChangeDrawsAgain) {
  StartNull();
  render->SetSkipUnchangedFrames(true);
  MakeCamera();
  GameObject* floor = MakeFloor();
  Canvas* canvas = UiObjects::CreateScreenCanvas("HUD");
  Text* label = UiObjects::CreateText("Coins", canvas->transform(), {400, 80}, "120");
  harness->Step(1);
  // The first frame has nothing before it to match, so it is drawn; the count is taken afterwards
  // as the mark for the frames at rest.
  const int first = render->framesDrawn();
  EXPECT_TRUE(render->frameDrawn());
  harness->Step(3);
  EXPECT_EQ(render->framesDrawn(), first);
  EXPECT_FALSE(render->frameDrawn());

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes run in this order on one scene and are never undone, so each must differ from the
  // state the previous one left behind, or its frame would be skipped.
  const Change changes[] = {
      {"a mesh moved", [&] { floor->transform().SetPosition({0.0f, -0.01f, 0.0f}); }},
      {"a mesh recoloured", [&] { floor->GetComponent<MeshRenderer>()->color = Color(0.2f, 0.3f, 0.4f, 1.0f); }},
      {"a text changed", [&] { label->SetText("125"); }},
      {"a redraw asked for", [&] { render->RequestRedraw(); }},
      {"drawing resumed", [&] {
         // Nothing in the scene changes here: the paused step draws nothing, and resuming alone
         // has to bring the one new frame. That keeps the expected count at before + 1 even though
         // this change steps the harness itself.
         render->SetDrawingPaused(true);
         harness->Step(1);
         render->SetDrawingPaused(false);
       }},
  };
  for (const Change& change : changes) {
    const int before = render->framesDrawn();
    change.make();
    harness->Step(1);
    EXPECT_EQ(render->framesDrawn(), before + 1) << change.what;
    // Two more quiet frames show that the new state has become the one compared against, and that
    // a requested redraw is used up by a single frame.
    harness->Step(2);
    EXPECT_EQ(render->framesDrawn(), before + 1) << change.what << ", then at rest";
  }
}

}  // namespace
