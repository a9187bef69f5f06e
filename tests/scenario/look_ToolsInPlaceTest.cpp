// The small scene tools where the game uses them: the level camera fitted to the screen's shape (and
// refitted when the window changes shape), every world panel drawn through the main camera,
// the chef's count bubble kept turned to the camera whichever way the chef stands, and the test canvas
// adding typed amounts to the wallet.
#include <map>
#include <string>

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

// How wide a zone's pad is drawn on average, in pixels, and whether every pad stands wholly inside
// the part of the screen the interface leaves free.
struct PadLook {
  float width = 0.0f;
  bool allInside = true;
  std::string outside;
};

PadLook LookAtPads(const VelmoraUtils::ScreenArea& area) {
  PadLook look;
  const Platform::Camera* camera = Platform::Camera::main();
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  Platform::FindObjectsOfType(zones, true);
  for (const auto* zone : zones) {
    Platform::Vector2 low(1e9f), high(-1e9f);
    for (const float dx : {-0.65f, 0.65f}) {
      for (const float dz : {-0.65f, 0.65f}) {
        const Platform::Vector3 p = camera->WorldToScreenPoint(zone->transform().position() + Platform::Vector3(dx, 0.0f, dz));
        low = glm::min(low, Platform::Vector2(p));
        high = glm::max(high, Platform::Vector2(p));
      }
    }
    look.width += (high.x - low.x) / static_cast<float>(zones.size());
    if (low.x < area.left || low.y < area.bottom || high.x > area.right || high.y > area.top) {
      look.allInside = false;
      look.outside += zone->GUID() + " ";
    }
  }
  return look;
}

// A screen turned on its side shows the floor as large as the upright one: the view turns with it
// (a landscape phone once saw the floor as a thin strip at half the size), and the floor always stands
// below the top bar.
TEST(LevelCamera, TheFloorFillsTheScreenAtEveryShape) {
  struct Case {
    int width, height;
    bool turned;
  };
  const Case cases[] = {{390, 844, false}, {844, 390, true}, {1080, 1920, false}, {1920, 1080, true}, {820, 1180, false}};
  std::map<std::pair<int, int>, float> padWidth;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    VelmoraTest::Harness harness(7, c.width, c.height);
    VelmoraLevels::LevelLoader::Install();
    ASSERT_TRUE(Platform::SceneManager::LoadScene(KitchenScenario::LevelPath));
    harness.Step(2);
    const Platform::Camera* camera = Platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto* fit = camera->GetComponent<VelmoraUtils::CameraFovByResolution>();
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->Turned(), c.turned);
    EXPECT_LT(fit->FloorArea().top, static_cast<float>(c.height) * 0.97f) << "the top bar keeps its room";
    const PadLook look = LookAtPads(fit->FloorArea());
    EXPECT_TRUE(look.allInside) << look.outside;
    padWidth[{c.width, c.height}] = look.width;
  }
  const auto width = [&](int w, int h) { return padWidth[std::make_pair(w, h)]; };
  EXPECT_GT(width(844, 390), 0.85f * width(390, 844));
  EXPECT_GT(width(1920, 1080), 0.85f * width(1080, 1920));
}

TEST_F(ToolsInPlace, AWindowThatChangesShapeRefitsTheCamera) {
  harness->Step(1);
  const Platform::Transform& camera = Platform::Camera::main()->transform();
  const Platform::Vector3 upright = camera.position();
  const Platform::Vector3 forward = camera.forward();
  Platform::Screen::SetSize(1920, 1080);
  harness->Step(2);
  EXPECT_LT(glm::dot(camera.forward(), forward), 0.9f) << "a wide window turns the view";
  EXPECT_TRUE(Platform::Camera::main()->GetComponent<VelmoraUtils::CameraFovByResolution>()->Turned());
  Platform::Screen::SetSize(1080, 1920);
  harness->Step(2);
  EXPECT_LT(glm::length(camera.position() - upright), 1e-3f) << "and back to the upright view";
  EXPECT_LT(glm::length(camera.forward() - forward), 1e-4f);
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
    EXPECT_LT(glm::length(bubble->forward() - Platform::Camera::main()->transform().forward()), 1e-4f) << turn;
  }
  // And when the view turns with the window.
  Platform::Screen::SetSize(1920, 1080);
  harness->Step(2);
  EXPECT_LT(glm::length(bubble->forward() - Platform::Camera::main()->transform().forward()), 1e-4f);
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
