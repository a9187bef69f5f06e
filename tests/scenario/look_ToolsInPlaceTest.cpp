// The small scene tools where the game uses them: the level camera's angle fitted to the screen's
// shape (and refitted when the window changes shape), every world panel drawn through the main camera,
// the chef's count bubble kept turned to the camera whichever way the chef stands, and the test canvas
// adding typed amounts to the wallet.
#include "KitchenScenario.h"
#include "levels/KitchenTemplates.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tools/CameraFovByResolution.h"
#include "tools/TestCanvasPanel.h"

namespace {

class ToolsInPlace : public KitchenScenario::Fixture {};

// The middle of a screen-canvas element, where a tap lands on it.
Platform::Vector2 MiddleOf(const Platform::GameObject& element) {
  Platform::Vector3 corners[4];
  element.GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
  const Platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  return {middle.x, middle.y};
}

TEST(LevelCamera, TheDesignedAngleIsFittedToTheScreensShape) {
  struct Case {
    int width, height;
    float fov;  // restaurant one is designed at 50 degrees; 0 for a taller phone (see below)
  };
  const Case cases[] = {
      {1080, 1920, 50.0f},  // the design
      {540, 960, 50.0f},    // the window, same shape
      {1080, 2340, 0.0f},   // a taller phone
      {390, 844, 0.0f},
      {1920, 1080, 50.0f},  // wider than the design: the designed angle stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    VelmoraTest::Harness harness(7, c.width, c.height);
    VelmoraLevels::LevelLoader::Install();
    ASSERT_TRUE(Platform::SceneManager::LoadScene(KitchenScenario::LevelPath));
    harness.Step(1);
    const Platform::Camera* camera = Platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    if (c.fov > 0.0f) {
      EXPECT_NEAR(camera->fieldOfView, c.fov, 1e-2f);
      continue;
    }
    // Wider than designed, but no wider than showing the whole floor's width needs, and every buy
    // spot stands wholly on the screen.
    const float wholeWidth = VelmoraUtils::CameraFovByResolution::FovFor(c.width, c.height, 50.0f);
    EXPECT_GT(camera->fieldOfView, 50.0f);
    EXPECT_LE(camera->fieldOfView, wholeWidth + 1e-3f);
    std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
    Platform::FindObjectsOfType(zones, true);
    ASSERT_FALSE(zones.empty());
    for (const auto* zone : zones) {
      for (const float dx : {-0.65f, 0.65f}) {
        for (const float dz : {-0.65f, 0.65f}) {
          const Platform::Vector3 p = camera->WorldToScreenPoint(zone->transform().position() + Platform::Vector3(dx, 0.0f, dz));
          EXPECT_TRUE(p.x >= 0.0f && p.x <= static_cast<float>(c.width) && p.y >= 0.0f && p.y <= static_cast<float>(c.height))
              << zone->GUID() << " at " << p.x << ", " << p.y;
        }
      }
    }
  }
}

TEST_F(ToolsInPlace, AWindowThatChangesShapeRefitsTheCamera) {
  harness->Step(1);
  EXPECT_NEAR(Platform::Camera::main()->fieldOfView, 50.0f, 1e-4f);
  const Platform::Vector3 designed = Platform::Camera::main()->transform().position();
  Platform::Screen::SetSize(500, 1000);
  harness->Step(1);
  EXPECT_GT(Platform::Camera::main()->fieldOfView, 50.0f) << "a taller window is refitted";
  EXPECT_LE(Platform::Camera::main()->fieldOfView, 50.0f * 0.5625f / 0.5f + 1e-3f);
  Platform::Screen::SetSize(1080, 1920);
  harness->Step(1);
  EXPECT_NEAR(Platform::Camera::main()->fieldOfView, 50.0f, 1e-4f) << "and back to the design";
  EXPECT_EQ(Platform::Camera::main()->transform().position(), designed);
}

TEST_F(ToolsInPlace, EveryWorldPanelOfTheFloorIsDrawnThroughTheMainCamera) {
  // Everything bought, so chairs (with their coin labels), chefs (bubbles) and guests (marks) exist.
  harness->Step(1);
  for (auto* zone : All<VelmoraBuyZone::BuyZonePresenter>()) Platform::Prefs::SetString(zone->GUID(), "0");
  LoadLevel();
  harness->StepSeconds(20.0f);
  int world = 0;
  for (auto* canvas : All<Platform::Canvas>()) {
    if (canvas->renderMode() != Platform::RenderMode::WorldSpace) continue;
    ++world;
    EXPECT_EQ(canvas->worldCamera(), Platform::Camera::main()) << canvas->gameObject().Name();
  }
  EXPECT_GT(world, 20);
}

TEST_F(ToolsInPlace, TheChefsBubbleFacesTheCameraWhicheverWayTheChefStands) {
  harness->Step(1);
  VelmoraPresenter::ChefPresenter* chef = Chef("sushi");
  ASSERT_NE(chef, nullptr);
  Platform::Transform* bubble = chef->transform().Find(VelmoraLevels::KitchenTemplates::Dialog);
  ASSERT_NE(bubble, nullptr);
  for (float turn : {0.0f, 90.0f, -45.0f}) {
    chef->transform().SetEulerAngles(Platform::Vector3(0.0f, turn, 0.0f));
    harness->Step(1);
    const Platform::Vector3 forward = bubble->forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f) << turn;
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f) << turn;
  }
}

TEST_F(ToolsInPlace, TheTestCanvasAddsWhatIsTypedAndShowsWhatItCannotRead) {
  harness->Step(1);
  VelmoraUtils::TestCanvas& panel = VelmoraUtils::TestCanvasPanel::Build(Wallet());
  harness->Step(1);
  auto* add = panel.gameObject().GetComponentInChildren<Platform::Button>();
  auto* field = panel.gameObject().transform().Find("Strip")->Find("Amount")->gameObject().GetComponent<Platform::InputField>();
  ASSERT_NE(add, nullptr);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "1k");
  auto type = [this, field](const char* text) {
    harness->TapScreen(MiddleOf(field->gameObject()));
    Platform::Input::TypeText(text);
    harness->Step(1);
  };

  const Platform::BigInteger start = Wallet().Model().Value();
  harness->TapScreen(MiddleOf(add->gameObject()));
  EXPECT_EQ(Wallet().Model().Value(), start + Platform::BigInteger(1000)) << "one press adds once";
  // Capitals and lower case are different suffixes: M a million, m a letter word far beyond.
  type("\b\b2.5M");
  EXPECT_EQ(field->text(), "2.5M");
  harness->TapScreen(MiddleOf(add->gameObject()));
  EXPECT_FALSE(field->isFocused()) << "the tap on Add ended the typing";
  EXPECT_EQ(Wallet().Model().Value(), start + Platform::BigInteger(2501000));
  Platform::Input::TypeText("9");
  harness->Step(1);
  EXPECT_EQ(field->text(), "2.5M") << "typed without the focus";

  type("x");
  harness->TapScreen(MiddleOf(add->gameObject()));
  EXPECT_EQ(Wallet().Model().Value(), start + Platform::BigInteger(2501000));
  EXPECT_NE(field->text(), "2.5Mx") << "the error is shown in the field";
}

}  // namespace
