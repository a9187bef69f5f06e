// The food capture scene of the developer tools, run as a developer would: press the button and
// get one picture per dish of the game, each showing that dish alone, with every dish back at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "food_capture/FoodCaptureScene.h"
#include "food_capture/ScrenshotFoodPresenter.h"
#include "levels/LevelsDataBase.h"
#include "platform/core/Exceptions.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "presenter/FoodPresenter.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

// Draws nothing, keeps what each capture was given, and writes a blank picture of the asked size.
class CaptureRecorder final : public Platform::Renderer {
public:
  explicit CaptureRecorder(std::vector<int>* meshesPerCapture) : _meshes(meshesPerCapture) {}
  void Resize(int w, int h) override { _inner.Resize(w, h); }
  int width() const override { return _inner.width(); }
  int height() const override { return _inner.height(); }
  void BeginFrame() override { _inner.BeginFrame(); }
  void DrawScene(const Platform::SceneDrawList& scene) override { _inner.DrawScene(scene); }
  void DrawOverlay(const Platform::OverlayDrawList& overlay) override { _inner.DrawOverlay(overlay); }
  void EndFrame() override { _inner.EndFrame(); }
  bool Capture(const std::string& path) override { return _inner.Capture(path); }
  bool CaptureView(const Platform::SceneDrawList& scene, int w, int h, const std::string& path) override {
    _meshes->push_back(static_cast<int>(scene.meshes.size()));
    return _inner.CaptureView(scene, w, h, path);
  }
  Platform::Vector2 MeasureText(std::string_view text, float size, bool bold) override { return _inner.MeasureText(text, size, bold); }

private:
  Platform::NullRenderer _inner;
  std::vector<int>* _meshes;
};

class FoodCapture : public ::testing::Test {
protected:
  VelmoraTest::Harness harness;
};

TEST_F(FoodCapture, ARunWritesOnePictureOfEachDishAloneAndLeavesThemAllActive) {
  std::vector<int> meshesPerCapture;
  Platform::Engine::AddSystem(Platform::CreateRenderSystem(std::make_unique<CaptureRecorder>(&meshesPerCapture)));
  const auto levels = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  const std::vector<VelmoraUtils::DishIcon> icons = VelmoraUtils::FoodCaptureScene::Icons(*levels);
  ASSERT_GE(icons.size(), 3u);
  const std::string folder = harness.dataDir() + "/icons/";
  fs::create_directories(folder);
  VelmoraUtils::ScrenshotFoodPresenter& capture = VelmoraUtils::FoodCaptureScene::Build(*levels, folder);
  harness.Step(1);
  ASSERT_EQ(capture.Foods().size(), icons.size());

  for (int run = 0; run < 2; ++run) {  // a second run after the first works again
    SCOPED_TRACE(run);
    meshesPerCapture.clear();
    Platform::FindObjectOfType<Platform::Button>()->Press();
    EXPECT_TRUE(capture.IsCapturing());
    EXPECT_THROW(capture.OnMakeButtonClicked(), Platform::InvalidOperationException);
    for (int frame = 0; frame < 100 && capture.IsCapturing(); ++frame) harness.Step(1);
    ASSERT_FALSE(capture.IsCapturing());

    ASSERT_EQ(meshesPerCapture.size(), icons.size());
    // Each picture draws exactly the shapes of its own dish (plate and food), and no stand.
    for (std::size_t i = 0; i < meshesPerCapture.size(); ++i) {
      std::vector<Platform::MeshRenderer*> dishShapes;
      capture.Foods()[i]->gameObject().GetComponentsInChildren(dishShapes);
      EXPECT_GE(dishShapes.size(), 2u);
      EXPECT_EQ(meshesPerCapture[i], static_cast<int>(dishShapes.size())) << icons[i].scenePath << ": " << icons[i].itemID;
    }
    for (const VelmoraUtils::DishIcon& dish : icons) {
      Platform::Bitmap picture;
      ASSERT_TRUE(Platform::PngFile::Read(folder + dish.icon + ".png", picture))
          << dish.scenePath << ": the recipe with itemID \"" << dish.itemID << "\", member icon \"" << dish.icon << "\": no picture written";
      EXPECT_EQ(picture.width, VelmoraUtils::FoodCaptureScene::PictureSize);
      EXPECT_EQ(picture.height, VelmoraUtils::FoodCaptureScene::PictureSize);
    }
    for (const auto& food : capture.Foods()) EXPECT_TRUE(food->gameObject().ActiveSelf());
  }
}

}  // namespace
