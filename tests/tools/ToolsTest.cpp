// The developer tools: the test canvas, the camera's field of view for the
// screen, the pinned rotation and the camera of world canvases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
#include "tools/TestCanvas.h"
#include "tools/WorldCanvasInitializer.h"

namespace {

class Tools : public ::testing::Test {
protected:
  VelmoraTest::Harness harness;
};

TEST_F(Tools, TheTestCanvasAddsTheTypedAmountAndPassesBadTextOn) {
  Platform::GameObject* object = Platform::GameObject::Create("Test", nullptr, false);
  auto* wallet = object->AddComponent<VelmoraCurrency::CurrencyPresenter>("Coins", nullptr);
  object->AddComponent<Platform::RectTransform>();
  auto* label = object->AddComponent<Platform::Text>();
  auto* field = object->AddComponent<Platform::InputField>(label);
  auto* add = object->AddComponent<Platform::Button>();
  object->AddComponent<VelmoraUtils::TestCanvas>(wallet, field, add);
  object->SetActive(true);
  const Platform::BigInteger start = wallet->Model().Value();
  field->SetText("1.5k");
  add->Press();
  EXPECT_EQ(wallet->Model().Value(), start + Platform::BigInteger(1500));
  field->SetText("many");
  EXPECT_ANY_THROW(add->Press());
  EXPECT_EQ(wallet->Model().Value(), start + Platform::BigInteger(1500));
}

TEST(CameraFov, WidensInProportionOnNarrowerScreens) {
  struct Case {
    int width, height;
    float fov;
  };
  const Case cases[] = {{1080, 1920, 60.0f}, {1080, 2340, 73.125f}, {1920, 1080, 60.0f * 0.5625f * 0.5625f}};
  for (const Case& c : cases) EXPECT_NEAR(VelmoraUtils::CameraFovByResolution::FovFor(c.width, c.height), c.fov, 1e-4f);
}

TEST(CameraFov, SetsTheMainCameraOnTheFirstFrame) {
  VelmoraTest::Harness harness(1, 1080, 2340);
  Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Platform::Camera>();
  cameraObject->AddComponent<VelmoraUtils::CameraFovByResolution>();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
  harness.Step(1);
  EXPECT_NEAR(camera->fieldOfView, 73.125f, 1e-4f);
}

TEST_F(Tools, FixedRotationHoldsTheWorldRotationUnderATurningParent) {
  Platform::GameObject* parent = Platform::GameObject::Create("Parent");
  Platform::GameObject* child = Platform::GameObject::Create("Label", &parent->transform());
  child->AddComponent<VelmoraUtils::FixedRotation>(Platform::Vector3(30.0f, 0.0f, 0.0f));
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
  harness.Step(1);
  Platform::GameObject* second = Platform::GameObject::Create("Second camera");
  auto* secondCamera = second->AddComponent<Platform::Camera>();
  EXPECT_EQ(makeCanvas(Platform::RenderMode::WorldSpace)->worldCamera(), secondCamera);
}

}  // namespace
