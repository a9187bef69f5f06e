/*
 * Runs the engine without a window just long enough to write the dish icons. The folder is made
 * first, then the offscreen context, the engine and the OpenGL renderer; the capture scene is then
 * stepped by hand until its presenter says it is done. Every failure ends in exit code 1 with a
 * reason on the error stream.
 */
#include "FoodIconCapture.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "food_capture/FoodCaptureScene.h"
#include "food_capture/ScrenshotFoodPresenter.h"
#include "levels/LevelsDataBase.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"

namespace VelmoraApp {
namespace {

namespace fs = std::filesystem;

constexpr float Step = 1.0f / 60.0f;

bool MakeIconFolder(const std::string& dir, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // When making the folder fails, the second test is skipped and ec keeps the reason for the
  // message.
  if (ec || !fs::is_directory(dir, ec)) {
    err << "--capture-food-icons " << dir << ": cannot make the folder: " << (ec ? ec.message() : "not a directory")
        << "\n";
    return false;
  }
  return true;
}

// Builds the scene, lets its first frame collect the dishes, starts the run and steps until it is
// done: one frame a dish, and the frame that ends the run.
int RunCapture(const std::string& dir, std::ostream& out, std::ostream& err) {
  const auto levels = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  const std::size_t icons = VelmoraUtils::FoodCaptureScene::Icons(*levels).size();
  // Joining with an empty name ends the folder in a separator: "icons" becomes "icons/".
  VelmoraUtils::ScrenshotFoodPresenter& capture =
      VelmoraUtils::FoodCaptureScene::Build(*levels, (fs::path(dir) / "").string());
  Platform::Engine::Step(Step);
  capture.OnMakeButtonClicked();
  // Stops as soon as the run ends, and after icons + 2 steps at the latest: with 3 dishes, frames
  // 0 to 4. The limit keeps a run that never finishes from looping forever.
  for (std::size_t frame = 0; frame <= icons + 1 && capture.IsCapturing(); ++frame) Platform::Engine::Step(Step);
  if (capture.IsCapturing()) {
    err << "--capture-food-icons " << dir << ": the capture run did not end after one frame a dish\n";
    return 1;
  }
  out << "Wrote " << icons << " food icons to " << dir << "\n";
  return 0;
}

}  // namespace

int CaptureFoodIcons(const std::string& dir, std::ostream& out, std::ostream& err) {
  if (!MakeIconFolder(dir, err)) return 1;
  std::string error;
  // Made first and kept until the engine has stopped: the renderer needs its context until then.
  const std::unique_ptr<Platform::OffscreenContext> context = Platform::OffscreenContext::Create(error);
  if (!context) {
    err << "--capture-food-icons: cannot draw offscreen: " << error << "\n";
    return 1;
  }
  constexpr int Size = VelmoraUtils::FoodCaptureScene::PictureSize;
  // The empty first field is the store directory, which keeps this run's store in memory.
  Platform::Runtime::Start(Platform::EngineConfig{{}, 1, Size, Size});
  // Stays 1 when an exception cuts the capture short; only RunCapture can change it.
  int code = 1;
  try {
    Platform::Engine::AddSystem(std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::GlRenderer>(Size, Size)));
    code = RunCapture(dir, out, err);
  } catch (const std::exception& e) {
    err << "--capture-food-icons " << dir << ": " << e.what() << "\n";
  }
  // Reached after an exception as well, because the catch above does not return.
  Platform::Runtime::Stop();
  return code;
}

}  // namespace VelmoraApp
