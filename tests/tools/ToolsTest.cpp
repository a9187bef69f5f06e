// The developer tools: the test canvas, the camera's field of view for the
// screen, the pinned rotation and the camera of world canvases.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "currency/CurrencyPresenter.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "tools/CameraFovByResolution.h"
#include "tools/FixedRotation.h"
#include "tools/FloorFraming.h"
#include "tools/TestCanvas.h"
#include "tools/WorldCanvasInitializer.h"

namespace {

// The harness is a member, so every TEST_F gets its own engine run; tests that need another screen
// size build their own.
class Tools : public ::testing::Test {
protected:
  VelmoraTest::Harness harness;
};

TEST_F(Tools, TheTestCanvasAddsTheTypedAmountAndPassesBadTextOn) {
  // Created inactive so that the wallet, field and button are all in place before SetActive wakes
  // the components together.
  Platform::GameObject* object = Platform::GameObject::Create("Test", nullptr, false);
  auto* wallet = object->AddComponent<VelmoraCurrency::CurrencyPresenter>("Coins", nullptr);
  object->AddComponent<Platform::RectTransform>();
  auto* label = object->AddComponent<Platform::Text>();
  auto* field = object->AddComponent<Platform::InputField>(label);
  auto* add = object->AddComponent<Platform::Button>();
  object->AddComponent<VelmoraUtils::TestCanvas>(wallet, field, add);
  object->SetActive(true);
  // The balance is read first and the checks are relative to it, so the test does not depend on
  // what a new wallet holds.
  const Platform::BigInteger start = wallet->Model().Value();
  field->SetText("1.5k");
  add->Press();
  EXPECT_EQ(wallet->Model().Value(), start + Platform::BigInteger(1500));
  field->SetText("many");
  // The parse error must come out of Press itself, and the balance checked next must still show
  // only the first 1500.
  EXPECT_ANY_THROW(add->Press());
  EXPECT_EQ(wallet->Model().Value(), start + Platform::BigInteger(1500));
}

TEST(CameraFov, WidensInProportionOnNarrowerScreens) {
  struct Case {
    int width, height;
    float fov;
  };
  // The angle itself is scaled, by the screen's height / width over that of 1080 x 1920. For 1080
  // x 2340 this is 60 * 2340 / 1920 = 73.125; for 1920 x 1080 it is 60 * 0.5625 * 0.5625, about
  // 18.98.
  const Case cases[] = {{1080, 1920, 60.0f}, {1080, 2340, 73.125f}, {1920, 1080, 60.0f * 0.5625f * 0.5625f}};
  for (const Case& c : cases) EXPECT_NEAR(VelmoraUtils::CameraFovByResolution::FovFor(c.width, c.height), c.fov, 1e-4f);
}

TEST(CameraFov, SetsTheMainCameraOnTheFirstFrame) {
  VelmoraTest::Harness harness(1, 1080, 2340);
  Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Platform::Camera>();
  cameraObject->AddComponent<VelmoraUtils::CameraFovByResolution>();
  // Adding the component leaves the lens alone; the new angle appears only once a frame has run.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
  harness.Step(1);
  EXPECT_NEAR(camera->fieldOfView, 73.125f, 1e-4f);
}

// The frame placed by FloorFraming, seen through a real camera: every point inside the area, the
// frame touching two opposite edges and centred between the other two.
TEST(FloorFraming, TheFrameFillsTheAreaAndSitsInItsMiddle) {
  struct Case {
    const char* what;
    int width, height;
    // In pixels, in the order left, bottom, right, top: {0, 40, 844, 340} on a screen 390 high
    // leaves 40 free below and 50 above.
    VelmoraUtils::ScreenArea area;
    bool turned;
  };
  const Case cases[] = {
      {"a tall phone, a bar at the top", 390, 844, {0.0f, 0.0f, 390.0f, 780.0f}, false},
      {"a wide phone, bars at the top and bottom", 844, 390, {0.0f, 40.0f, 844.0f, 340.0f}, false},
      {"a wide phone, turned", 844, 390, {0.0f, 0.0f, 844.0f, 340.0f}, true},
      {"a monitor, an area off the middle", 1920, 1080, {300.0f, 100.0f, 1900.0f, 1000.0f}, true},
  };
  // A floor deeper than it is wide, with things standing on it.
  std::vector<Platform::Vector3> points;
  // The eight corners of a box 11 wide, 2.5 high and 16 deep, reaching further towards -z than +z,
  // so centring cannot succeed merely because the points are symmetric.
  for (float x : {-5.5f, 5.5f}) {
    for (float y : {0.0f, 2.5f}) {
      for (float z : {-8.5f, 7.5f}) points.emplace_back(x, y, z);
    }
  }
  points.emplace_back(0.0f, 3.0f, 6.0f);
  // Looks about 61 degrees below the horizontal towards +z. The direction is normalized first
  // because quatLookAtLH expects a unit vector.
  const Platform::Quaternion designed = glm::quatLookAtLH(glm::normalize(Platform::Vector3(0.0f, -22.0f, 12.0f)), Platform::Vector3(0.0f, 1.0f, 0.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One engine run per case with that case's screen size; it ends with the loop body, before the
    // next one starts.
    VelmoraTest::Harness harness(1, c.width, c.height);
    const Platform::Vector2 screen(static_cast<float>(c.width), static_cast<float>(c.height));
    const Platform::Quaternion rotation = c.turned ? VelmoraUtils::FloorFraming::QuarterTurn(designed, 10.0f) : designed;
    const float fov = VelmoraUtils::FloorFraming::VerticalFov(50.0f, screen);
    const VelmoraUtils::Framing framing = VelmoraUtils::FloorFraming::Frame(points, rotation, fov, screen, c.area);
    ASSERT_TRUE(framing.fits);
    Platform::GameObject* object = Platform::GameObject::Create("Camera");
    auto* camera = object->AddComponent<Platform::Camera>();
    // The camera must use the same angle and rotation that Frame was given, or the projected
    // points would not match its result.
    camera->fieldOfView = fov;
    object->transform().SetPositionAndRotation(framing.position, rotation);
    // Starts beyond any real pixel position, so the first projected point replaces both bounds.
    Platform::Vector2 low(1e9f), high(-1e9f);
    for (const Platform::Vector3& p : points) {
      const Platform::Vector3 s = camera->WorldToScreenPoint(p);
      // A point behind the camera can still project to a plausible pixel, so depth is checked
      // before x and y are used.
      ASSERT_GT(s.z, 0.0f);
      low = glm::min(low, Platform::Vector2(s));
      high = glm::max(high, Platform::Vector2(s));
    }
    // Gaps between the points' bounds and the area's edges, positive while inside: with the right
    // edge at 390 and the furthest point at 380, `right` is 10.
    const float left = low.x - c.area.left, right = c.area.right - high.x;
    const float bottom = low.y - c.area.bottom, top = c.area.top - high.y;
    // Half a pixel of overshoot is allowed for rounding.
    EXPECT_GE(std::min(std::min(left, right), std::min(bottom, top)), -0.5f) << "every point inside the area";
    // The view is as close as it can be when the points touch two opposite edges to within a
    // pixel. Which pair that is depends on the shapes of floor and area, so either will do, and
    // the other pair must then show equal gaps.
    const bool acrossFull = left < 1.0f && right < 1.0f, upFull = bottom < 1.0f && top < 1.0f;
    EXPECT_TRUE(acrossFull || upFull) << "left " << left << " right " << right << " bottom " << bottom << " top " << top;
    if (acrossFull) {
      EXPECT_NEAR(bottom, top, 1.0f) << "centred up and down";
    }
    if (upFull) {
      EXPECT_NEAR(left, right, 1.0f) << "centred across";
    }
    EXPECT_GT(framing.pixelsPerMetre, 0.0f);
  }
}

TEST(FloorFraming, TheLensSpansTheScreensLongerSideWithTheDesignedAngle) {
  // On an upright screen the height is the longer side, so the designed angle comes back
  // unchanged.
  EXPECT_FLOAT_EQ(VelmoraUtils::FloorFraming::VerticalFov(50.0f, Platform::Vector2(390.0f, 844.0f)), 50.0f);
  // 844 x 390: tan(h / 2) = tan(25 degrees) * 390 / 844.
  const float wide = VelmoraUtils::FloorFraming::VerticalFov(50.0f, Platform::Vector2(844.0f, 390.0f));
  // Compares tangents of half angles, since those, not the angles, are proportional to the
  // screen's sides. Here 0.4663 * 390 / 844 is about 0.2155, an angle of about 24.3 degrees.
  EXPECT_NEAR(std::tan(glm::radians(wide) * 0.5f), std::tan(glm::radians(25.0f)) * 390.0f / 844.0f, 1e-5f);
}

TEST(FloorFraming, NothingToFrameOrNoRoomIsNoFit) {
  // glm takes w first, so this is the identity: the camera looks along +z, where the points below
  // lie at depths 5 and 6.
  const Platform::Quaternion straight(1.0f, 0.0f, 0.0f, 0.0f);
  const Platform::Vector2 screen(100.0f, 100.0f);
  EXPECT_FALSE(VelmoraUtils::FloorFraming::Frame({}, straight, 50.0f, screen, {0.0f, 0.0f, 100.0f, 100.0f}).fits);
  const std::vector<Platform::Vector3> one{Platform::Vector3(0.0f, 0.0f, 5.0f), Platform::Vector3(1.0f, 1.0f, 6.0f)};
  EXPECT_FALSE(VelmoraUtils::FloorFraming::Frame(one, straight, 50.0f, screen, {0.0f, 60.0f, 100.0f, 100.0f}).fits)
      << "an area beside the screen's middle";
  // An area of no height: bottom and top are both 50, so it touches the screen's middle but has no
  // room.
  EXPECT_FALSE(VelmoraUtils::FloorFraming::Frame(one, straight, 50.0f, screen, {0.0f, 50.0f, 100.0f, 50.0f}).fits);
  // The same points fit once the area is the whole screen, so the two refusals above come from
  // their areas and not from the points.
  EXPECT_TRUE(VelmoraUtils::FloorFraming::Frame(one, straight, 50.0f, screen, {0.0f, 0.0f, 100.0f, 100.0f}).fits);
}

TEST_F(Tools, FixedRotationHoldsTheWorldRotationUnderATurningParent) {
  Platform::GameObject* parent = Platform::GameObject::Create("Parent");
  Platform::GameObject* child = Platform::GameObject::Create("Label", &parent->transform());
  child->AddComponent<VelmoraUtils::FixedRotation>(Platform::Vector3(30.0f, 0.0f, 0.0f));
  // Turning the parent carries the child along; the frame stepped next gives the component its
  // chance to restore the world rotation.
  parent->transform().SetEulerAngles(Platform::Vector3(0.0f, 90.0f, 0.0f));
  harness.Step(1);
  const Platform::Vector3 euler = child->transform().eulerAngles();
  EXPECT_NEAR(euler.x, 30.0f, 1e-3f);
  EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
}

TEST_F(Tools, WorldCanvasesGetTheMainCameraUntilItIsGone) {
  Platform::GameObject* first = Platform::GameObject::Create("First camera");
  auto* firstCamera = first->AddComponent<Platform::Camera>();
  auto makeCanvas = [](Platform::RenderMode mode) {
    // Inactive until the render mode is set, so WorldCanvasInitializer wakes up knowing which kind
    // of canvas it is on.
    Platform::GameObject* object = Platform::GameObject::Create("Canvas", nullptr, false);
    auto* canvas = object->AddComponent<Platform::Canvas>();
    canvas->SetRenderMode(mode);
    object->AddComponent<VelmoraUtils::WorldCanvasInitializer>();
    object->SetActive(true);
    return canvas;
  };
  Platform::Canvas* world = makeCanvas(Platform::RenderMode::WorldSpace);
  EXPECT_EQ(world->worldCamera(), firstCamera);
  Platform::Canvas* screen = makeCanvas(Platform::RenderMode::ScreenSpaceOverlay);
  (void)screen;
  EXPECT_EQ(VelmoraUtils::WorldCanvasInitializer::StoredCamera(), firstCamera);

  Platform::Destroy(first);
  // The step lets the destruction take effect before a second camera exists.
  harness.Step(1);
  Platform::GameObject* second = Platform::GameObject::Create("Second camera");
  auto* secondCamera = second->AddComponent<Platform::Camera>();
  // Only a canvas made after the change is checked: it must get the new camera, not the stored one
  // that was destroyed.
  EXPECT_EQ(makeCanvas(Platform::RenderMode::WorldSpace)->worldCamera(), secondCamera);
}

}  // namespace
