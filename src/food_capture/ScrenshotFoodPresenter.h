#pragma once
// The food capture scene's driver: a button starts a run that shows every dish of the scene alone, one
// after another, and writes one PNG per dish named after the dish's object.
#include <optional>
#include <string>
#include <vector>
#include "food_capture/Screenshoter.h"
#include "platform/core/Event.h"
#include "platform/render/MeshKind.h"
#include "platform/scene/Component.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "presenter/FoodPresenter.h"

namespace VelmoraUtils {

class ScrenshotFoodPresenter : public Platform::Component {
public:
  struct Settings {
    std::string savePath;  // prefix of every file; a folder must end with a path separator
    Screenshoter* screenshoter = nullptr;
    Platform::Button* makeButton = nullptr;
    std::optional<Platform::MeshKind> hidingMesh;  // mesh renderers of this shape are switched off
  };

  ScrenshotFoodPresenter() = default;
  explicit ScrenshotFoodPresenter(Settings settings);

  // Starts a capture run; "Capture process not finished" (InvalidOperationException) while one runs.
  void OnMakeButtonClicked();
  bool IsCapturing() const { return _captureRun.IsRunning(); }
  const std::vector<Platform::Ref<VelmoraPresenter::FoodPresenter>>& Foods() const { return _foods; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

private:
  Platform::Coroutine CaptureAllFoods();

  std::string _savePath;
  Platform::Ref<Screenshoter> _screenshoter;
  Platform::Ref<Platform::Button> _makeButton;
  std::optional<Platform::MeshKind> _hidingMesh;
  std::vector<Platform::Ref<VelmoraPresenter::FoodPresenter>> _foods;
  Platform::RoutineHandle _captureRun;
  Platform::Connection _click;
};

}  // namespace VelmoraUtils
