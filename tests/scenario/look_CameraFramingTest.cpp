// Every shipped restaurant's camera keeps the floor's play in view on a portrait phone screen: each
// buy zone's marker and price sign on a new game, and once everything is bought each chair, chef and
// waiting guest with the marks over its head, all inside the screen with a margin and below the wallet.
#include <filesystem>
#include <sstream>

#include "GuestScenario.h"
#include "buyzone/BuyZoneView.h"
#include "platform/physics/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

using GuestScenario::Fixture;
using Platform::Vector2;
using Platform::Vector3;

// Reference pixels of a 1080 x 1920 frame. The wallet and the map button take the top band.
constexpr float Margin = 16.0f;
constexpr float TopBand = 250.0f;

// The level files beside the game's content root; while the tests are listed the content root may not
// be set yet, so the repository's own folder stands in.
std::vector<std::string> ShippedLevels() {
  namespace fs = std::filesystem;
  fs::path folder = VelmoraLevels::LevelLoader::ContentRoot() / "levels";
  if (!fs::is_directory(folder)) folder = fs::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "levels";
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") paths.push_back("content/levels/" + entry.path().filename().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

class CameraFraming : public Fixture, public ::testing::WithParamInterface<std::string> {
protected:
  void Start(bool everythingBought) {
    harness = std::make_unique<VelmoraTest::Harness>(5);
    Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
    VelmoraLevels::LevelLoader::Install();
    if (everythingBought) {
      // Load once to learn the zones, then mark them all bought and load again.
      ASSERT_TRUE(Platform::SceneManager::LoadScene(GetParam()));
      harness->Step(1);
      for (auto* zone : All<VelmoraBuyZone::BuyZonePresenter>(true)) Platform::Prefs::SetString(zone->GUID(), "0");
    }
    ASSERT_TRUE(Platform::SceneManager::LoadScene(GetParam()));
    harness->Step(2);
  }

  // Every drawn shape and every world panel of the object's tree must land on the screen.
  void ExpectInView(const Platform::GameObject& object, const std::string& what) {
    std::vector<Platform::MeshRenderer*> meshes;
    object.GetComponentsInChildren(meshes, true);
    for (const auto* mesh : meshes) {
      const Platform::Matrix4 m = mesh->transform().localToWorldMatrix();
      for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        Check(Vector3(m * Platform::Vector4(local, 1.0f)), what + " / " + mesh->gameObject().Name());
      }
    }
    std::vector<Platform::Canvas*> canvases;
    object.GetComponentsInChildren(canvases, true);
    for (const auto* canvas : canvases) {
      if (canvas->renderMode() != Platform::RenderMode::WorldSpace) continue;
      const auto* rect = canvas->GetComponent<Platform::RectTransform>();
      if (!rect) continue;
      const Vector2 half = rect->sizeDelta() * 0.5f;
      for (int corner = 0; corner < 4; ++corner) {
        const Vector3 local((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y, 0.0f);
        Check(canvas->transform().TransformPoint(local), what + " / " + canvas->gameObject().Name());
      }
    }
    ++checked;
  }

  void Check(Vector3 world, const std::string& what) {
    const Platform::Camera& camera = *Platform::Camera::main();
    const Vector3 p = camera.WorldToScreenPoint(world);
    const float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
    if (p.z > 0.0f && p.x >= Margin && p.x <= w - Margin && p.y >= Margin && p.y <= h - TopBand) return;
    for (const std::string& line : outside) {
      if (line.rfind(GetParam() + ": " + what + " at", 0) == 0) return;  // one line per part
    }
    std::ostringstream where;
    where << GetParam() << ": " << what << " at (" << p.x << ", " << p.y << ") of " << w << " x " << h;
    outside.push_back(where.str());
  }

  void ExpectNothingOutside() {
    for (const std::string& line : outside) ADD_FAILURE() << line;
  }

  int checked = 0;
  std::vector<std::string> outside;
};

TEST_P(CameraFraming, EveryBuyZoneOfANewGameIsInView) {
  Start(false);
  // Zones that show only later in the game count too.
  for (auto* view : All<VelmoraBuyZone::BuyZoneView>(true)) ExpectInView(view->gameObject(), view->gameObject().Name());
  EXPECT_GT(checked, 3);
  ExpectNothingOutside();
}

TEST_P(CameraFraming, ChairsChefsAndEveryWaitingGuestOfAFullyBoughtFloorAreInView) {
  Start(true);
  for (auto* chair : Chairs()) ExpectInView(chair->gameObject(), "chair " + chair->GUID());
  for (auto* chef : All<VelmoraPresenter::ChefPresenter>()) ExpectInView(chef->gameObject(), chef->gameObject().Name());
  // Fill every waiting slot with a guest standing there.
  const std::size_t slots = Slots().size();
  ASSERT_GT(slots, 0u);
  auto waiting = [&] {
    std::vector<VelmoraPresenter::GuestPresenter*> found;
    for (auto* guest : Guests()) {
      if (guest->IsWaiting() && AtRest(*guest)) found.push_back(guest);
    }
    return found;
  };
  ASSERT_TRUE(StepUntil([&] { return waiting().size() == slots; }, 300.0f)) << "every slot holds a waiting guest";
  for (auto* guest : waiting()) ExpectInView(guest->gameObject(), "waiting guest");
  EXPECT_EQ(checked, static_cast<int>(Chairs().size() + All<VelmoraPresenter::ChefPresenter>().size() + slots));
  ExpectNothingOutside();
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, CameraFraming, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });

}  // namespace
